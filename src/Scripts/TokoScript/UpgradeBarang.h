// The upgrade card of one piece of equipment: a level shortens every meal by
// the equipment's per-level reduction.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class WaktuMakanPembeli;
struct Peralatan;

class UpgradeBarang : public platform::Component {
 public:
  WaktuMakanPembeli* waktuMakanPembeli = nullptr;
  int indexPeralatan = 0;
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

  // Pays the price last shown, raises the level and saves every equipment level.
  void UpgradePeralatan();

 private:
  std::string FormatHarga(float hargaUpgrade) const;

  Peralatan* peralatan = nullptr;
};
