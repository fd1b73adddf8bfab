// The spawn-speed card (an hourglass): its level lives in the store under
// "LevelSpawn", which the spawner reads to bring customers half a second
// sooner per level.
#pragma once

#include <string>

#include "Scripts/TokoScript/KartuLevelToko.h"

class SpawnPembeli : public KartuLevelToko {
 public:
  static constexpr keys::IntKey kKunci = keys::LevelSpawn;
  static constexpr float kDetikPerLevel = 0.5f;

  SpawnPembeli() : KartuLevelToko(kKunci, "jampasir") {}

  // Seconds the current level takes off the time between two customers.
  float kecepatanDitambahkan = 0.0f;

 private:
  void HitungBonus(int level) override {
    kecepatanDitambahkan = static_cast<float>(level) * kDetikPerLevel;
  }
  std::string TeksBonus() const override;
};
