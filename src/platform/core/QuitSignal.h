// SIGINT and SIGTERM end the game through the normal quit path: the handler
// only raises a flag that the frame loop reads.
#pragma once

namespace platform {

void InstallQuitSignals();
bool QuitSignalled();

}  // namespace platform
