#include "platform/web/WebBackend.h"

#include <SDL_ttf.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/data/AssetsDir.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/Window.h"
#include "platform/web/PageLoop.h"
#include "platform/web/SaveSync.h"

namespace platform::web {

namespace {

constexpr int kNoWindow = 1;
constexpr int kNoFont = 2;

// The fonts travel in the page's data file, beside the assets.
constexpr const char* kRegularFont = "/fonts/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/fonts/DejaVuSans-Bold.ttf";
// Under the 50 ms a browser counts as a long task, with room for the rest of the frame.
constexpr double kDecodeSecondsPerFrame = 0.025;

int Fail(Engine& engine, const std::string& reason, int status) {
  std::fprintf(stderr, "noodlecart: %s\n", reason.c_str());
  engine.Shutdown();
  return status;
}

bool FontOpens(const char* file) {
  TTF_Font* font = TTF_OpenFont(file, 16);
  if (font) TTF_CloseFont(font);
  return font != nullptr;
}

// The canvas is laid out by the page (it fills the window); the window opens
// at that size so that SDL follows the page's later resizes.
void CanvasSize(int& width, int& height) {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  width = cssWidth >= 1.0 ? static_cast<int>(std::lround(cssWidth)) : 1280;
  height = cssHeight >= 1.0 ? static_cast<int>(std::lround(cssHeight)) : 720;
}

}  // namespace

StoreOptions SaveOptions() {
  StoreOptions options;
  options.afterWrite = [] { RequestSaveSync(); };
  return options;
}

int Run(Engine& engine) {
  auto libraries = std::make_unique<sdl::SdlLibraries>();
  if (!libraries->Error().empty()) return Fail(engine, libraries->Error(), kNoWindow);
  if (!FontOpens(kRegularFont)) {
    return Fail(engine, std::string("the font ") + kRegularFont + " is missing from the page",
                kNoFont);
  }
  int width = 0;
  int height = 0;
  CanvasSize(width, height);
  // The drawing is 2D: a depth buffer (SDL asks for one by default) would only
  // be cleared with every frame, a pass over the whole canvas for nothing.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  auto window = std::make_unique<sdl::Window>("Noodle cart", width, height);
  if (!window->Error().empty()) return Fail(engine, window->Error(), kNoWindow);
  auto renderer = std::make_unique<sdl::SceneRenderer>(window->Renderer(), AssetsDir() / "sprites",
                                                       engine.GetLog(),
                                                       sdl::FontFiles{kRegularFont, kBoldFont});
  // A scene's new sprites are decoded over several frames, so that the page never
  // stops answering for one long one (a new scene holds dozens).
  renderer->Sprites().LimitDecodesPerFrame(kDecodeSecondsPerFrame);
  // The loop lives as long as the page: the browser calls it on every animation
  // frame after this function has handed over, so nothing deletes it.
  auto loop = new PageLoop(engine, std::move(libraries), std::move(window), std::move(renderer));
  loop->Start();  // does not return
  return 0;
}

}  // namespace platform::web
