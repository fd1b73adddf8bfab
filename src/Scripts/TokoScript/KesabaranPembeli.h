// The customer-patience card: its level lives in the store under "LevelSabar"
// and gives queued customers one more second of patience per level.
#pragma once

#include <string>

#include "Scripts/TokoScript/KartuLevelToko.h"

class KesabaranPembeli : public KartuLevelToko {
 public:
  static constexpr keys::IntKey kKunci = keys::LevelSabar;

  KesabaranPembeli() : KartuLevelToko(kKunci, "kesabaran") {}

  // Seconds of patience the current level adds.
  int kesabaranDitambah = 0;

 private:
  void HitungBonus(int level) override { kesabaranDitambah = level; }
  std::string TeksBonus(int level, bool diMaks) const override;
};
