// An animation controller with named boolean parameters. Each state names the
// parameter that selects it and the sprite frames it cycles through; the first
// state whose parameter is set wins, else the default state. The state is
// chosen again only when a parameter changes, and the sprite handed over only
// when the frame does, so a frame's call costs little for a standing figure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Sprite.h"

namespace platform {

class Animator final : public Component {
 public:
  struct State {
    std::string parameter;  // empty: the default state
    std::vector<Sprite> frames;
    float framesPerSecond = 6.0f;
  };

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  const std::map<std::string, bool, std::less<>>& Parameters() const { return parameters; }

  // Set when the object is made, before its first frame.
  std::vector<State> states;

  // Picks the frame for the current state and hands it to the object's sprite.
  void Update() override;
  const State* CurrentState() const;

 private:
  void ChooseState();
  void ShowTick(const State& state, double ticks);

  std::map<std::string, bool, std::less<>> parameters;
  const State* lastState = nullptr;
  double stateTime = 0.0;
  // Counts the parameter changes; Update chooses the state again when it moved.
  std::uint64_t parametersChanged = 1;
  std::uint64_t parametersSeen = 0;
  class SpriteRenderer* renderer = nullptr;
  static constexpr std::size_t kNoFrame = static_cast<std::size_t>(-1);
  std::size_t frameShown = kNoFrame;  // the tick (frames since the state began) shown
  double shownFrom = 0.0;             // that tick as a number of ticks
};

}  // namespace platform
