// Scene 1, the street and every panel of the game.
#pragma once

#include "platform/SceneBuilder.h"

namespace scenes {

class MainScene : public platform::SceneBuilder {
 public:
  void Build(platform::Scene& scene) override;
};

}  // namespace scenes
