// The upgrade card of one ingredient: a level raises the selling price of every
// bowl by the ingredient's per-level bonus for each unit the recipe takes. The
// card quotes the cheapest bowl, now and after the next level.
#pragma once

#include "Scripts/TokoScript/KartuRekaman.h"

class HargaMieAyam;
struct Bahan;

class UpgradeBahan : public KartuRekaman {
 public:
  // The bowl the card quotes: the first recipe takes one unit of every
  // ingredient, so it is the cheapest bowl and rises by exactly the bonus.
  static constexpr int kResepDikutip = 0;

  HargaMieAyam* hargaMieAyam = nullptr;
  int indexBahan = 0;
  platform::Text* namaBahandanLevel = nullptr;
  platform::Text* hargaUpgradeBahan = nullptr;
  platform::Text* LevelMax = nullptr;

  void OnCreate() override;
  void Update() override;

  // Pays the price last shown, raises the level and saves every ingredient's level.
  void Upgrade();

 private:
  Bahan* bahan = nullptr;
};
