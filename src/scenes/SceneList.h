// The game's scene list: position 0 the loading screen, position 1 the main scene.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/SceneBuilder.h"

namespace scenes {

std::vector<std::unique_ptr<platform::SceneBuilder>> MakeSceneList();

}  // namespace scenes
