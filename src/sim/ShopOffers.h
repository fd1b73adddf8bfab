// What the balance bots can buy and what they have bought, read from the
// game's own values, prices and control names: every table not yet bought and
// every upgrade below its maximum, each with its price and the presses that
// buy it, and the levels a day's report shows.
#pragma once

#include <string>
#include <vector>

#include "platform/save/Store.h"
#include "scenes/MainSceneValues.h"
#include "sim/Simulator.h"

namespace sim {

struct Offer {
  SpendKind kind;
  long long price;
  std::vector<std::string> presses;
};

class ShopOffers {
 public:
  explicit ShopOffers(const scenes::MainSceneValues& values) : values(values) {}

  std::vector<Offer> Offers(const platform::Store& store) const;
  // Purchases still to be made before everything is bought.
  int PurchasesLeft(const platform::Store& store) const;
  int TablesBought(const platform::Store& store) const;
  // "ingredients/equipment/cart/patience/spawn", as "1,1,1,1/1,1,1/1/1/1".
  std::string Levels(const platform::Store& store) const;
  // The same shape with every maximum level.
  std::string MaximumLevels() const;

 private:
  // One upgrade: its level and maximum, its price per level and its presses.
  struct Upgrade {
    SpendKind kind;
    int level;
    int levelMax;
    int hargaUpgradePerLevel;
    std::vector<std::string> presses;
  };
  std::vector<Upgrade> Upgrades(const platform::Store& store) const;
  bool TableBought(const platform::Store& store, const scenes::TableValues& table) const;

  const scenes::MainSceneValues& values;
};

}  // namespace sim
