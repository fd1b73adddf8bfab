#include "platform/sdl/DisplayCheck.h"

#include <SDL.h>

#include <sstream>

namespace platform::sdl {

namespace {

// The drivers that draw into memory only.
bool DrawsNowhere(const char* driver) {
  return SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0 ||
         SDL_strcasecmp(driver, "evdev") == 0;
}

// SDL_VIDEODRIVER holds one name or a list of them, separated by commas.
bool AskedFor(const char* driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!asked) return false;
  std::stringstream names(asked);
  for (std::string name; std::getline(names, name, ',');) {
    if (SDL_strcasecmp(name.c_str(), driver) == 0) return true;
  }
  return false;
}

}  // namespace

std::string NoDisplayReason() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || !DrawsNowhere(driver)) return {};
  if (AskedFor(driver)) return {};
  return "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); start it "
         "under xvfb-run, or play without a window with --headless";
}

}  // namespace platform::sdl
