#include "platform/sdl/SdlBackend.h"

#include <SDL_ttf.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/data/AssetsDir.h"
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

}  // namespace

int Run(Engine& engine, Runner* runner, const WindowOptions& options) {
  std::optional<FontFiles> fonts = FindFonts();
  if (!fonts) return Fail(engine, kNoFontMessage, kNoFont);
  SdlLibraries libraries;
  if (!libraries.Error().empty()) return Fail(engine, libraries.Error(), kNoWindow);
  if (!FontOpens(*fonts)) return Fail(engine, kNoFontMessage, kNoFont);
  Window window("Noodle cart", options.width, options.height);
  if (!window.Error().empty()) return Fail(engine, window.Error(), kNoWindow);
  // Sprites rasterised on an earlier run are read back: the first frame does not wait for them.
  SceneRenderer renderer(window.Renderer(), AssetsDir() / "sprites", engine.GetLog(),
                         std::move(*fonts), RasterCache(RasterCache::DefaultFolder()));
  FrameLoop loop(engine, runner, window, renderer, options.stats);
  int status = loop.Run();
  if (options.afterQuit) options.afterQuit(status);
  return status;
}

}  // namespace platform::sdl
