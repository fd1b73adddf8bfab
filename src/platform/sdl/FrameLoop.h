// The window's frame loop: real input and the script's into each frame, the
// frame, the drawing, then a sleep until the next frame is due.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runner/Runner.h"
#include "platform/sdl/DeviceInput.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/PointerInput.h"

namespace platform {
class Engine;
}  // namespace platform

namespace platform::sdl {

class SceneRenderer;
class Window;

class FrameLoop {
 public:
  FrameLoop(Engine& engine, Runner* runner, Window& window, SceneRenderer& renderer,
            bool printStats);
  ~FrameLoop();
  FrameLoop(const FrameLoop&) = delete;
  FrameLoop& operator=(const FrameLoop&) = delete;

  // Runs frames until the window closes, the game quits, a quit signal comes or
  // the script ends, then quits through Engine::Shutdown. Returns the exit
  // status: 1 when a script line failed, else 0.
  int Run();
  // Called once, right after the first frame was presented.
  void AfterFirstFrame(std::function<void()> call) { afterFirstFrame = std::move(call); }

 private:
  bool KeepRunning() const;
  void PollEvents(const PointerSpace& space);
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void EnterBackground();
  void LeaveBackground();
  // False when the script has ended.
  bool RunFrame(double frameStart);
  void DrawAndPresent(const PointerSpace& space);
  void WaitForNextFrame();
  void KeepScreenAwake(bool awake);
  bool Screenshot(const std::string& file, std::string& reason);
  int Finish();
  // A script's keys and buttons go in as SDL's own events: keys pushed onto the
  // queue, buttons on a virtual pad plugged in for the script, so the window's
  // mapping is what plays them.
  void SendDevice(Runner::Device device, const std::string& name, bool shift);
  void PlugInScriptPad();
  void ReleaseScriptButtons();

  Engine& engine;
  Runner* runner;
  Window& window;
  SceneRenderer& renderer;
  PointerInput pointer;
  DeviceInput devices;
  SDL_Joystick* scriptPad = nullptr;
  std::vector<int> heldButtons;  // pressed on the script's pad, let go after a poll
  FrameStats stats;
  bool printStats;
  double loopStart = 0.0;
  double lastFrame = 0.0;
  double nextFrameDue = 0.0;
  bool closing = false;
  bool background = false;
  bool drawnOnce = false;
  std::function<void()> afterFirstFrame;
  std::optional<bool> screenSaverOff;
};

}  // namespace platform::sdl
