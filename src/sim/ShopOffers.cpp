/*
 * Reads the save against the game's values to tell what is bought, what can still be bought and at
 * what price. Upgrades is the common source: Offers, PurchasesLeft and Levels all walk its list,
 * and tables are handled beside it through TableBought. Nothing is cached, so each call shows the
 * save as it is then, and a caller has to ask again after a purchase. The presses in an offer are
 * control names for the bot to press in order.
 */
#include "sim/ShopOffers.h"

#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "Scripts/TokoScript/KartuUpgrade.h"
#include "Scripts/TokoScript/KesabaranPembeli.h"
#include "Scripts/TokoScript/SpawnPembeli.h"
#include "scenes/ShopNames.h"

namespace sim {

namespace {

namespace names = scenes::ShopNames;

// The presses that buy one level of a card of the upgrade screen.
std::vector<std::string> UpgradePresses(int page, const char* card, const char* button) {
  // Opens the screen, picks the tab, buys and closes again, so each purchase starts from and
  // returns to the shop.
  return {names::kOpenUpgrades, names::PageTab(page), names::ButtonOf(card, button),
          names::CloseOf(names::kUpgrades)};
}

// A store card's level: a first start writes 0 as 1.
int CardLevel(const platform::Store& store, keys::IntKey key) {
  return key.Get(store, 1);
}

}  // namespace

bool ShopOffers::TableBought(const platform::Store& store, const scenes::TableValues& table) const {
  return keys::Meja(table.nomorMeja).Get(store) != 0;
}

// The order is ingredients, equipment, cart, patience, spawn. LevelText places its slashes by
// position and MaximumLevels builds the same order by hand, so a new upgrade has to be added in
// all three.
std::vector<ShopOffers::Upgrade> ShopOffers::Upgrades(const platform::Store& store) const {
  std::vector<Upgrade> upgrades;
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    const Bahan& bahan = values.listBahan[i];
    upgrades.push_back({kSpendIngredients, keys::LevelBahan(i).Get(store, bahan.level),
                        values.ingredientLevelMax[i], bahan.hargaUpgradePerLevel,
                        UpgradePresses(names::kIngredientPage, names::kIngredientCards[i],
                                       names::kIngredientUpgrade)});
  }
  for (int i = 0; i < WaktuMakanPembeli::kJumlahPeralatan; ++i) {
    const Peralatan& alat = values.listPeralatan[i];
    upgrades.push_back({kSpendEquipment, keys::LevelPeralatan(i).Get(store, alat.level),
                        values.equipmentLevelMax[i], alat.hargaUpgradePerLevel,
                        UpgradePresses(names::kEquipmentPage, names::kEquipmentCards[i],
                                       names::kEquipmentUpgrade)});
  }
  upgrades.push_back({kSpendCart, keys::LevelGerobak.Get(store, values.gerobak.level),
                      values.cartLevelMax, values.gerobak.hargaUpgradePerLevel,
                      UpgradePresses(names::kCartPage, names::kCartCard, names::kCartUpgrade)});
  // Patience and spawn speed share a page and a button name; only the card's name tells their
  // presses apart.
  upgrades.push_back(
      {kSpendPatience, CardLevel(store, KesabaranPembeli::kKunci), values.patience.maxLevel,
       values.patience.hargaUpgradePerLevel,
       UpgradePresses(names::kCustomerPage, names::kPatienceCard, names::kStoreCardUpgrade)});
  upgrades.push_back(
      {kSpendSpawn, CardLevel(store, SpawnPembeli::kKunci), values.spawnSpeed.maxLevel,
       values.spawnSpeed.hargaUpgradePerLevel,
       UpgradePresses(names::kCustomerPage, names::kSpawnCard, names::kStoreCardUpgrade)});
  return upgrades;
}

// Tables come before upgrades. SimBot::BuyCheapest replaces its choice only for a strictly lower
// price, so at equal prices the earlier offer wins and this order matters.
std::vector<Offer> ShopOffers::Offers(const platform::Store& store) const {
  std::vector<Offer> offers;
  for (const scenes::TableValues& table : values.tables) {
    if (TableBought(store, table)) continue;
    offers.push_back({kSpendTables,
                      table.hargaMeja,
                      {names::kOpenTableShop, names::BuyTableButton(table.nomorMeja),
                       names::CloseOf(names::kTableShop)}});
  }
  // The list is a temporary of this call, so the presses can be moved out of it instead of copied.
  for (Upgrade& upgrade : Upgrades(store)) {
    if (upgrade.level >= upgrade.levelMax) continue;
    // The price is worked out from the present level, so it holds for the next level only.
    offers.push_back({upgrade.kind,
                      KartuUpgrade::HargaLevel(upgrade.level, upgrade.hargaUpgradePerLevel),
                      std::move(upgrade.presses)});
  }
  return offers;
}

// Each missing level counts as one purchase: two tables not bought and one upgrade at level 3 of 5
// make 2 + 2 = 4. SimBot::BuyCheapest uses the sum as the limit of its rounds.
int ShopOffers::PurchasesLeft(const platform::Store& store) const {
  int left = static_cast<int>(values.tables.size()) - TablesBought(store);
  for (const Upgrade& upgrade : Upgrades(store)) {
    // Without this test a level above its maximum would lower the sum.
    if (upgrade.level < upgrade.levelMax) left += upgrade.levelMax - upgrade.level;
  }
  return left;
}

int ShopOffers::TablesBought(const platform::Store& store) const {
  int bought = 0;
  // A bought table adds 1, since true converts to 1.
  for (const scenes::TableValues& table : values.tables) bought += TableBought(store, table);
  return bought;
}

namespace {

// "a,b,c,d/e,f,g/h/i/j" from the levels in upgrade order.
std::string LevelText(const std::vector<int>& levels) {
  std::string text;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // A slash follows the last ingredient, the last piece of equipment and each single upgrade
    // after that. With four ingredients and three pieces of equipment those are index 3 and every
    // index from 6 on; the last level gets no separator.
    const bool groupEnds =
        i + 1 == HargaMieAyam::kJumlahBahan ||
        i + 1 >= HargaMieAyam::kJumlahBahan + WaktuMakanPembeli::kJumlahPeralatan;
    text += std::to_string(levels[i]);
    if (i + 1 < levels.size()) text += groupEnds ? "/" : ",";
  }
  return text;
}

}  // namespace

std::string ShopOffers::Levels(const platform::Store& store) const {
  std::vector<int> levels;
  for (const Upgrade& upgrade : Upgrades(store)) levels.push_back(upgrade.level);
  return LevelText(levels);
}

// Needs no save, as the maxima come from the game's values alone. The milestone for every upgrade
// compares such a text with a day's levels for equality, so both must go through LevelText in the
// same order. The two lists of maxima must also be as long as the counts LevelText uses, or the
// slashes would fall in the wrong places.
std::string ShopOffers::MaximumLevels() const {
  std::vector<int> levels(values.ingredientLevelMax.begin(), values.ingredientLevelMax.end());
  levels.insert(levels.end(), values.equipmentLevelMax.begin(), values.equipmentLevelMax.end());
  levels.insert(levels.end(),
                {values.cartLevelMax, values.patience.maxLevel, values.spawnSpeed.maxLevel});
  return LevelText(levels);
}

}  // namespace sim
