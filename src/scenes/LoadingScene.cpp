#include "scenes/LoadingScene.h"

#include "platform/Engine.h"

namespace scenes {

namespace {

// Until the loading screen has its bar, the main scene follows at once.
class LoadMainScene : public platform::Component {
 public:
  void OnCreate() override { GetEngine().LoadScene(1); }
};

}  // namespace

void LoadingScene::Build(platform::Scene& scene) {
  scene.CreateObject("LoadingScreen").AddComponent<LoadMainScene>();
}

}  // namespace scenes
