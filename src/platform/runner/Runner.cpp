/*
 * Plays a parsed script as a small state machine that the backend drives by asking before each
 * frame. BeforeFrame hands out queued inputs first, then serves the wait in progress, and only
 * when nothing is pending takes the next command and calls its handler from kCommands. Handlers
 * run no frames themselves: they queue inputs, set a wait, look at or change the engine, or record
 * a failure. The Check functions run while the script is parsed, so handlers convert the same
 * words again without testing them.
 */
#include "platform/runner/Runner.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameRate.h"
#include "platform/data/WholeNumber.h"
#include "platform/runner/Dump.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollPanel.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// How long `waitfor` waits when the script names no time.
constexpr double kWaitForSeconds = 30.0;

// The longest run a script can ask for: the frame counter of a wait is an int.
constexpr long long kMostFrames = std::numeric_limits<int>::max();
// The most whole seconds whose frames still fit the counter.
constexpr long long kMostSeconds = kMostFrames / kFramesPerSecond;

// A count of frames: digits only, within the counter.
bool IsFrameCount(const std::string& word) {
  return ReadWholeNumber(word, kMostFrames).has_value();
}

// A finite number written whole; "nan", "inf" and "1e999" are not.
bool IsFinite(const std::string& word, double& value) {
  // strtod reads an empty word as 0 and leaves end at the terminating zero, so it would pass the
  // test below.
  if (word.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so an old value would make a good
  // number look bad.
  errno = 0;
  value = std::strtod(word.c_str(), &end);
  return *end == '\0' && errno == 0 && std::isfinite(value);
}

bool IsFinite(const std::string& word) {
  double value = 0.0;
  return IsFinite(word, value);
}

// Seconds of a wait: not negative, and few enough that their frames fit the counter.
bool IsSeconds(const std::string& word) {
  double value = 0.0;
  // The limit is tested on the product, so the rounded product in RunWait and RunWaitFor fits an
  // int.
  return IsFinite(word, value) && value >= 0.0 &&
         value * kFramesPerSecond <= static_cast<double>(kMostFrames);
}

std::string SecondsRange() {
  return "a number of seconds from 0 to " + std::to_string(kMostSeconds);
}

// Like the other checks, returns what was expected, or "" for a right word; ParseLine puts
// "expected " in front. args[0] exists because ParseLine compares the count with the table first.
std::string CheckFrames(const ScriptCommand& command) {
  if (IsFrameCount(command.args[0])) return "";
  return "a whole number of frames from 0 to " + std::to_string(kMostFrames) + ", not '" +
         command.args[0] + "'";
}

std::string CheckSeconds(const ScriptCommand& command) {
  if (IsSeconds(command.args[0])) return "";
  return SecondsRange() + ", not '" + command.args[0] + "'";
}

std::string CheckWaitFor(const ScriptCommand& command) {
  if (command.args.size() < 2 || IsSeconds(command.args[1])) return "";
  return SecondsRange() + " after the name, not '" + command.args[1] + "'";
}

constexpr std::uint32_t kMostSeed = std::numeric_limits<std::uint32_t>::max();

std::string CheckSeed(const ScriptCommand& command) {
  const std::string& word = command.args[0];
  if (ReadWholeNumber(word, kMostSeed)) return "";
  return "a whole number from 0 to " + std::to_string(kMostSeed) + ", not '" + word + "'";
}

std::string CheckPoint(const ScriptCommand& command) {
  bool ok = IsFinite(command.args[0]) && IsFinite(command.args[1]);
  return ok ? "" : "two numbers X Y";
}

// The table lets 2 to 1000 words through for every form of `expect`, so the exact count is settled
// here by the first word. `expect store gold` has 2 words where 3 are needed, and is told the
// store form.
std::string CheckExpect(const ScriptCommand& command) {
  const std::string& what = command.args[0];
  std::size_t count = command.args.size();
  auto usage = [](const std::string& form) { return "'" + form + "'"; };
  if (what == "store") return count == 3 ? "" : usage("expect store KEY VALUE");
  if (what == "shown" || what == "hidden" || what == "focused") {
    return count == 2 ? "" : usage("expect " + what + " NAME");
  }
  // No upper count, since the text may have many words; none at all means that the label must be
  // empty.
  if (what == "text") return count >= 2 ? "" : usage("expect text NAME TEXT");
  if (what == "interactable") {
    bool ok = count == 3 && (command.args[2] == "true" || command.args[2] == "false");
    return ok ? "" : usage("expect interactable NAME true|false");
  }
  return usage("expect store|shown|hidden|focused|text|interactable ...");
}

std::string CheckKey(const ScriptCommand& command) {
  bool valid = false;
  KeyChord chord = ReadKeyChord(command.args[0], valid);
  // RunKey dereferences FindKey's result for the same word without a test, so an unknown key has
  // to stop here.
  if (valid && FindKey(chord.key)) return "";
  return "a key the game uses (Up, Down, Left, Right, Return, Space, Tab, Shift+Tab, Backspace, "
         "PageUp, PageDown, C, Escape, F11), not '" +
         command.args[0] + "'";
}

std::string CheckPad(const ScriptCommand& command) {
  if (FindPadButton(command.args[0])) return "";
  return "a pad button the game uses (a, b, x, dpup, dpdown, dpleft, dpright, leftshoulder, "
         "rightshoulder, start), not '" +
         command.args[0] + "'";
}

Vec2 PointOf(const ScriptCommand& command) {
  return {std::strtof(command.args[0].c_str(), nullptr),
          std::strtof(command.args[1].c_str(), nullptr)};
}

// Gives "-" for an absent key, the mark a script uses to expect absence. The text also tells the
// kind: integer 7 is "7", float 7 is "7.0".
std::string StoredValueText(const Store& store, const std::string& key) {
  for (const auto& [name, value] : store.Entries()) {
    if (name != key) continue;
    return value.kind == StoreValue::Kind::Int ? std::to_string(value.intValue)
                                               : ShortestFloat(value.floatValue);
  }
  return "-";
}

// Compares the kind as well as the value. A point or exponent makes the expected word a float, so
// "7" does not match a stored float 7.0, nor "7.0" a stored integer 7.
bool StoreHolds(const Store& store, const std::string& key, const std::string& expected) {
  if (expected == "-") return !store.HasKey(key);
  if (!store.HasKey(key)) return false;
  bool isFloat = expected.find_first_of(".eE") != std::string::npos;
  std::string found = StoredValueText(store, key);
  bool foundFloat = found.find_first_of(".eEn") != std::string::npos;
  if (isFloat != foundFloat) return false;
  // Both sides are 32-bit floats, so "5e-3" matches a value stored as 0.005f.
  if (isFloat) return store.GetFloat(key) == std::strtof(expected.c_str(), nullptr);
  return found == std::to_string(std::strtol(expected.c_str(), nullptr, 10));
}

}  // namespace

