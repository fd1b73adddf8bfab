/*
 * Opens the window and its renderer, and serves what depends on them: icon, full screen, sizes and
 * screenshots. The constructor doesn't throw on failure but leaves a message in error, so callers
 * check Error() before using the rest. SetIcon goes through the raster cache first and draws the
 * SVG only on a miss.
 */
#include "platform/sdl/Window.h"

#include <SDL_image.h>

namespace platform::sdl {

Window::Window(const char* title, int width, int height) {
  window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("the window could not open: ") + SDL_GetError();
    return;
  }
  SDL_SetWindowMinimumSize(window, 320, 180);
  // Frames are paced by the loop, not by waiting for the display.
  renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) error = std::string("no renderer for the window: ") + SDL_GetError();
}

Window::~Window() {
  // The renderer goes first, since it draws into the window.
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
}

bool Window::SetIcon(const std::filesystem::path& svg, const RasterCache& rasters) {
  // Large enough for a task switcher; the desktop scales it down for a title bar.
  constexpr int kIconSize = 128;
  std::size_t size = 0;
  void* bytes = SDL_LoadFile(svg.c_str(), &size);
  if (!bytes) return false;
  // The source is identified from the file's bytes, which are therefore loaded even when the
  // raster turns out to be kept.
  const RasterSource source =
      RasterCache::Identify({static_cast<const std::uint8_t*>(bytes), size});
  SDL_Surface* icon = rasters.Load(source, kIconSize, kIconSize);
  if (!icon) {
    // This stream reads from bytes without copying them, so they are freed only after the drawing
    // is done.
    SDL_RWops* file = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SDL_Surface* drawn = file ? IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize) : nullptr;
    if (file) SDL_RWclose(file);
    icon = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    // Only a raster of exactly the size asked of Load is kept; one of another size still serves as
    // the icon.
    if (icon && icon->w == kIconSize && icon->h == kIconSize) rasters.Keep(source, *icon);
  }
  SDL_free(bytes);
  if (!icon) return false;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
  return true;
}

void Window::ToggleFullscreen() {
  bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

PointerSpace Window::Space() const {
  PointerSpace space;
  // Window size and output size are asked for separately because they differ on a high-DPI
  // display, where one window unit covers several output pixels.
  SDL_GetWindowSize(window, &space.windowWidth, &space.windowHeight);
  SDL_GetRendererOutputSize(renderer, &space.outputWidth, &space.outputHeight);
  space.letterbox = Letterbox::Fit(space.outputWidth, space.outputHeight);
  return space;
}

bool Window::SavePng(const std::string& file, std::string& reason) const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  // Three bytes a pixel: the picture is opaque whatever the back buffer's alpha holds.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    reason = std::string("screenshot: ") + SDL_GetError();
    return false;
  }
  // The surface's own pitch is passed because its rows may be padded beyond width * 3 bytes. Call
  // this before presenting the frame, as SDL leaves the back buffer undefined afterwards.
  bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                    surface->pitch) == 0;
  if (!saved) {
    reason = std::string("screenshot: the window could not be read: ") + SDL_GetError();
  } else if (IMG_SavePNG(surface, file.c_str()) != 0) {
    saved = false;
    reason = "screenshot: " + file + " could not be written: " + IMG_GetError();
  }
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace platform::sdl
