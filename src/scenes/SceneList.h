// The game's scene list: position 0 the loading screen, position 1 the main scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdService.h"
#include "platform/core/SceneBuilder.h"
#include "platform/data/Localization.h"

namespace scenes {

std::vector<std::unique_ptr<platform::SceneBuilder>> MakeSceneList();

// Reads every data file the game needs (the text tables, each scene's values, the
// advertising settings) before a save is opened, so a broken file stops the game with
// nothing written. False with the file, the place and what was expected in `error`.
bool LoadGameData(platform::Localization& localization,
                  std::vector<std::unique_ptr<platform::SceneBuilder>>& sceneList,
                  platform::SimulatedAdSettings& adSettings, std::string& error);

}  // namespace scenes
