// The cart's upgrade card: a level raises the stock cap by the cart's per-level
// amount. It works on the first cart record, which carries the cart's name.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class BahanManager;
struct Gerobak;

class UpgradeGerobak : public platform::Component {
 public:
  BahanManager* bahanManager = nullptr;
  int levelMax = 0;
  platform::Button* upgradeButton = nullptr;
  platform::Text* namaPeralatandanLevel = nullptr;
  platform::Text* hargaUpgradePeralatan = nullptr;
  platform::Text* deskripsi = nullptr;
  platform::Text* levelMaximal = nullptr;
  platform::GameObject* paneltidakckupUang = nullptr;
  platform::GameObject* uang = nullptr;

  void OnCreate() override;
  void Update() override;

  // Pays the price last shown, raises the cart's level and saves it.
  void UpgradeGrobak();

 private:
  std::string FormatHarga(float hargaUpgrade) const;

  Gerobak* gerobak = nullptr;
};
