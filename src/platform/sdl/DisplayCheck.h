// Whether the window would be seen. Without a display SDL falls back to its
// offscreen driver, and the game would run invisibly until killed.
#pragma once

#include <string>

namespace platform::sdl {

// Empty when the video driver SDL started shows a window, or was asked for by name
// (SDL_VIDEODRIVER=offscreen); else one line saying what to do instead.
std::string NoDisplayReason();

}  // namespace platform::sdl
