// What a balance bot can do to the game: press controls by name through a
// runner script of its own, exactly as a script would, look at what is shown,
// and let frames pass.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameRate.h"

namespace sim {

class BotHands {
 public:
  explicit BotHands(platform::Engine& engine) : engine(engine) {}

  platform::Engine& Engine() { return engine; }
  platform::Scene& Scene() { return engine.CurrentScene(); }
  platform::Store& Store() { return engine.GetStore(); }
  long long Money() { return keys::Uang.Get(Store()); }

  bool Shown(std::string_view name) { return Scene().Find(name, true) != nullptr; }
  bool Interactable(std::string_view name);
  // The sprite an image shows, or "" when none is shown.
  std::string Face(std::string_view name);

  void Frame(const platform::Input& input = {});
  void Wait(double seconds);
  // The presses in order; false, with the runner's reason in Problem(), when one fails.
  bool Press(const std::vector<std::string>& names);
  bool Press(const std::string& name) { return Press(std::vector<std::string>{name}); }
  // Press, adding what the presses took from the money to `paid`.
  bool PressPaying(const std::vector<std::string>& names, long long& paid);

  // Frames since the last NewDay.
  long long FramesToday() const { return framesToday; }
  void NewDay() { framesToday = 0; }
  const std::string& Problem() const { return problem; }
  void SetProblem(std::string text) { problem = std::move(text); }

 private:
  platform::Engine& engine;
  double clock = 0.0;
  long long framesToday = 0;
  std::string problem;
};

}  // namespace sim