// ParseLine uses the counts and the check, BeforeFrame the handler. The counts are tested first,
// so a check may index args up to the row's minimum. The high maximum of `expect` leaves room for
// the words of a label's text.
const CommandForm Runner::kCommands[] = {
    {"frames", 1, 1, "frames N", CheckFrames, &Runner::RunFrames},
    {"wait", 1, 1, "wait SECONDS", CheckSeconds, &Runner::RunWait},
    {"waitfor", 1, 2, "waitfor NAME [SECONDS]", CheckWaitFor, &Runner::RunWaitFor},
    {"press", 1, 1, "press NAME", nullptr, &Runner::RunPress},
    {"tap", 2, 2, "tap X Y", CheckPoint, &Runner::RunTap},
    {"tapworld", 2, 2, "tapworld X Y", CheckPoint, &Runner::RunTapWorld},
    {"back", 0, 0, "back", nullptr, &Runner::RunBack},
    {"key", 1, 1, "key NAME", CheckKey, &Runner::RunKey},
    {"pad", 1, 1, "pad BUTTON", CheckPad, &Runner::RunPad},
    {"expect", 2, 1000,
     "expect store KEY VALUE | shown NAME | hidden NAME | focused NAME | text NAME TEXT | "
     "interactable NAME true|false",
     CheckExpect, &Runner::RunExpect},
    {"dump", 0, 0, "dump", nullptr, &Runner::RunDump},
    {"screenshot", 1, 1, "screenshot FILE", nullptr, &Runner::RunScreenshot},
    {"quit", 0, 0, "quit", nullptr, &Runner::RunQuit},
    {"seed", 1, 1, "seed N", CheckSeed, &Runner::RunSeed},
};

