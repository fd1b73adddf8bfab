// The scene values of the shops and upgrade cards: from assets/scenes/shops.json
// the ingredient shop's pack limit, the cards' and rows' indexes and the
// layout; from the main scene's values the cards' maximum levels, which live
// with the records they limit. Read whole and checked when the main scene
// prepares, so a bad file stops the game before anything is written.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/DataFile.h"

namespace scenes {

struct MainSceneValues;

struct ShopValues {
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
  };
  struct TableRowLayout {
    platform::Rect icon, nama, money, price, buy, opened;
  };
  // A screen's frame on the canvas; its parts relative to the frame.
  struct Screen {
    platform::Rect frame, title, close;
  };

  int jumlahMaks = 0;
  Screen ingredientShop;
  platform::Rect subtitle, total, order;
  std::array<platform::Rect, 4> ingredientRows;
  IngredientRowLayout ingredientRow;

  Screen tableShop;
  std::array<TableRow, 4> tableRows;
  TableRowLayout tableRow;

  Screen upgrades;
  std::array<platform::Rect, 4> tabs;
  CardLayout card;
  std::array<Card, 4> ingredientCards;
  std::array<Card, 3> equipmentCards;
  Card cartCard, patienceCard, spawnCard;

  Screen noMoney;
  platform::Rect noMoneyBody;

  platform::Rect openIngredientShop, openTableShop, openUpgrades;
};

// Reads and checks `shops`; `main` supplies the maximum levels and the pack
// prices, with which the largest order must stay inside 32 bits. Throws
// DataError.
ShopValues ReadShopValues(const platform::DataNode& shops, const MainSceneValues& main);

}  // namespace scenes
