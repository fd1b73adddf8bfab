// Runs the game without a window: fixed frames of kFrameSeconds of simulated time,
// never sleeping, input from the script only.
#pragma once

namespace platform {

class Engine;
class Runner;

namespace headless {

// Plays the script to its end, then quits as the player would. Returns the
// exit status: 0 when every line ran, 1 when one failed.
int Run(Engine& engine, Runner& runner);

}  // namespace headless
}  // namespace platform
