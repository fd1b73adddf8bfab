// What the three record cards (ingredient, equipment, cart) share: the next
// level's price, level × the record's hargaUpgradePerLevel, written into the
// record's hargaUpgrade each frame the card is shown; the name with the level;
// the two states; and the payment for one level. Each card names its labels,
// its bonus and how its record rises and is saved.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class KartuRekaman : public platform::Component {
 public:
  int levelMax = 0;
  platform::Button* upgradeButton = nullptr;
  platform::Text* deskripsi = nullptr;
  platform::GameObject* paneltidakckupUang = nullptr;
  platform::GameObject* uang = nullptr;
  // Optional: the lock on the money icon while the price is out of reach.
  platform::GameObject* gembok = nullptr;

 protected:
  // The record's fields that the card reads and writes.
  struct Rekaman {
    const std::string& nama;
    int level;
    int hargaUpgradePerLevel;
    int& hargaUpgrade;
  };
  // The card's labels; the ingredient card leaves its maximum label shown.
  struct Label {
    platform::Text* namaDanLevel;
    platform::Text* harga;
    platform::Text* maks;
    bool labelMaksIkutKeadaan = true;
  };

  void Segarkan(const Rekaman& rekaman, const Label& label);
  // Pays the price last shown; false (and the not-enough-money panel) when the
  // money does not cover it.
  bool Bayar(int hargaUpgrade);
  std::string FormatHarga(float hargaUpgrade) const;
};
