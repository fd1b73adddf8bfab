// The game's window and its renderer. The window is resizable and shows the
// reference canvas letterboxed at any size; F11 switches full screen.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PointerInput.h"
#include "platform/sdl/RasterCache.h"

namespace platform::sdl {

class Window {
 public:
  Window(const char* title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Empty when the window and its renderer exist; else what failed.
  const std::string& Error() const { return error; }
  SDL_Renderer* Renderer() const { return renderer; }
  SDL_Window* Handle() const { return window; }
  Uint32 Id() const { return window ? SDL_GetWindowID(window) : 0; }

  // The picture the desktop shows for the window (title bar, task switcher), drawn
  // from an SVG, or read back from `rasters` where an earlier start kept it; false
  // when it cannot be read.
  bool SetIcon(const std::filesystem::path& svg, const RasterCache& rasters = RasterCache());
  void ToggleFullscreen();
  // The sizes of the moment, for mapping pointer events and drawing.
  PointerSpace Space() const;
  // Writes what the renderer's back buffer holds as a PNG.
  bool SavePng(const std::string& file, std::string& reason) const;

 private:
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string error;
};

}  // namespace platform::sdl
