// Copies the save folder to the browser's IndexedDB. The copy runs in the
// background of the page; the frame never waits for it.
#pragma once

namespace platform::web {

// Asks for a copy of the save folder to be written to IndexedDB. A request
// made while a copy runs is served by one more copy after it.
void RequestSaveSync();

// Writes the save folder to IndexedDB in one transaction whose requests are all
// made before this returns: what a page being closed or hidden needs, since it
// may get no later turn to finish a copy.
void WriteSaveNow();

}  // namespace platform::web
