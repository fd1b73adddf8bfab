// The upgrade card of one ingredient: a level raises the selling price of every
// bowl by the ingredient's per-level bonus for each unit the recipe takes.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class HargaMieAyam;
struct Bahan;

class UpgradeBahan : public platform::Component {
 public:
  HargaMieAyam* hargaMieAyam = nullptr;
  int indexBahan = 0;
  int levelMax = 0;
  platform::Button* upgradeButton = nullptr;
  platform::Text* namaBahandanLevel = nullptr;
  platform::Text* hargaUpgradeBahan = nullptr;
  platform::Text* deskripsi = nullptr;
  platform::Text* LevelMax = nullptr;
  platform::GameObject* paneltidakckupUang = nullptr;
  platform::GameObject* uang = nullptr;

  void OnCreate() override;
  void Update() override;

  // Pays the price last shown, raises the level and saves every ingredient's level.
  void Upgrade();

 private:
  std::string FormatHarga(float hargaUpgrade) const;

  Bahan* bahan = nullptr;
};
