// The highest levels of the main scene's values handed to the game's check of
// the save, which runs before the street is built.
#pragma once

#include "platform/core/Engine.h"

namespace scenes {

struct MainSceneValues;

// Brings every stored value into the range the game keeps it in (see
// Scripts/Others/BatasSimpanan.h), logging each one it changes.
void BringSaveIntoRange(platform::Engine& engine, const MainSceneValues& values);

}  // namespace scenes
