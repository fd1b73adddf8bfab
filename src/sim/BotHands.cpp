/*
 * Carries out a bot's actions by running engine frames, and keeps the clock and the day's frame
 * count in step with them. Waits and presses both pass through Frame, so no frame run here goes
 * uncounted.
 */
#include "sim/BotHands.h"

#include "platform/runner/Runner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace sim {

bool BotHands::Interactable(std::string_view name) {
  platform::GameObject* object = Scene().Find(name, true);
  const platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
  return button && button->interactable;
}

std::string BotHands::Face(std::string_view name) {
  platform::GameObject* object = Scene().Find(name, true);
  const platform::Image* image = object ? object->GetComponent<platform::Image>() : nullptr;
  return image ? image->sprite.name : std::string();
}

void BotHands::Frame(const platform::Input& input) {
  engine.RunFrame(platform::kFrameSeconds, input);
  clock += platform::kFrameSeconds;
  ++framesToday;
}

// The product is cut to a whole number, so a part of a frame is dropped and a wait shorter than
// one frame runs none.
void BotHands::Wait(double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * platform::kFramesPerSecond); ++i) Frame();
}

bool BotHands::Press(const std::vector<std::string>& names) {
  platform::Script script;
  script.file = "bot";
  for (const std::string& name : names) {
    platform::ScriptCommand command;
    command.verb = "press";
    command.args = {name};
    script.commands.push_back(command);
  }
  platform::Runner runner(std::move(script), {});
  // One input lives through the whole script: the runner gets it before each frame and Frame then
  // plays it.
  platform::Input input;
  while (runner.BeforeFrame(engine, input, clock)) Frame(input);
  // A later success leaves an earlier reason in place, so the return value tells whether this call
  // failed.
  if (runner.Failed()) problem = runner.Failure();
  return !runner.Failed();
}

bool BotHands::PressPaying(const std::vector<std::string>& names, long long& paid) {
  const long long before = Money();
  const bool pressed = Press(names);
  // Added even when a press fails, since earlier presses may already have cost money. It is a net
  // figure: money earned meanwhile lowers it.
  paid += before - Money();
  return pressed;
}

}  // namespace sim
