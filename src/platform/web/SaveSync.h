// Copies the save folder to the browser's IndexedDB. The copy runs in the
// background of the page; the frame never waits for it.
#pragma once

namespace platform::web {

// Asks for a copy of the save folder to be written to IndexedDB. A request
// made while a copy runs is served by one more copy after it.
void RequestSaveSync();

// Keeps the save file in localStorage (written at once; a page going away gets
// no later turn) and writes the save folder to IndexedDB in one transaction
// whose requests are all made before this returns. For a page being hidden or
// closed, after everything is committed.
void WriteSaveNow();

}  // namespace platform::web
