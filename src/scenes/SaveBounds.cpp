#include "scenes/SaveBounds.h"

#include <algorithm>

#include "Scripts/Others/BatasSimpanan.h"
#include "scenes/MainSceneValues.h"

namespace scenes {

void BringSaveIntoRange(platform::Engine& engine, const MainSceneValues& values) {
  BatasSimpanan::LevelTertinggi tertinggi;
  std::copy_n(values.ingredientLevelMax.begin(),
              std::min(values.ingredientLevelMax.size(), tertinggi.bahan.size()),
              tertinggi.bahan.begin());
  std::copy_n(values.equipmentLevelMax.begin(),
              std::min(values.equipmentLevelMax.size(), tertinggi.peralatan.size()),
              tertinggi.peralatan.begin());
  tertinggi.gerobak = values.cartLevelMax;
  tertinggi.sabar = values.patience.maxLevel;
  tertinggi.spawn = values.spawnSpeed.maxLevel;
  BatasSimpanan::Rapikan(engine.GetStore(), engine.GetLocalization(), engine.GetLog(), tertinggi);
}

}  // namespace scenes
