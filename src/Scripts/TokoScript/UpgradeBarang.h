// The upgrade card of one piece of equipment: a level shortens every meal by
// the equipment's per-level reduction. The card quotes a meal's length now and
// after the next level.
#pragma once

#include "Scripts/TokoScript/KartuRekaman.h"

class WaktuMakanPembeli;
struct Peralatan;

class UpgradeBarang : public KartuRekaman {
 public:
  WaktuMakanPembeli* waktuMakanPembeli = nullptr;
  int indexPeralatan = 0;
  platform::Text* namaPeralatandanLevel = nullptr;
  platform::Text* hargaUpgradePeralatan = nullptr;
  platform::Text* levelMaximal = nullptr;

  void OnCreate() override;
  void Update() override;

  // Pays the price last shown, raises the level and saves every equipment level.
  void UpgradePeralatan();

 private:
  Peralatan* peralatan = nullptr;
};
