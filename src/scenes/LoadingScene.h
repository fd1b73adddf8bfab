// Scene 0, the loading screen.
#pragma once

#include "platform/SceneBuilder.h"

namespace scenes {

class LoadingScene : public platform::SceneBuilder {
 public:
  void Build(platform::Scene& scene) override;
};

}  // namespace scenes
