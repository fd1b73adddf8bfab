// The cart's upgrade card: a level raises the stock cap by the cart's per-level
// amount. The card quotes the cap now and after the next level. It works on the first cart record,
// which carries the cart's name.
#pragma once

#include "Scripts/TokoScript/KartuRekaman.h"

class BahanManager;
struct Gerobak;

class UpgradeGerobak : public KartuRekaman {
 public:
  BahanManager* bahanManager = nullptr;
  platform::Text* namaPeralatandanLevel = nullptr;
  platform::Text* hargaUpgradePeralatan = nullptr;
  platform::Text* levelMaximal = nullptr;

  void OnCreate() override;
  void Update() override;

  // Pays the price last shown, raises the cart's level and saves it.
  void UpgradeGrobak();

 private:
  Gerobak* gerobak = nullptr;
};
