// Builds the shops and upgrades of the main scene: the ingredient shop, the
// table shop and the tabbed upgrade screen (ingredients, equipment, cart,
// customers), each with its not-enough-money panel and close control, plus the
// HUD buttons that open them.
#pragma once

#include <array>

#include "platform/core/GameObject.h"
#include "scenes/ShopValues.h"
#include "scenes/UiFactory.h"

class BahanManager;
class HargaMieAyam;
class KesabaranPembeli;
class MejaManager;
class PanelUpgrade;
class SpawnPembeli;
class TokoBahan;
class TokoMeja;
class UpgradeBahan;
class UpgradeBarang;
class UpgradeGerobak;
class WaktuMakanPembeli;

namespace scenes {

// The street's components whose records the shops sell and upgrade.
struct StreetRefs {
  HargaMieAyam* hargaMieAyam = nullptr;            // four ingredients
  BahanManager* bahanManager = nullptr;            // at least one cart record
  WaktuMakanPembeli* waktuMakanPembeli = nullptr;  // three pieces of equipment
  MejaManager* mejaManager = nullptr;              // four tables
};

struct ShopParts {
  platform::GameObject* panelTokoBahan = nullptr;
  platform::GameObject* panelTokoMeja = nullptr;
  platform::GameObject* panelUpgrade = nullptr;
  TokoBahan* tokoBahan = nullptr;
  // In row order.
  std::array<TokoMeja*, ShopValues::kTables> tokoMeja{};
  PanelUpgrade* upgrade = nullptr;
  // In card order.
  std::array<UpgradeBahan*, ShopValues::kIngredients> upgradeBahan{};
  std::array<UpgradeBarang*, ShopValues::kEquipment> upgradeBarang{};
  UpgradeGerobak* upgradeGerobak = nullptr;
  KesabaranPembeli* kesabaranPembeli = nullptr;
  // For PembeliManager::spawnPembeli.
  SpawnPembeli* spawnPembeli = nullptr;
};

// Builds the screens under `canvas` (hidden) and their open buttons under
// `hud`. Call it while building, after the street's records exist; it reads
// them only once the scene starts.
ShopParts BuildShops(UiFactory& ui, platform::GameObject& canvas, platform::GameObject& hud,
                     const ShopValues& values, const StreetRefs& street);

}  // namespace scenes
