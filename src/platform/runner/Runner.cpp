#include "platform/runner/Runner.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/runner/Dump.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

constexpr double kFramesPerSecond = 60.0;

std::string StoredValueText(const Store& store, const std::string& key) {
  for (const auto& [name, value] : store.Entries()) {
    if (name != key) continue;
    return value.kind == StoreValue::Kind::Int ? std::to_string(value.intValue)
                                               : ShortestFloat(value.floatValue);
  }
  return "-";
}

bool StoreHolds(const Store& store, const std::string& key, const std::string& expected) {
  if (expected == "-") return !store.HasKey(key);
  if (!store.HasKey(key)) return false;
  bool isFloat = expected.find_first_of(".eE") != std::string::npos;
  std::string found = StoredValueText(store, key);
  bool foundFloat = found.find_first_of(".eEn") != std::string::npos;
  if (isFloat != foundFloat) return false;
  if (isFloat) return store.GetFloat(key) == std::strtof(expected.c_str(), nullptr);
  return found == std::to_string(std::strtol(expected.c_str(), nullptr, 10));
}

}  // namespace

Runner::Runner(Script script, Options options)
    : script(std::move(script)), options(std::move(options)) {}

bool Runner::BeforeFrame(Engine& engine, Input& input, double realSeconds) {
  input = {};
  while (!ended && failure.empty()) {
    if (!injected.empty()) {
      input = injected.front();
      injected.pop_front();
      return true;
    }
    if (waiting.frames > 0) {
      --waiting.frames;
      return true;
    }
    if (!waiting.objectName.empty()) {
      if (engine.CurrentScene().Find(waiting.objectName, true)) {
        waiting.objectName.clear();
        continue;
      }
      if (waiting.framesLeft-- <= 0) {
        Fail(*current, "no object named '" + waiting.objectName + "' was shown in time");
        break;
      }
      return true;
    }
    if (waiting.untilRealSeconds >= 0.0) {
      if (realSeconds < waiting.untilRealSeconds) return true;
      waiting.untilRealSeconds = -1.0;
      continue;
    }
    if (next >= script.commands.size()) {
      ended = true;
      break;
    }
    current = &script.commands[next++];
    Execute(*current, engine, realSeconds);
  }
  return false;
}

void Runner::Execute(const ScriptCommand& command, Engine& engine, double realSeconds) {
  const std::string& verb = command.verb;
  const auto& args = command.args;
  if (verb == "frames") {
    waiting.frames = std::atoi(args[0].c_str());
  } else if (verb == "wait") {
    double seconds = std::strtod(args[0].c_str(), nullptr);
    if (options.window) {
      waiting.untilRealSeconds = realSeconds + seconds;
    } else {
      waiting.frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
    }
  } else if (verb == "waitfor") {
    double seconds = args.size() > 1 ? std::strtod(args[1].c_str(), nullptr) : 30.0;
    waiting.objectName = args[0];
    waiting.framesLeft = static_cast<int>(std::lround(seconds * kFramesPerSecond));
  } else if (verb == "press") {
    if (GameObject* element = ShownUiElement(engine, args[0])) {
      PressAt(element->ScreenRect().Centre());
    } else if (GameObject* target = ShownTapTarget(engine, args[0])) {
      PressAt(Camera::WorldToScreen(Scene::TapCentre(*target)));
    } else {
      Fail(command, "no shown UI element or tappable object named '" + args[0] + "'");
    }
  } else if (verb == "tap") {
    PressAt({std::strtof(args[0].c_str(), nullptr), std::strtof(args[1].c_str(), nullptr)});
  } else if (verb == "tapworld") {
    PressAt(Camera::WorldToScreen(
        {std::strtof(args[0].c_str(), nullptr), std::strtof(args[1].c_str(), nullptr)}));
  } else if (verb == "back") {
    Input back;
    back.backDown = true;
    injected.push_back(back);
  } else if (verb == "expect") {
    Expect(command, engine);
  } else if (verb == "dump") {
    std::fprintf(options.out, "%s\n", DumpLine(engine).c_str());
    std::fflush(options.out);
  } else if (verb == "screenshot") {
    std::string error = "screenshot needs the window (run without --headless)";
    if (!options.screenshot || !options.screenshot(args[0], error)) Fail(command, error);
  } else if (verb == "quit") {
    ended = true;
  }
}

void Runner::PressAt(Vec2 point) {
  Input down;
  down.pointerDown = true;
  down.pointerHeld = true;
  down.pointerPosition = point;
  Input up;
  up.pointerUp = true;
  up.pointerPosition = point;
  injected.push_back(down);
  injected.push_back(up);
}

GameObject* Runner::ShownUiElement(Engine& engine, const std::string& name) const {
  for (GameObject* object : engine.CurrentScene().Objects()) {
    if (object->IsUi() && object->ActiveInHierarchy() && object->PathEndsWith(name)) return object;
  }
  return nullptr;
}

// A world object with a tap area (the beggar's coin, the thief), pressed at
// the centre of that area; the usual hit test still decides what it taps.
GameObject* Runner::ShownTapTarget(Engine& engine, const std::string& name) const {
  for (GameObject* object : engine.CurrentScene().Objects()) {
    if (object->tapArea && object->ActiveInHierarchy() && object->PathEndsWith(name)) {
      return object;
    }
  }
  return nullptr;
}

void Runner::Expect(const ScriptCommand& command, Engine& engine) {
  const std::string& what = command.args[0];
  const std::string& name = command.args[1];
  Scene& scene = engine.CurrentScene();
  if (what == "store") {
    const std::string& expected = command.args[2];
    if (!StoreHolds(engine.GetStore(), name, expected)) {
      Fail(command, "store holds " + StoredValueText(engine.GetStore(), name) + " under '" + name +
                        "', expected " + expected);
    }
  } else if (what == "shown") {
    if (!scene.Find(name, true)) Fail(command, "no object named '" + name + "' is shown");
  } else if (what == "hidden") {
    if (scene.Find(name, true)) Fail(command, "an object named '" + name + "' is shown");
  } else if (what == "text") {
    GameObject* object = scene.Find(name, true);
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    if (!text) {
      Fail(command, "no shown label named '" + name + "'");
    } else if (text->text != command.rest) {
      Fail(command,
           "'" + name + "' shows \"" + text->text + "\", expected \"" + command.rest + "\"");
    }
  } else if (what == "interactable") {
    GameObject* object = scene.Find(name, true);
    const Button* button = object ? object->GetComponent<Button>() : nullptr;
    bool expected = command.args[2] == "true";
    if (!button) {
      Fail(command, "no shown button named '" + name + "'");
    } else if (button->interactable != expected) {
      Fail(command, "'" + name + "' is " + (button->interactable ? "" : "not ") + "interactable");
    }
  }
}

void Runner::Fail(const ScriptCommand& command, const std::string& what) {
  failure = script.file.string() + ":" + std::to_string(command.line) + ": " + what;
}

}  // namespace platform
