// An animation controller with named boolean parameters. Each state names the
// parameter that selects it and the sprite frames it cycles through; the first
// state whose parameter is set wins, else the default state.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Sprite.h"

namespace platform {

class Animator : public Component {
 public:
  struct State {
    std::string parameter;  // empty: the default state
    std::vector<Sprite> frames;
    float framesPerSecond = 6.0f;
  };

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  const std::map<std::string, bool, std::less<>>& Parameters() const { return parameters; }

  std::vector<State> states;

  // Picks the frame for the current state and hands it to the object's sprite.
  void Update() override;
  const State* CurrentState() const;

 private:
  std::map<std::string, bool, std::less<>> parameters;
  const State* lastState = nullptr;
  double stateTime = 0.0;
};

}  // namespace platform
