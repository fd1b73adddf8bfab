/*
 * Drives the game from first frame to exit code. Each pass of Run polls SDL's events into the
 * pointer and device collectors, empties those into one Input, steps the engine, draws, presents
 * and sleeps until the next frame is due. An optional runner can add input, end the run, take
 * screenshots and press keys or pad buttons, which travel through SDL like real ones. In the
 * background the loop only polls and waits. `lastFrame` measures the engine's step, while
 * `nextFrameDue` paces the loop.
 */
#include "platform/sdl/FrameLoop.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/FrameRate.h"
#include "platform/core/QuitSignal.h"
#include "platform/runner/Runner.h"
#include "platform/sdl/ProcessInfo.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {

namespace {

// How long the loop sleeps at a time while the game is in the background.
constexpr int kBackgroundWaitMilliseconds = 100;

double Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

FrameLoop::FrameLoop(Engine& engine, Runner* runner, Window& window, SceneRenderer& renderer,
                     bool printStats)
    : engine(engine), runner(runner), window(window), renderer(renderer), printStats(printStats) {
  if (runner) {
    // Both callbacks capture this loop, so the destructor has to clear them before the runner
    // could call into a loop that is gone.
    runner->SetScreenshot(
        [this](const std::string& file, std::string& reason) { return Screenshot(file, reason); });
    runner->SetDeviceEvent([this](Runner::Device device, const std::string& name, bool shift) {
      SendDevice(device, name, shift);
    });
    if (runner->UsesPad()) PlugInScriptPad();
  }
}

FrameLoop::~FrameLoop() {
  if (runner) {
    runner->SetScreenshot({});
    runner->SetDeviceEvent({});
  }
  // SDL unplugs the virtual pad as it quits.
  if (scriptPad) SDL_JoystickClose(scriptPad);
}

// Plugged in as the loop starts, so it is open (hot-plugged like any pad) by
// the time the script's first button comes.
void FrameLoop::PlugInScriptPad() {
  SdlLibraries::StartPads();
  SDL_VirtualJoystickDesc pad{};
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  pad.naxes = SDL_CONTROLLER_AXIS_MAX;
  pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  pad.name = "Script pad";
  // A negative index means failure; the loop then runs on without the pad, and SendDevice drops
  // the script's pad presses.
  int index = SDL_JoystickAttachVirtualEx(&pad);
  if (index < 0) {
    engine.GetLog().Error(std::string("the script's pad could not be plugged in: ") +
                          SDL_GetError());
    return;
  }
  scriptPad = SDL_JoystickOpen(index);
}

void FrameLoop::SendDevice(Runner::Device device, const std::string& name, bool shift) {
  if (device == Runner::Device::Pad) {
    SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (!scriptPad || button == SDL_CONTROLLER_BUTTON_INVALID) return;
    SDL_JoystickSetVirtualButton(scriptPad, button, SDL_PRESSED);
    // Remembered so that PollEvents can let the button go once a poll has seen it down.
    heldButtons.push_back(button);
    return;
  }
  SDL_Event event{};
  event.key.windowID = SDL_GetWindowID(window.Handle());
  event.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
  event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
  event.key.keysym.mod = shift ? KMOD_LSHIFT : KMOD_NONE;
  // Down and up are queued together, and the next PollEvents takes both in that order.
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
  }
}

void FrameLoop::ReleaseScriptButtons() {
  for (int button : heldButtons) SDL_JoystickSetVirtualButton(scriptPad, button, SDL_RELEASED);
  heldButtons.clear();
}

int FrameLoop::Run() {
  loopStart = Now();
  lastFrame = loopStart;
  nextFrameDue = loopStart;
  while (KeepRunning()) {
    double frameStart = Now();
    // Read once per pass, so pointer events and drawing share the same letterbox.
    PointerSpace space = window.Space();
    engine.SetScreenSize(static_cast<float>(space.outputWidth),
                         static_cast<float>(space.outputHeight), space.PointsPerPixel());
    PollEvents(space);
    // A quit found while polling ends the loop before another step of the game.
    if (!KeepRunning()) break;
    if (background) {
      // With a null event SDL leaves what woke it in the queue for the next poll. The timeout
      // keeps the quit signal checked even when no event comes.
      SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
      continue;
    }
    if (!RunFrame(frameStart)) break;
    DrawAndPresent(space);
    stats.AddFrameWork(Now() - frameStart);
    stats.AddFrameDrawing(renderer.Tally().Screens(), renderer.Tally().Draws());
    if (!drawnOnce) {
      stats.FirstFrameDrawn(SecondsSinceProcessStart());
      if (afterFirstFrame) afterFirstFrame();
    }
    drawnOnce = true;
    WaitForNextFrame();
  }
  return Finish();
}

