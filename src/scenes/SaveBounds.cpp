#include "scenes/SaveBounds.h"

#include <algorithm>

#include "Scripts/Others/BatasSimpanan.h"
#include "scenes/MainSceneValues.h"

namespace scenes {

void BringSaveIntoRange(platform::Engine& engine, const MainSceneValues& values) {
  BatasSimpanan::LevelTertinggi tertinggi;
  std::copy_n(values.bahanLevelMax.begin(),
              std::min(values.bahanLevelMax.size(), tertinggi.bahan.size()),
              tertinggi.bahan.begin());
  std::copy_n(values.peralatanLevelMax.begin(),
              std::min(values.peralatanLevelMax.size(), tertinggi.peralatan.size()),
              tertinggi.peralatan.begin());
  tertinggi.gerobak = values.gerobakLevelMax;
  tertinggi.sabar = values.levelSabarMax;
  tertinggi.spawn = values.levelSpawnMax;
  BatasSimpanan::Rapikan(engine.GetStore(), engine.GetLocalization(), engine.GetLog(), tertinggi);
}

}  // namespace scenes
