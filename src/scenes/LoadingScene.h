// Scene 0, the loading screen: the first-start language panel and the bar that
// runs while the main scene loads.
#pragma once

#include <optional>

#include "platform/core/SceneBuilder.h"
#include "platform/data/DataFile.h"

namespace scenes {

class LoadingScene : public platform::SceneBuilder {
 public:
  void Prepare() override;
  void Build(platform::Scene& scene) override;

 private:
  std::optional<platform::DataNode> values;
};

}  // namespace scenes
