// The scene values of the shops and upgrade cards: from assets/scenes/shops.json
// the ingredient shop's pack limit, the cards' and rows' indexes and the
// layout; from the main scene's values the cards' maximum levels, which live
// with the records they limit. Read whole and checked when the main scene
// prepares, so a bad file stops the game before anything is written.
#pragma once

#include <array>
#include <vector>

#include "Scripts/GameManager/MejaManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/Math.h"
#include "platform/data/DataFile.h"

namespace scenes {

struct MainSceneValues;

struct ShopValues {
  // Rows and cards, one per record of the kitchen, and the upgrade screen's pages
  // (ingredients, equipment, cart, customers).
  static constexpr std::size_t kIngredients = HargaMieAyam::kJumlahBahan;
  static constexpr std::size_t kEquipment = WaktuMakanPembeli::kJumlahPeralatan;
  static constexpr std::size_t kTables = MejaManager::kJumlahMeja;
  static constexpr std::size_t kPages = 4;

  struct Card {
    int index = 0;     // the record's position in its owner's list
    int levelMax = 0;  // from the main scene's values
    platform::Rect rect;
    // The store cards' price per level, from the main scene's values; the
    // record cards take theirs from the record.
    int hargaUpgradePerLevel = 0;
  };
  struct TableRow {
    int index = 0;
    platform::Rect rect;
  };
  // Rectangles of a card's parts, relative to the card.
  struct CardLayout {
    platform::Rect icon, name, description, money, price, max, button;
  };
  struct IngredientRowLayout {
    platform::Rect icon, lvl, money, price, minus, quantity, plus;
    // The stock against the cap, and the word shown once no further pack fits.
    platform::Rect stock, full;
  };
  struct TableRowLayout {
    platform::Rect icon, nama, money, price, buy, opened;
  };
  // A screen's frame on the canvas; its parts relative to the frame.
  struct Screen {
    platform::Rect frame, title, close;
  };

  // Font sizes in reference pixels.
  struct Fonts {
    float title, noMoneyTitle, noMoneyBody, subtitle, rowLevel, rowPrice, rowQuantity, total, order,
        tableName, tablePrice, tableOpened, cardName, cardDescription, cardPrice, cardMax, tab,
        noMoneyMissing;
  } fonts{};

  int jumlahMaks = 0;
  Screen ingredientShop;
  platform::Rect subtitle, total, order;
  std::array<platform::Rect, kIngredients> ingredientRows;
  IngredientRowLayout ingredientRow;

  Screen tableShop;
  std::array<TableRow, kTables> tableRows;
  TableRowLayout tableRow;

  Screen upgrades;
  std::array<platform::Rect, kPages> tabs;
  CardLayout card;
  std::array<Card, kIngredients> ingredientCards;
  std::array<Card, kEquipment> equipmentCards;
  Card cartCard, patienceCard, spawnCard;

  Screen noMoney;
  platform::Rect noMoneyBody;
  // The line that says how much money is missing.
  platform::Rect noMoneyMissing;

  platform::Rect openIngredientShop, openTableShop, openUpgrades;
};

// Reads and checks `shops`; `main` supplies the maximum levels and the pack
// prices, with which the largest order must stay inside 32 bits. Throws
// DataError.
ShopValues ReadShopValues(const platform::DataNode& shops, const MainSceneValues& main);

}  // namespace scenes
