// What every upgrade card shows, decided anew each frame: its name with the
// level, and one of two states: below the maximum, the price, the money icon
// and the upgrade button; at it (or above, from an old save), "Level Max" and
// nothing to press.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/data/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace KartuUpgrade {

struct Tampilan {
  platform::Button* upgradeButton = nullptr;
  platform::Text* harga = nullptr;
  platform::Text* labelMaks = nullptr;
  platform::GameObject* uang = nullptr;
  // Whether the maximum label is shown only at the maximum; the ingredient card
  // leaves its visibility as the scene set it and changes only its text.
  bool labelMaksIkutKeadaan = true;
  // Optional: the lock over the money icon while the price is out of reach, so
  // that the state does not rest on the price's red alone.
  platform::GameObject* gembok = nullptr;
};

// `cukup`: whether the money covers the price; when not, the price is red and
// the button dimmed (still pressable).
// At the maximum the label reads the "Text" table's "levelmaks".
void Tampilkan(const Tampilan& kartu, bool diMaks, const std::string& teksHarga, bool cukup,
               const platform::Localization& lokalisasi);

// The price of the next level, level × hargaPerLevel, kept within 0 and the
// 32-bit maximum so that no level from an edited save pays the player.
int HargaLevel(int level, int hargaPerLevel);

// "<nama> Lv. <level>/<levelMax>".
std::string NamaDanLevel(const std::string& nama, int level, int levelMax);

}  // namespace KartuUpgrade
