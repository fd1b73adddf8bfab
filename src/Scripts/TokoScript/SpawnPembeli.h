// The spawn-speed card (an hourglass): its level lives in the store under
// "LevelSpawn", which the spawner reads to bring customers half a second
// sooner per level.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SpawnPembeli : public platform::Component {
 public:
  static constexpr const char* kKunci = "LevelSpawn";

  platform::Text* hargaText = nullptr;
  platform::Text* namaLevel = nullptr;
  platform::Text* deskripsi = nullptr;
  platform::Text* levelMax = nullptr;
  platform::Button* upgradeButton = nullptr;
  platform::GameObject* paneltidakckupUang = nullptr;
  platform::GameObject* uang = nullptr;
  int maxLevel = 0;
  // What each level costs: the next level's price is level × this.
  int hargaUpgradePerLevel = 0;
  // Seconds the current level takes off the time between two customers.
  float kecepatanDitambahkan = 0.0f;

  // A level of 0 (a first start) is written as 1.
  void OnCreate() override;
  void Update() override;

  // Buys one level at the price last shown; saves the store whether it paid or not.
  void UpgradeJam();

 private:
  void MuatData();
  std::string FormatHarga(int hargaUpgrade) const;

  int hargaUpgrade = 0;
  int level = 0;
};
