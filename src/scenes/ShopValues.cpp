/*
 * Turns the shops' data node into one ShopValues and throws as soon as a value breaks a rule.
 * ReadShopValues hands the same values object to a reader for each screen, and each reader fills
 * its own fields. The card readers join two sources: positions and rectangles from the shops'
 * data, maximum levels from MainSceneValues. The order limit is checked last, because it needs the
 * ingredient cards and the pack limit already filled in.
 */
#include "scenes/ShopValues.h"

#include <cstdint>
#include <limits>
#include <string>

#include "scenes/MainSceneValues.h"
#include "scenes/UiFactory.h"
#include "scenes/ValueReaders.h"

namespace scenes {

namespace {

using platform::DataNode;

// The cards of one kind, or the table rows, must name every record once.
void CheckIndexes(const DataNode& list, const std::vector<int>& indexes) {
  // There are as many flags as indexes, so in-range values without a repeat must cover every
  // record. With four entries 0, 2, 1, 2 the last one fails because seen[2] is already set, and
  // that repeat is also why 3 is absent.
  std::vector<bool> seen(indexes.size(), false);
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    int index = indexes[i];
    // The range tests must stay in front of seen[index]: short-circuiting keeps a negative or too
    // large index from reaching the vector.
    bool valid = index >= 0 && index < static_cast<int>(indexes.size()) && !seen[index];
    if (!valid) {
      // The path starts with the entry's place in the list, so a repeat at the fourth entry is
      // reported at "3/index".
      throw list.Error(std::to_string(i) + "/index", "each record's position from 0 to " +
                                                         std::to_string(indexes.size() - 1) +
                                                         " once, found " + std::to_string(index));
    }
    seen[index] = true;
  }
}

// Cards in page order, each naming its record; the maximum is that record's.
template <std::size_t N>
std::array<ShopValues::Card, N> ReadCards(const DataNode& list, const std::vector<int>& levelMax) {
  std::array<ShopValues::Card, N> cards;
  std::vector<int> indexes;
  // The empty path reads the list node itself as the array, and the loop below relies on getting N
  // nodes back.
  std::vector<DataNode> nodes = list.Array({}, N);
  for (std::size_t i = 0; i < N; ++i) {
    cards[i].index = nodes[i].Int("index");
    cards[i].rect = ReadRect(nodes[i], "rect");
    indexes.push_back(cards[i].index);
  }
  // This has to come before the lookup of the maximum levels: only now is each card.index known to
  // lie between 0 and N - 1. levelMax must still hold an entry for every one of the N records.
  CheckIndexes(list, indexes);
  for (ShopValues::Card& card : cards) card.levelMax = levelMax[card.index];
  return cards;
}

// For a card that stands alone on its record: no index is read and position 0 is used. The price
// per level starts at 0, and the caller sets it for the store cards.
ShopValues::Card ReadCard(const DataNode& node, int levelMax) {
  return {0, levelMax, ReadRect(node, "rect"), 0};
}

ShopValues::Screen ReadScreen(const DataNode& node) {
  // The list is positional, so its order must match the members of Screen. Swapping two rectangles
  // would compile and only misplace the parts.
  return {ReadRect(node, "frame"), ReadRect(node, "title"), ReadRect(node, "close")};
}

void ReadIngredientShop(const DataNode& node, ShopValues& values) {
  values.ingredientShop = ReadScreen(node);
  values.jumlahMaks = node.Int("jumlahMaks");
  // Without this bound a zero or negative limit would pull the largest order's total down and slip
  // under its upper limit unnoticed.
  if (values.jumlahMaks < 1) throw node.Error("jumlahMaks", "a whole number of 1 or more");
  values.subtitle = ReadRect(node, "subtitle");
  values.total = ReadRect(node, "total");
  values.order = ReadRect(node, "order");
  std::vector<DataNode> rows = node.Array("rows", ShopValues::kIngredients);
  // Each row is itself the array of four numbers, hence the empty path.
  for (std::size_t i = 0; i < rows.size(); ++i) values.ingredientRows[i] = ReadRect(rows[i], {});
  DataNode row = node.Child("row");
  values.ingredientRow = {ReadRect(row, "icon"),  ReadRect(row, "lvl"),   ReadRect(row, "money"),
                          ReadRect(row, "price"), ReadRect(row, "minus"), ReadRect(row, "quantity"),
                          ReadRect(row, "plus"),  ReadRect(row, "stock"), ReadRect(row, "full")};
}

void ReadTableShop(const DataNode& node, ShopValues& values) {
  values.tableShop = ReadScreen(node);
  std::vector<DataNode> rows = node.Array("rows", ShopValues::kTables);
  std::vector<int> indexes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The array keeps the order of the data while index names the table, so rows can be rearranged
    // without touching the records.
    values.tableRows[i] = {rows[i].Int("index"), ReadRect(rows[i], "rect")};
    indexes.push_back(values.tableRows[i].index);
  }
  // The list node is fetched again so that an error points into "rows" and not at the whole table
  // shop.
  CheckIndexes(node.Child("rows"), indexes);
  DataNode row = node.Child("row");
  values.tableRow = {ReadRect(row, "icon"),  ReadRect(row, "nama"), ReadRect(row, "money"),
                     ReadRect(row, "price"), ReadRect(row, "buy"),  ReadRect(row, "opened")};
}

