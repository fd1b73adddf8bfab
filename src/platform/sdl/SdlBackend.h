// The desktop backend: the game in a window, drawn with SDL2, with the mouse,
// touch and keyboard as input.
#pragma once

#include <functional>

namespace platform {

class Engine;
class Runner;

namespace sdl {

struct WindowOptions {
  bool stats = false;  // print frame times, peak memory and start-up time at exit
  int width = 1280;    // the window's first size, in window coordinates
  int height = 720;
  // Called with the exit status once the engine has shut down and the save is
  // flushed, before the window and SDL are taken down; it may end the process.
  std::function<void(int status)> afterQuit;
};

// Opens the window and plays the booted engine until the window closes, the
// game quits, a quit signal comes or the script (when `runner` is given) ends;
// then quits as the player would. Returns the exit status: 0, 1 when a script
// line failed or the window could not open, 2 when no font can be found.
int Run(Engine& engine, Runner* runner, const WindowOptions& options);

}  // namespace sdl
}  // namespace platform
