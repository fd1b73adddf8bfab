#include "platform/web/PageLoop.h"

#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/heap.h>

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/runner/Dump.h"
#include "platform/runner/Runner.h"
#include "platform/runner/Script.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/Window.h"
#include "platform/web/SaveSync.h"

namespace platform::web {

namespace {

constexpr int kMainScene = 1;
// The statistics line comes once a minute, each covering the minute before.
constexpr double kStatsPeriodSeconds = 60.0;

// Seconds since the page started loading: the browser's clock counts from the
// navigation, so the first-frame figures include fetching and compiling.
double Now() {
  return emscripten_get_now() / 1000.0;
}

}  // namespace

PageLoop::PageLoop(Engine& engine, std::unique_ptr<sdl::SdlLibraries> libraries,
                   std::unique_ptr<sdl::Window> window,
                   std::unique_ptr<sdl::SceneRenderer> renderer)
    : engine(engine),
      libraries(std::move(libraries)),
      window(std::move(window)),
      renderer(std::move(renderer)) {}

PageLoop::~PageLoop() = default;

void PageLoop::Start() {
  lastFrame = Now();
  statsSince = lastFrame;
  // The page reaches the loop through this address (shell.html, Module.pageLoop).
  EM_ASM({ Module.noodlecartStarted($0); }, this);
  // 0 frames a second: the browser's animation frames set the pace, and a
  // hidden tab gets none.
  emscripten_set_main_loop_arg(&PageLoop::FrameCallback, this, 0, 1);
}

void PageLoop::FrameCallback(void* self) {
  static_cast<PageLoop*>(self)->Frame();
}

void PageLoop::Frame() {
  if (finished) return;
  double frameStart = Now();
  sdl::PointerSpace space = window->Space();
  FollowShape(space);
  PollEvents(space);
  if (!KeepRunning()) return Finish();
  if (hidden) return;
  NoteInterval(frameStart);
  RunFrame(frameStart);
  renderer->Draw(engine.CurrentScene(), space.letterbox);
  SDL_RenderPresent(window->Renderer());
  // WebGL only queues the drawing; waiting for it puts the present in the
  // frame's work, which is what a slow device pays for.
  glFinish();
  renderer->EndFrame();
  stats.AddFrameWork(Now() - frameStart);
  stats.AddFrameDrawing(renderer->Tally().Screens(), renderer->Tally().Draws());
  NoteFirstFrames();
  if (frameStart - statsSince >= kStatsPeriodSeconds) PrintStats();
}

// The view takes the canvas's shape; the page's safe-area insets are read again
// only when the canvas changes size (a rotation, a resize).
void PageLoop::FollowShape(const sdl::PointerSpace& space) {
  engine.SetScreenSize(static_cast<float>(space.outputWidth),
                       static_cast<float>(space.outputHeight), space.PointsPerPixel());
  if (space.outputWidth == shapeWidth && space.outputHeight == shapeHeight) return;
  shapeWidth = space.outputWidth;
  shapeHeight = space.outputHeight;
  // CSS pixels are the window's coordinates here; the letterbox maps output pixels.
  float outputPerCss =
      space.windowWidth > 0 ? static_cast<float>(space.outputWidth) / space.windowWidth : 1.0f;
  float toReference = space.letterbox.scale > 0.0f ? outputPerCss / space.letterbox.scale : 0.0f;
  double left = EM_ASM_DOUBLE({ return Module.safeInset ? Module.safeInset('left') : 0; });
  double right = EM_ASM_DOUBLE({ return Module.safeInset ? Module.safeInset('right') : 0; });
  engine.SetSafeInsets(
      {static_cast<float>(left) * toReference, static_cast<float>(right) * toReference});
  FollowLowestDrawScale();
}

// A new shape or device ratio may allow fewer or more steps down. A new ratio
// can leave the canvas's size as it was, so this is also asked once a stretch.
void PageLoop::FollowLowestDrawScale() {
  framesSinceLowest = 0;
  double scale = resolution.Scale();
  resolution.SetLowest(EM_ASM_DOUBLE({ return Module.lowestDrawScale(); }));
  if (resolution.Scale() != scale) ApplyDrawScale();
}

void PageLoop::PollEvents(const sdl::PointerSpace& space) {
  SDL_Event event;
  // A closing page is seen through pagehide (SetHidden), which also keeps the
  // game alive for a page the browser restores; SDL's quit event is not used.
  while (SDL_PollEvent(&event)) {
    pointer.Handle(event, space);
    devices.Handle(event);
  }
}

bool PageLoop::KeepRunning() const {
  return !engine.QuitRequested();
}

void PageLoop::RunFrame(double frameStart) {
  engine.RunFrame(frameStart - lastFrame, TakeInput());
  lastFrame = frameStart;
}

Input PageLoop::TakeInput() {
  Input input = pointer.TakeFrame();
  devices.TakeFrame(input);
  if (scripted.empty()) return input;
  input = sdl::MergeInput(input, scripted.front());
  scripted.pop_front();
  return input;
}

// From one animation frame to the next: the pace the player sees, whatever
// the browser did between the frames.
void PageLoop::NoteInterval(double frameStart) {
  if (++framesSinceLowest >= DrawResolution::kStretchFrames) FollowLowestDrawScale();
  if (lastDrawn >= 0.0) {
    stats.AddFrameInterval(frameStart - lastDrawn);
    if (resolution.AddInterval(frameStart - lastDrawn)) ApplyDrawScale();
  }
  lastDrawn = frameStart;
}

void PageLoop::ApplyDrawScale() {
  EM_ASM({ Module.setDrawScale($0); }, resolution.Scale());
}

void PageLoop::NoteFirstFrames() {
  if (!firstFrameNoted) {
    firstFrameNoted = true;
    firstFrameSeconds = Now();
    stats.FirstFrameDrawn(firstFrameSeconds);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(window->Renderer(), &info);
    std::printf("noodlecart: first frame drawn %.0f ms after the page began loading (%s)\n",
                firstFrameSeconds * 1000.0, info.name ? info.name : "unknown renderer");
  }
  if (!mainSceneNoted && engine.CurrentScene().Index() == kMainScene) {
    mainSceneNoted = true;
    std::printf("noodlecart: main scene first drawn %.0f ms after the page began loading\n",
                Now() * 1000.0);
    EM_ASM({ Module.mainSceneDrawnMs = $0; }, Now() * 1000.0);
  }
}

void PageLoop::SetHidden(bool hide) {
  if (finished || hide == hidden) return;
  hidden = hide;
  lastDrawn = -1.0;
  if (hidden) {
    engine.EnterBackground();
    WriteSaveNow();
    return;
  }
  // Game time stood still while away: the next frame's step starts from now.
  lastFrame = Now();
}

const std::string& PageLoop::Dump() {
  dump = DumpLine(engine);
  return dump;
}

void PageLoop::PrintStats() {
  // Wasm memory only grows, so its size is the peak.
  double heapMegabytes = static_cast<double>(emscripten_get_heap_size()) / (1024.0 * 1024.0);
  double drawn = EM_ASM_DOUBLE({ return Module.canvasPixelRatio(); });
  double full = EM_ASM_DOUBLE({ return Module.fullPixelRatio(); });
  std::printf(
      "%s; drawn at %.2f pixels per CSS pixel of at most %.2f, the resolution changed %d times\n",
      stats.Report(heapMegabytes).c_str(), drawn, full,
      resolution.Changes() - resolutionChangesPrinted);
  resolutionChangesPrinted = resolution.Changes();
  stats = sdl::FrameStats();
  if (firstFrameNoted) stats.FirstFrameDrawn(firstFrameSeconds);
  statsSince = Now();
}

const std::string& PageLoop::Press(const std::string& name) {
  Script script;
  pressFailure.clear();
  if (name.empty() || name.find_first_of(" \t\r\n") != std::string::npos) {
    pressFailure = "press takes one name without spaces";
    return pressFailure;
  }
  if (!Script::Parse("press " + name + "\n", script, pressFailure)) return pressFailure;
  Runner runner(std::move(script), Runner::Options{});
  Input input;
  while (runner.BeforeFrame(engine, input, Now())) scripted.push_back(input);
  if (runner.Failed()) pressFailure = runner.Failure();
  return pressFailure;
}

void PageLoop::Back() {
  Input back;
  back.backDown = true;
  scripted.push_back(back);
}

void PageLoop::SaveNotCopied(const std::string& reason, bool full) {
  engine.GetStore().ReportNotSaving(reason, full);
}

void PageLoop::Finish() {
  finished = true;
  engine.Shutdown();
  WriteSaveNow();
  emscripten_cancel_main_loop();
  EM_ASM({ Module.noodlecartQuit(); });
}

}  // namespace platform::web

// What the page calls; `loop` is the address the page was given at the start.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* noodlecart_dump(platform::web::PageLoop* loop) {
  return loop->Dump().c_str();
}

EMSCRIPTEN_KEEPALIVE void noodlecart_set_hidden(platform::web::PageLoop* loop, int hidden) {
  loop->SetHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void noodlecart_print_stats(platform::web::PageLoop* loop) {
  loop->PrintStats();
}

EMSCRIPTEN_KEEPALIVE const char* noodlecart_press(platform::web::PageLoop* loop, const char* name) {
  return loop->Press(name).c_str();
}

EMSCRIPTEN_KEEPALIVE void noodlecart_back(platform::web::PageLoop* loop) {
  loop->Back();
}

EMSCRIPTEN_KEEPALIVE void noodlecart_save_not_copied(platform::web::PageLoop* loop,
                                                     const char* reason, int full) {
  loop->SaveNotCopied(reason, full != 0);
}

}  // extern "C"
