// The names of the shops' controls, which scripts and the balance bots press:
// built here once so that the shop builder and everything that presses its
// controls cannot drift apart.
#pragma once

#include <array>
#include <string>

#include "Scripts/GameManager/MejaManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/WaktuMakanPembeli.h"

namespace scenes::ShopNames {

// The HUD buttons that open the three screens, and the screens.
inline constexpr const char* kOpenIngredientShop = "bukaTokoBahan";
inline constexpr const char* kOpenTableShop = "bukaTokoMeja";
inline constexpr const char* kOpenUpgrades = "bukaUpgrade";
inline constexpr const char* kIngredientShop = "panelTokoBahan";
inline constexpr const char* kTableShop = "panelTokoMeja";
inline constexpr const char* kUpgrades = "panelUpgrade";
// Every screen's close control, a child of the screen.
inline constexpr const char* kClose = "Tutup";
inline constexpr const char* kOrder = "Order";

// An ingredient's row: "Tambah" and "Kurang" with this suffix, in list order.
inline constexpr std::array<const char*, HargaMieAyam::kJumlahBahan> kIngredientSuffixes{
    "Mie", "Bumbu", "Ayam", "Sawi"};

// The upgrade screen's pages, in tab order.
enum Page { kIngredientPage, kEquipmentPage, kCartPage, kCustomerPage, kPageCount };

// Cards by the record's position in its owner's list, and what their button is called.
inline constexpr std::array<const char*, HargaMieAyam::kJumlahBahan> kIngredientCards{
    "kartuMie", "kartuBumbu", "kartuAyam", "kartuSawi"};
inline constexpr std::array<const char*, WaktuMakanPembeli::kJumlahPeralatan> kEquipmentCards{
    "kartuMeja", "kartuBangku", "kartuAlatMakan"};
inline constexpr const char* kCartCard = "kartuGerobak";
inline constexpr const char* kPatienceCard = "kartuKesabaran";
inline constexpr const char* kSpawnCard = "kartuJampasir";
inline constexpr const char* kIngredientUpgrade = "Upgrade";
inline constexpr const char* kEquipmentUpgrade = "UpgradePeralatan";
inline constexpr const char* kCartUpgrade = "UpgradeGrobak";
inline constexpr const char* kStoreCardUpgrade = "UpgradeJam";

inline std::string PlusButton(int ingredient) {
  return std::string("Tambah") + kIngredientSuffixes[ingredient];
}
inline std::string MinusButton(int ingredient) {
  return std::string("Kurang") + kIngredientSuffixes[ingredient];
}
// The buy button of the table numbered `nomorMeja` (1 to MejaManager::kJumlahMeja).
inline std::string BuyTableButton(int nomorMeja) {
  return "BeliMeja" + std::to_string(nomorMeja);
}
inline std::string PageTab(int page) {
  return "ShowContent[" + std::to_string(page) + "]";
}
// "panelTokoBahan/Tutup" and the like.
inline std::string CloseOf(const char* screen) {
  return std::string(screen) + "/" + kClose;
}
// "kartuMie/Upgrade" and the like.
inline std::string ButtonOf(const char* card, const char* button) {
  return std::string(card) + "/" + button;
}

}  // namespace scenes::ShopNames
