#include "platform/sdl/SdlBackend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/data/AssetsDir.h"
#include "platform/sdl/DisplayCheck.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/FrameLoop.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {

namespace {

constexpr int kNoFont = 2;
constexpr int kNoWindow = 1;

int Fail(Engine& engine, const std::string& reason, int status) {
  std::fprintf(stderr, "noodlecart: %s\n", reason.c_str());
  engine.Shutdown();
  return status;
}

bool FontOpens(const FontFiles& fonts) {
  TTF_Font* font = TTF_OpenFont(fonts.regular.c_str(), 16);
  if (font) TTF_CloseFont(font);
  return font != nullptr;
}

// The desktop matches a window to its menu entry, and so to the entry's icon and
// name, by the window's class (X11) or app id (Wayland): the entry's id. SDL reads
// them from the environment; a value set by the player wins.
void NameTheWindowAfterItsEntry() {
  setenv("SDL_VIDEO_X11_WMCLASS", NOODLECART_APP_ID, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", NOODLECART_APP_ID, 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Noodle cart");
}

// The game takes no typed text, so X's input method need not read the locale's
// compose table, thousands of lines, as the display opens (unless the player names one).
void SkipTheComposeTable() {
  setenv("XCOMPOSEFILE", "/dev/null", 0);
}

}  // namespace

int Run(Engine& engine, Runner* runner, const WindowOptions& options) {
  // The environment is set before the font search's thread reads it.
  NameTheWindowAfterItsEntry();
  SkipTheComposeTable();
  // Fontconfig reads its settings and font lists while SDL talks to the display.
  std::future<std::optional<FontFiles>> fontSearch = std::async(std::launch::async, FindFonts);
  SdlLibraries libraries;
  std::optional<FontFiles> fonts = fontSearch.get();
  if (!fonts) return Fail(engine, kNoFontMessage, kNoFont);
  if (!libraries.Error().empty()) return Fail(engine, libraries.Error(), kNoWindow);
  const std::string noDisplay = NoDisplayReason();
  if (!noDisplay.empty()) return Fail(engine, noDisplay, kNoWindow);
  if (!FontOpens(*fonts)) return Fail(engine, kNoFontMessage, kNoFont);
  Window window("Noodle cart", options.width, options.height);
  if (!window.Error().empty()) return Fail(engine, window.Error(), kNoWindow);
  // Sprites rasterised on an earlier run are read back: the first frame does not wait for them.
  SceneRenderer renderer(window.Renderer(), AssetsDir() / "sprites", engine.GetLog(),
                         std::move(*fonts), RasterCache(RasterCache::DefaultFolder()));
  FrameLoop loop(engine, runner, window, renderer, options.stats);
  // The pads and the icon once the first frame is up, not before it.
  loop.AfterFirstFrame([&window, &engine] {
    SdlLibraries::StartPads();
    if (!window.SetIcon(AssetsDir() / "sprites" / "icon_cart.svg",
                        RasterCache(RasterCache::DefaultFolder()))) {
      engine.GetLog().Info("the window has no icon: " + std::string(IMG_GetError()));
    }
  });
  int status = loop.Run();
  if (options.afterQuit) options.afterQuit(status);
  return status;
}

}  // namespace platform::sdl
