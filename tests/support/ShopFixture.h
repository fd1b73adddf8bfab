// The shops on a small kitchen built in code from values of its own (Kitchen()
// below: levels 0, the cart at 1, base eating time 30 s), four hidden tables,
// and the shop screens laid out by the shipped shops.json, with the shipped
// text tables in English. Tests set the store first, then Start(), and work
// the screens through the hit test, as a player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/GameManager/MejaManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "scenes/MainSceneValues.h"
#include "scenes/ShopBuilder.h"
#include "support/TestWorld.h"

namespace testing_support {

class ShopFixture {
 public:
  // Pack prices 1000, 500, 2000, 800 (+100, 50, 200, 80 per level), bowl price
  // +500, 300, 500, 300 per unit and level, maximum level 10; equipment -2, -1.5,
  // -1 s per level, maximum 5; cart +40 per level from level 1, maximum 8;
  // patience maximum 8, spawn speed 7; tables at 40000, 200000, 600000, 1500000.
  static scenes::MainSceneValues Kitchen();

  void Start();

  // Presses the first shown UI element whose path ends in `name` at its centre,
  // over two frames; fails the test when none is shown.
  void Press(std::string_view name);
  // The first object so named that is shown, or null.
  platform::GameObject* Shown(std::string_view name);
  // The text of the first shown label so named ("<hidden>" when none is shown).
  std::string TextOf(std::string_view name);
  bool Interactable(std::string_view name);

  TestWorld world;
  HargaMieAyam* harga = nullptr;
  WaktuMakanPembeli* waktuMakan = nullptr;
  BahanManager* bahan = nullptr;
  MejaManager* meja = nullptr;
  scenes::MainSceneValues kitchen = Kitchen();
  scenes::ShopValues values;
  scenes::ShopParts shops;
};

// The shipped shops.json.
platform::DataNode ShippedShopValues();

}  // namespace testing_support
