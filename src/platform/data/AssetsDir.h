// Where the game's data lives (scene values, text tables, sprites, sounds).
#pragma once

#include <filesystem>

namespace platform {

// $NOODLECART_ASSETS when set and not empty; else ../share/noodlecart/assets
// beside the running executable when that folder exists (an installed game);
// else the assets folder of the source tree the game was built from. A build
// for installing (NOODLECART_SOURCE_ASSETS off) has only the installed folder.
std::filesystem::path AssetsDir();

// The same choice from given facts: the environment value (null when unset)
// and the executable's path.
std::filesystem::path ChooseAssetsDir(const char* environmentValue,
                                      const std::filesystem::path& executable);

}  // namespace platform