const CommandForm* Runner::FindCommand(std::string_view verb) {
  for (const CommandForm& form : kCommands) {
    if (verb == form.verb) return &form;
  }
  return nullptr;
}

Runner::Runner(Script script, Options options)
    : script(std::move(script)), options(std::move(options)) {}

// A command runs only once the inputs and waits of the one before it are used up. The end of the
// script is tested last, so a closing `tap` still gets its two frames. Commands that queue nothing
// and set no wait follow one another within a single call, without a frame between them.
bool Runner::BeforeFrame(Engine& engine, Input& input, double realSeconds) {
  input = {};
  while (!ended && failure.empty()) {
    if (!injected.empty()) {
      input = injected.front();
      injected.pop_front();
      return true;
    }
    // `frames 3` makes three calls return true with an empty input, and the fourth goes on to the
    // next command; `frames 0` takes no frame.
    if (waiting.frames > 0) {
      --waiting.frames;
      return true;
    }
    if (!waiting.objectName.empty()) {
      if (engine.CurrentScene().Find(waiting.objectName, true)) {
        waiting.objectName.clear();
        continue;
      }
      // The old value is tested: a limit of 2 lets two frames run and fails on the third look, and
      // a limit of 0 still gives one look. current is the `waitfor` itself, since no other command
      // starts while it is pending.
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
    // current points into script.commands, which must not change during the run. FindCommand's
    // result is not tested, because ParseLine refuses unknown verbs.
    current = &script.commands[next++];
    (this->*FindCommand(current->verb)->run)(*current, engine, realSeconds);
  }
  return false;
}

void Runner::RunFrames(const ScriptCommand& command, Engine&, double) {
  // The limit is the one CheckFrames used, so the optional holds a value and the cast to int loses
  // nothing.
  waiting.frames = static_cast<int>(*ReadWholeNumber(command.args[0], kMostFrames));
}

// With the window the wait is a deadline on the backend's clock: `wait 1.5` begun at second 10
// ends on the first call at 11.5 or later. Headless it becomes a rounded count of frames.
void Runner::RunWait(const ScriptCommand& command, Engine&, double realSeconds) {
  double seconds = std::strtod(command.args[0].c_str(), nullptr);
  if (options.window) {
    waiting.untilRealSeconds = realSeconds + seconds;
  } else {
    waiting.frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
  }
}

// Unlike `wait`, the limit is counted in frames with the window too. BeforeFrame does the looking,
// beginning in the same call.
void Runner::RunWaitFor(const ScriptCommand& command, Engine&, double) {
  const auto& args = command.args;
  double seconds = args.size() > 1 ? std::strtod(args[1].c_str(), nullptr) : kWaitForSeconds;
  waiting.objectName = args[0];
  waiting.framesLeft = static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

// UI elements go first, so a world object of the same name is pressed only when no such element is
// shown. BeforeFrame hands out the queued press in the same call, so the point fits the state in
// which that frame starts.
void Runner::RunPress(const ScriptCommand& command, Engine& engine, double) {
  const std::string& name = command.args[0];
  if (GameObject* element = ShownUiElement(engine, name)) {
    // As a player would, a part of a panel larger than the screen is scrolled to first.
    if (ScrollPanel* panel = ScrollPanel::Around(*element)) panel->ScrollIntoView(*element);
    PressAt(element->ScreenRect().Centre());
  } else if (GameObject* target = ShownTapTarget(engine, name)) {
    PressAt(engine.GetCamera().WorldToScreen(Scene::TapCentre(*target)));
  } else {
    Fail(command, "no shown UI element or tappable object named '" + name + "'");
  }
}

void Runner::RunTap(const ScriptCommand& command, Engine&, double) {
  PressAt(PointOf(command));
}

// The point is converted once, so down and up land on the same screen position even if the camera
// moves between the two frames.
void Runner::RunTapWorld(const ScriptCommand& command, Engine& engine, double) {
  PressAt(engine.GetCamera().WorldToScreen(PointOf(command)));
}

void Runner::RunBack(const ScriptCommand&, Engine&, double) {
  Input back;
  back.backDown = true;
  injected.push_back(back);
}

void Runner::RunKey(const ScriptCommand& command, Engine&, double) {
  bool valid = false;
  KeyChord chord = ReadKeyChord(command.args[0], valid);
  SendDevice(Device::Keyboard, *FindKey(chord.key), std::string(chord.key), chord.shift);
}

void Runner::RunPad(const ScriptCommand& command, Engine&, double) {
  SendDevice(Device::Pad, *FindPadButton(command.args[0]), command.args[0], false);
}

// Headless the key's meaning goes straight into a frame, and one more lets the
// focus settle after what the key did. The window reads its own event in the
// loop's next poll, which comes before the frame after this one, so it takes
// one frame more.
void Runner::SendDevice(Device device, const InputBinding& binding, const std::string& name,
                        bool shift) {
  if (deviceEvent) {
    deviceEvent(device, name, shift);
    // These inputs are empty: they only hold the script back while the key comes in through the
    // window's own events.
    injected.insert(injected.end(), 3, Input{});
    return;
  }
  Input input;
  ApplyBinding(binding, shift, device == Device::Pad ? InputDevice::Pad : InputDevice::Keyboard,
               input);
  injected.push_back(input);
  injected.push_back({});
}

bool Runner::UsesPad() const {
  for (const ScriptCommand& command : script.commands) {
    if (command.verb == "pad") return true;
  }
  return false;
}

void Runner::RunDump(const ScriptCommand&, Engine& engine, double) {
  // The line is passed as an argument and not as the format, since names in it may hold a percent
  // sign.
  std::fprintf(options.out, "%s\n", DumpLine(engine).c_str());
  std::fflush(options.out);
}

void Runner::RunScreenshot(const ScriptCommand& command, Engine&, double) {
  // The preset text is the reason given when there is no callback; a callback that fails can
  // replace it with its own.
  std::string error = "screenshot needs the window (run without --headless)";
  if (!options.screenshot || !options.screenshot(command.args[0], error)) Fail(command, error);
}

// BeforeFrame's loop sees the flag on its next test and returns false without another frame;
// failure stays empty, so the run counts as a success.
void Runner::RunQuit(const ScriptCommand&, Engine&, double) {
  ended = true;
}

// A script that tests a game of chance reseeds just before it, so its deal does
// not depend on how many draws the street made earlier.
void Runner::RunSeed(const ScriptCommand& command, Engine& engine, double) {
  engine.GetRandom().Reseed(
      static_cast<std::uint32_t>(*ReadWholeNumber(command.args[0], kMostSeed)));
}

// Down and up are separate inputs, so a press takes two frames.
void Runner::PressAt(Vec2 point) {
  Input down;
  down.device = InputDevice::Pointer;
  down.pointerDown = true;
  down.pointerHeld = true;
  down.pointerPosition = point;
  Input up;
  up.pointerUp = true;
  up.pointerPosition = point;
  injected.push_back(down);
  injected.push_back(up);
}

// When several shown elements match, the first in the scene's order wins; null when none does.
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

// Tests the state as it stands between two frames and does not wait, so a script needs `frames` or
// `waitfor` before a check on something that takes time. CheckExpect has made sure that args[2] is
// there for the forms that read it.
void Runner::RunExpect(const ScriptCommand& command, Engine& engine, double) {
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
    // This also passes when the scene has no such object at all.
    if (scene.Find(name, true)) Fail(command, "an object named '" + name + "' is shown");
  } else if (what == "focused") {
    const GameObject* focused = scene.GetFocus().Focused();
    if (!focused || !focused->PathEndsWith(name)) {
      Fail(command, "the focus is on '" + (focused ? focused->Path() : std::string("nothing")) +
                        "', expected '" + name + "'");
    }
  } else if (what == "text") {
    // A missing object and one without a Text give the same message. The comparison uses rest and
    // not args, because splitting into words loses the spacing.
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

// Only records the message: the handler runs on to its end, then BeforeFrame's loop stops at the
// non-empty failure. A second call would replace the first message.
void Runner::Fail(const ScriptCommand& command, const std::string& what) {
  failure = script.file.string() + ":" + std::to_string(command.line) + ": " + what;
}

}  // namespace platform
