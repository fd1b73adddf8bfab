// The highest levels of the main scene's values handed to the game's check of
// the save, which runs before the street is built.
#pragma once

#include <string>
#include <vector>

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/data/Localization.h"
#include "platform/save/StoreValue.h"

namespace scenes {

struct MainSceneValues;

// The highest levels the scene data allows, for the save schema's bounds.
keys::Limits SaveLimits(const MainSceneValues& values);

// Brings every stored value into the range the game keeps it in (see
// Scripts/Others/BatasSimpanan.h), logging each one it changes.
void BringSaveIntoRange(platform::Engine& engine, const MainSceneValues& values);

// The same check on values not yet in a save: one line for each value the game
// would change ("\"Uang\" held -5, out of range"), none when all are in range.
std::vector<std::string> ValuesOutOfRange(const platform::StoreBatch& entries,
                                          const platform::Localization& localization,
                                          const MainSceneValues& values);

// The entries as the game would hold them after loading: only its own keys, each within its
// bounds; `changes` receives a line for each key left out or value changed.
platform::StoreBatch AsTheGameKeepsThem(const platform::StoreBatch& entries,
                                        const platform::Localization& localization,
                                        const MainSceneValues& values,
                                        std::vector<std::string>& changes);

}  // namespace scenes
