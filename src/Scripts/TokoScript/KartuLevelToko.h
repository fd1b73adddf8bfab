// What the patience and spawn-speed cards share: a level kept in the store
// under the card's key, starting at 1, shown with its price and bonus, and sold
// one level at a time for level × hargaUpgradePerLevel. Each card names its
// key, its words and its bonus.
#pragma once

#include <string>

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class KartuLevelToko : public platform::Component {
 public:
  platform::Text* hargaText = nullptr;
  platform::Text* namaLevel = nullptr;
  platform::Text* deskripsi = nullptr;
  platform::Text* levelMax = nullptr;
  platform::Button* upgradeButton = nullptr;
  platform::GameObject* paneltidakckupUang = nullptr;
  platform::GameObject* uang = nullptr;
  // Optional: the lock on the money icon while the price is out of reach.
  platform::GameObject* gembok = nullptr;
  int maxLevel = 0;
  // What each level costs: the next level's price is level × this.
  int hargaUpgradePerLevel = 0;

  // A level of 0 (a first start) is written as 1.
  void OnCreate() override;
  void Update() override;

  // Buys one level at the price last shown; saves the store whether it paid or not.
  void UpgradeJam();

 protected:
  explicit KartuLevelToko(keys::IntKey kunci, const char* entriNama)
      : kunci(kunci), entriNama(entriNama) {}

  // Sets the card's bonus from `level`.
  virtual void HitungBonus(int level) = 0;
  // The description of the bonus at `level` against the next level's, or at
  // the maximum (`diMaks`) of the bonus alone.
  virtual std::string TeksBonus(int level, bool diMaks) const = 0;

 private:
  void MuatData();
  std::string FormatHarga(int hargaUpgrade) const;

  keys::IntKey kunci;
  const char* entriNama;
  int hargaUpgrade = 0;
  int level = 0;
};