bool FrameLoop::KeepRunning() const {
  return !closing && !engine.QuitRequested() && !QuitSignalled();
}

void FrameLoop::PollEvents(const PointerSpace& space) {
  SDL_Event event;
  // Buttons pressed before this poll show as pressed in it.
  std::size_t pressedBefore = heldButtons.size();
  while (SDL_PollEvent(&event)) {
    HandleEvent(event);
    pointer.Handle(event, space);
    devices.Handle(event);
  }
  if (pressedBefore > 0) ReleaseScriptButtons();
}

void FrameLoop::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      closing = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      EnterBackground();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      LeaveBackground();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      // The repeat check keeps a held F11 from switching back and forth.
      if (event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
        window.ToggleFullscreen();
      }
      break;
    default:
      break;
  }
}

void FrameLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      closing = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      EnterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      LeaveBackground();
      break;
    default:
      break;
  }
}

void FrameLoop::EnterBackground() {
  // Minimizing and the app events can both report the same change; the engine hears of it once.
  if (background) return;
  background = true;
  engine.EnterBackground();
}

void FrameLoop::LeaveBackground() {
  if (!background) return;
  background = false;
  // Game time stood still while away: the next frame's step starts from now.
  lastFrame = Now();
  nextFrameDue = lastFrame;
}

bool FrameLoop::RunFrame(double frameStart) {
  Input input = pointer.TakeFrame();
  devices.TakeFrame(input);
  if (runner) {
    Input scripted;
    // The runner gets the time since the loop began, and its refusal ends the run before the
    // engine steps.
    if (!runner->BeforeFrame(engine, scripted, frameStart - loopStart)) return false;
    input = MergeInput(input, scripted);
  }
  KeepScreenAwake(engine.screen.neverSleep);
  // The step runs from frame start to frame start, so it includes drawing and sleep; the first one
  // is close to zero.
  engine.RunFrame(frameStart - lastFrame, input);
  lastFrame = frameStart;
  return true;
}

void FrameLoop::DrawAndPresent(const PointerSpace& space) {
  renderer.Draw(engine.CurrentScene(), space.letterbox);
  SDL_RenderPresent(window.Renderer());
  renderer.EndFrame();
}

// Sleeps until the next frame is due. A frame that ran late moves the schedule
// instead of making the next frames hurry.
void FrameLoop::WaitForNextFrame() {
  int rate = engine.screen.targetFrameRate > 0 ? engine.screen.targetFrameRate : kFramesPerSecond;
  double period = 1.0 / rate;
  nextFrameDue += period;
  double now = Now();
  // At 50 frames a second the period is 20 ms. A frame due at 100 ms but finished at 150 moves the
  // due time to 130, so there is no sleep now and the next frame is due at 150.
  nextFrameDue = std::max(nextFrameDue, now - period);
  double wait = nextFrameDue - now;
  // The cast drops part of a millisecond, but the error does not build up, since the due time
  // advances by the exact period.
  if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

void FrameLoop::KeepScreenAwake(bool awake) {
  // SDL is called only when the wish changes, not every frame.
  if (screenSaverOff == awake) return;
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
  screenSaverOff = awake;
}

bool FrameLoop::Screenshot(const std::string& file, std::string& reason) {
  // The scene as the last frame left it, drawn again into the back buffer.
  renderer.Draw(engine.CurrentScene(), window.Space().letterbox);
  return window.SavePng(file, reason);
}

int FrameLoop::Finish() {
  engine.Shutdown();
  // Turned back on whatever the game last asked for.
  SDL_EnableScreenSaver();
  if (printStats) std::fprintf(stderr, "%s\n", stats.Report(PeakMemoryMegabytes()).c_str());
  // A failed script turns the exit code to 1, after the engine has shut down as usual.
  if (runner && runner->Failed()) {
    std::fprintf(stderr, "noodlecart: %s\n", runner->Failure().c_str());
    return 1;
  }
  return 0;
}

}  // namespace platform::sdl
