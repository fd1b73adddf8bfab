/*
 * Makes the scenes in the order of their positions and loads the data they need, turning a
 * DataError into a message for the caller.
 */
#include "scenes/SceneList.h"

#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"

namespace scenes {

std::vector<std::unique_ptr<platform::SceneBuilder>> MakeSceneList() {
  std::vector<std::unique_ptr<platform::SceneBuilder>> list;
  list.push_back(std::make_unique<LoadingScene>());
  list.push_back(std::make_unique<MainScene>());
  return list;
}

bool LoadGameData(platform::Localization& localization,
                  std::vector<std::unique_ptr<platform::SceneBuilder>>& sceneList,
                  platform::SimulatedAdSettings& adSettings, std::string& error) {
  try {
    localization.Load(platform::AssetsDir() / "text");
    // Runs on the same builders the caller keeps, so what they prepare stays with them.
    for (auto& builder : sceneList) builder->PrepareOnce();
    adSettings = platform::ReadSimulatedAdSettings(
        platform::LoadDataFile(platform::AssetsDir(), "scenes/ads.json").Child("service"));
  } catch (const platform::DataError& fault) {
    // Only DataError is caught; other exceptions pass through. Steps finished before the fault are
    // not undone.
    error = "bad data file: " + fault.Message();
    return false;
  }
  return true;
}

}  // namespace scenes
