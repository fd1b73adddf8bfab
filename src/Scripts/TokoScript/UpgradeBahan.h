// The upgrade card of one ingredient: a level raises the selling price of every
// bowl by the ingredient's per-level bonus for each unit the recipe takes.
#pragma once

#include "Scripts/TokoScript/KartuRekaman.h"

class HargaMieAyam;
struct Bahan;

class UpgradeBahan : public KartuRekaman {
 public:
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
