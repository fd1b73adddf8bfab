/*
 * Builds the spawn card's text from the gap that JedaSpawn gives: at level 2 it is 3 seconds, and
 * 2.5 after the next purchase. At the maximum only the current gap is passed on.
 */
#include "Scripts/TokoScript/SpawnPembeli.h"

#include "Scripts/TokoScript/TeksKartu.h"
#include "platform/core/Engine.h"

std::string SpawnPembeli::TeksBonus(int level, bool diMaks) const {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  std::optional<float> berikut;
  if (!diMaks) berikut = JedaSpawn(level + 1);
  return TeksKartu::Isi(lokalisasi, "kartuJedaPembeli",
                        TeksKartu::RentangDetik(JedaSpawn(level), berikut, lokalisasi));
}
