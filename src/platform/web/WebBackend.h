// The browser backend: the game on a page's canvas, built with emscripten,
// drawn and heard through SDL2 as on the desktop, with the save kept in the
// browser's IndexedDB (docs/architecture.md, "The browser build").
#pragma once

#include "platform/save/StoreOptions.h"

namespace platform {

class Engine;

namespace web {

// The save's options in the browser: after every write the save folder is
// copied to IndexedDB, without waiting for it.
StoreOptions SaveOptions();

// Opens the canvas and hands the booted engine to the page's animation frames.
// The page has no command line, so no script runs there.
// Returns only when the canvas could not be used (exit status 1, 2 without a
// font); otherwise the page runs the game until it is closed or the game quits.
// The hand-over unwinds the stack without destroying what is on it and gives its
// memory to the page's later calls, so everything the engine refers to must live
// on the heap or in static storage, never in a caller's frame.
int Run(Engine& engine);

}  // namespace web
}  // namespace platform
