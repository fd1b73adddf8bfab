// Upgrade levels of ingredients and equipment are kept under "<prefix><entry>",
// where the entry is the record's text-table key, so the key does not change
// with the language. Saves from before that used the display name of whatever
// language was selected; such a level is still found.
#pragma once

#include "Scripts/Others/SaveSchema.h"
#include "platform/data/Localization.h"
#include "platform/save/Store.h"

// The level under the entry key; when that key is absent, the highest level
// stored under the entry's display name in any locale of the "Text" table; when
// none is stored either, `levelSekarang`.
int MuatLevel(const platform::Store& store, const platform::Localization& lokalisasi,
              keys::IntKey kunci, int levelSekarang);
