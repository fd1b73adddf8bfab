// The spawn-speed card (an hourglass): its level lives in the store under
// "LevelSpawn", which the spawner reads to bring customers half a second
// sooner per level. The card quotes the time between two customers now and
// after the next level.
#pragma once

#include <string>

#include "Scripts/TokoScript/KartuLevelToko.h"

class SpawnPembeli : public KartuLevelToko {
 public:
  static constexpr keys::IntKey kKunci = keys::LevelSpawn;
  static constexpr float kDetikPerLevel = 0.5f;
  // Seconds between two customers at level 0.
  static constexpr float kJedaDasar = 4.0f;

  // Seconds between two customers at `level`, as the spawner waits them.
  static float JedaSpawn(int level) {
    return static_cast<float>(level) * -kDetikPerLevel + kJedaDasar;
  }

  SpawnPembeli() : KartuLevelToko(kKunci, "jampasir") {}

  // Seconds the current level takes off the time between two customers.
  float kecepatanDitambahkan = 0.0f;

 private:
  void HitungBonus(int level) override {
    kecepatanDitambahkan = static_cast<float>(level) * kDetikPerLevel;
  }
  std::string TeksBonus(int level, bool diMaks) const override;
};
