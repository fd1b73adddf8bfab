// Plays a script against the engine, frame by frame. The backend asks before
// every frame what the script puts into it; commands that need no frame run in
// between. Headless, `wait` counts frames of kFrameSeconds; with the window, seconds.
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Input.h"
#include "platform/core/InputMap.h"
#include "platform/runner/Script.h"

namespace platform {

class Engine;
class GameObject;

class Runner;

// One script command: its verb, how many words may follow it, the usage that a
// wrong count is told, a check of the words (what was expected, or "" when they
// are right; null when any words do) and the handler that plays it. A new
// command is one row of Runner's table and its handler.
struct CommandForm {
  const char* verb;
  std::size_t minArgs;
  std::size_t maxArgs;
  const char* usage;
  std::string (*check)(const ScriptCommand& command);
  void (Runner::*run)(const ScriptCommand& command, Engine& engine, double realSeconds);
};

class Runner {
 public:
  // The row of `verb`, or null for a verb the runner does not know.
  static const CommandForm* FindCommand(std::string_view verb);

  // Writes a PNG of what the window shows; false with a reason on failure.
  using Screenshot = std::function<bool(const std::string& file, std::string& error)>;
  // The window's way in for a key or pad button, as the device's own event, so
  // the window's mapping is what a script plays through. Empty headless.
  enum class Device { Keyboard, Pad };
  using DeviceEvent = std::function<void(Device device, const std::string& name, bool shift)>;

  struct Options {
    bool window = false;
    Screenshot screenshot;  // empty headless
    std::FILE* out = stdout;
  };

  Runner(Script script, Options options);

  // Runs the commands up to the next one that needs a frame. True: run one frame
  // with `input` (the script's press, tap or back key, if any). False: the
  // script has ended, by its end, `quit` or a failure.
  bool BeforeFrame(Engine& engine, Input& input, double realSeconds);

  // The window backend hands over its camera once the window exists.
  void SetScreenshot(Screenshot screenshot) { options.screenshot = std::move(screenshot); }
  void SetDeviceEvent(DeviceEvent deviceEvent) { this->deviceEvent = std::move(deviceEvent); }
  // Whether the script presses pad buttons, so the window plugs in a pad for it.
  bool UsesPad() const;

  bool Failed() const { return !failure.empty(); }
  // "FILE:LINE: what was found", when Failed().
  const std::string& Failure() const { return failure; }

 private:
  // What the current command still waits for.
  struct Waiting {
    int frames = 0;                // frames still to run
    std::string objectName;        // waitfor: an object so named to be shown
    int framesLeft = 0;            // waitfor: frames before failing
    double untilRealSeconds = -1;  // wait with the window
  };

  static const CommandForm kCommands[];

  void RunFrames(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunWait(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunWaitFor(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunPress(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunTap(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunTapWorld(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunBack(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunKey(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunPad(const ScriptCommand& command, Engine& engine, double realSeconds);
  void SendDevice(Device device, const InputBinding& binding, const std::string& name, bool shift);
  void RunExpect(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunDump(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunScreenshot(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunQuit(const ScriptCommand& command, Engine& engine, double realSeconds);
  void RunSeed(const ScriptCommand& command, Engine& engine, double realSeconds);
  void PressAt(Vec2 point);
  void Fail(const ScriptCommand& command, const std::string& what);
  GameObject* ShownUiElement(Engine& engine, const std::string& name) const;
  GameObject* ShownTapTarget(Engine& engine, const std::string& name) const;

  Script script;
  Options options;
  DeviceEvent deviceEvent;
  std::size_t next = 0;
  std::deque<Input> injected;
  Waiting waiting;
  const ScriptCommand* current = nullptr;
  std::string failure;
  bool ended = false;
};

}  // namespace platform
