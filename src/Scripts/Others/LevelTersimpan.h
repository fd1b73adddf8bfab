// Upgrade levels of ingredients and equipment are kept under "<prefix><entry>",
// where the entry is the record's text-table key, so the key does not change
// with the language. Saves from before that used the display name of whatever
// language was selected; such a level is still found.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Localization.h"
#include "platform/save/Store.h"

// "LevelBahan_" + "mie" gives "LevelBahan_mie".
std::string KunciLevel(std::string_view awalan, std::string_view entri);

// The level under the entry key; when that key is absent, the highest level
// stored under the entry's display name in any locale of the "Text" table; when
// none is stored either, `levelSekarang`.
int MuatLevel(const platform::Store& store, const platform::Localization& lokalisasi,
              std::string_view awalan, std::string_view entri, int levelSekarang);
