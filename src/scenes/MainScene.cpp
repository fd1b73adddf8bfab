#include "scenes/MainScene.h"

#include "platform/Scene.h"

namespace scenes {

void MainScene::Build(platform::Scene& scene) {
  scene.CreateObject("Street");
}

}  // namespace scenes
