// SDL, SDL2_image and SDL2_ttf, started in the constructor and shut down in
// the destructor, with the hints the game relies on set first.
#pragma once

#include <string>

namespace platform::sdl {

class SdlLibraries {
 public:
  SdlLibraries();
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

  // Empty when everything started; else what failed.
  const std::string& Error() const { return error; }

  // Pads are welcome, not needed: a system without them plays by keys and
  // pointer. Looking for them takes a while, so the window starts without them
  // and this is called once its first frame is up (or sooner, for a script's
  // pad); the pads found then arrive as plugged in. Safe to call again.
  static void StartPads();

 private:
  std::string error;
  bool video = false;
  bool image = false;
  bool fonts = false;
};

}  // namespace platform::sdl
