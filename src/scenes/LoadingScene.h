// Scene 0, the loading screen: the first-start language panel and the bar that
// runs while the main scene loads.
#pragma once

#include <memory>

#include "platform/core/SceneBuilder.h"

namespace scenes {

struct LoadingValues;

class LoadingScene : public platform::SceneBuilder {
 public:
  LoadingScene();
  ~LoadingScene() override;

  // Reads and checks loading.json; throws platform::DataError.
  void Prepare() override;
  void Build(platform::Scene& scene) override;

 private:
  std::unique_ptr<LoadingValues> values;
};

}  // namespace scenes
