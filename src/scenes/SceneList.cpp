/*
 * Makes a fresh list of scene builders, owned by the caller, whose order fixes each scene's
 * position.
 */
#include "scenes/SceneList.h"

#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

namespace scenes {

std::vector<std::unique_ptr<platform::SceneBuilder>> MakeSceneList() {
  std::vector<std::unique_ptr<platform::SceneBuilder>> list;
  list.push_back(std::make_unique<LoadingScene>());
  list.push_back(std::make_unique<MainScene>());
  return list;
}

}  // namespace scenes
