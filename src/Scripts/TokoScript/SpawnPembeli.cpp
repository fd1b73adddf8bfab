/*
 * Builds the spawn-speed card's bonus line around seconds that can be a half, such as 1.5 at level
 * 3.
 */
#include "Scripts/TokoScript/SpawnPembeli.h"

#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

std::string SpawnPembeli::TeksBonus() const {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  return lokalisasi.Get("Text", "mempercepatspawn") +
         platform::ShortNumberText(kecepatanDitambahkan) + lokalisasi.Get("Text", "lebihawal");
}