void ReadUpgrades(const DataNode& node, const MainSceneValues& main, ShopValues& values) {
  values.upgrades = ReadScreen(node);
  std::vector<DataNode> tabs = node.Array("tabs", ShopValues::kPages);
  for (std::size_t i = 0; i < tabs.size(); ++i) values.tabs[i] = ReadRect(tabs[i], {});
  DataNode card = node.Child("card");
  // Positional as well: the keys follow the declaration order of CardLayout.
  values.card = {ReadRect(card, "icon"),  ReadRect(card, "name"),  ReadRect(card, "description"),
                 ReadRect(card, "money"), ReadRect(card, "price"), ReadRect(card, "max"),
                 ReadRect(card, "button")};
  values.ingredientCards =
      ReadCards<ShopValues::kIngredients>(node.Child("ingredientCards"), main.ingredientLevelMax);
  values.equipmentCards =
      ReadCards<ShopValues::kEquipment>(node.Child("equipmentCards"), main.equipmentLevelMax);
  values.cartCard = ReadCard(node.Child("cartCard"), main.cartLevelMax);
  values.patienceCard = ReadCard(node.Child("patienceCard"), main.patience.maxLevel);
  // Must follow the ReadCard line above, which assigns a whole new Card and would reset the price
  // to 0.
  values.patienceCard.hargaUpgradePerLevel = main.patience.hargaUpgradePerLevel;
  values.spawnCard = ReadCard(node.Child("spawnCard"), main.spawnSpeed.maxLevel);
  values.spawnCard.hargaUpgradePerLevel = main.spawnSpeed.hargaUpgradePerLevel;
}

// The largest order: every ingredient at its maximum level, jumlahMaks packs of each.
void CheckLargestOrder(const DataNode& shops, const ShopValues& values,
                       const MainSceneValues& main) {
  // Summed in 64 bits so that a total beyond the 32-bit limit can be measured and reported instead
  // of overflowing during the check.
  std::int64_t total = 0;
  for (const ShopValues::Card& card : values.ingredientCards) {
    // The lookup goes through card.index, so each maximum level meets its own record even when the
    // cards are arranged differently from the list.
    const Bahan& bahan = main.listBahan[card.index];
    // The cast widens the multiplication before it happens. With a hargaDasar of 1000, a
    // hargaMentah of 500, a maximum level of 10 and 20 packs, one ingredient adds (1000 + 10 *
    // 500) * 20 = 120000.
    std::int64_t hargaPaket =
        bahan.hargaDasar + static_cast<std::int64_t>(card.levelMax) * bahan.hargaMentah;
    total += hargaPaket * values.jumlahMaks;
  }
  // A total of exactly 2147483647 still passes; one more throws.
  if (total <= std::numeric_limits<std::int32_t>::max()) return;
  throw shops.Error("ingredientShop/jumlahMaks",
                    "a pack limit whose largest order stays below 2147483648 (it reaches " +
                        std::to_string(total) + ")");
}

ShopValues::Fonts ReadFonts(const DataNode& node) {
  auto font = [&node](const char* key) { return Positive(node, key); };
  // All members are floats, so a key out of step with the declaration order of Fonts would compile
  // and give a text the wrong size. noMoneyMissing comes last in both.
  return {font("title"),    font("noMoneyTitle"),    font("noMoneyBody"), font("subtitle"),
          font("rowLevel"), font("rowPrice"),        font("rowQuantity"), font("total"),
          font("order"),    font("tableName"),       font("tablePrice"),  font("tableOpened"),
          font("cardName"), font("cardDescription"), font("cardPrice"),   font("cardMax"),
          font("tab"),      font("noMoneyMissing")};
}

}  // namespace

ShopValues ReadShopValues(const DataNode& shops, const MainSceneValues& main) {
  ShopValues values;
  values.fonts = ReadFonts(shops.Child("fonts"));
  ReadIngredientShop(shops.Child("ingredientShop"), values);
  ReadTableShop(shops.Child("tableShop"), values);
  ReadUpgrades(shops.Child("upgrades"), main, values);
  DataNode noMoney = shops.Child("noMoney");
  values.noMoney = ReadScreen(noMoney);
  values.noMoneyBody = ReadRect(noMoney, "body");
  values.noMoneyMissing = ReadRect(noMoney, "missing");
  values.openIngredientShop = ReadRect(shops, "hudButtons/ingredientShop");
  values.openTableShop = ReadRect(shops, "hudButtons/tableShop");
  values.openUpgrades = ReadRect(shops, "hudButtons/upgrades");
  CheckLargestOrder(shops, values, main);
  return values;
}

}  // namespace scenes
