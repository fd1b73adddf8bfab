// A save edited by hand or written by another program can hold values the game
// never writes: a negative level, money or stock, a rating that is not a
// number, a language or a table flag of 7, a level or clock value near the
// integer limit. Before the street is built every such value is brought into
// the range the game keeps it in, so no price turns negative, no purchase pays
// the player and no sum overflows. Values within range are left as they are.
#pragma once

#include <array>

#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/Log.h"
#include "platform/data/Localization.h"
#include "platform/save/Store.h"

namespace BatasSimpanan {

// The highest level of each thing the player can upgrade, from the scene values.
struct LevelTertinggi {
  std::array<int, HargaMieAyam::kJumlahBahan> bahan{};
  std::array<int, WaktuMakanPembeli::kJumlahPeralatan> peralatan{};
  int gerobak = 1;
  int sabar = 1;
  int spawn = 1;
};

// Writes every stored value found out of range back as the nearest value in
// range, with one log line each naming the key, the value found and the value
// used. Keys that are absent stay absent.
void Rapikan(platform::Store& store, const platform::Localization& lokalisasi, platform::Log& log,
             const LevelTertinggi& tertinggi);

}  // namespace BatasSimpanan
