/*
 * Turns the parsed main.json tree into a MainSceneValues and refuses values the game could not run
 * with. Read passes one struct through the kitchen, street, table, clock and layout readers in
 * turn, and each fills its own part of it. CheckStreet comes straight after ReadStreet because it
 * compares positions, sizes and speeds which that reader has just stored. A value that fails a
 * check here ends the reading with an exception from DataNode::Error, which is given the path at
 * fault and what was expected there.
 */
#include "scenes/MainSceneValues.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Scripts/GameManager/MejaManager.h"
#include "platform/data/DataFile.h"
#include "scenes/UiFactory.h"
#include "scenes/ValueReaders.h"

namespace scenes {

namespace {

using platform::DataNode;

// A take-away customer is removed 15 s after it appears; it must have reached
// the cart, and been served, well before that.
constexpr float kSecondsToCart = 10.0f;
// At level 8 the spawn interval 4 - 0.5 x level reaches zero.
constexpr int kHighestSpawnLevel = 7;
// The street's lists as the game is laid out: customers come from either end of
// the street, in three looks; each table seats two; visitors walk in from
// either end. More is allowed, fewer would leave a side, a look or a chair out.
constexpr std::size_t kSpawnPoints = 2;
constexpr std::size_t kCustomerLooks = 3;
constexpr std::size_t kSeatsPerTable = 2;
constexpr std::size_t kVisitorPaths = 2;

// The street is flat: z is fixed at 0 and not read from the file, which is why CheckStreet can
// measure a walk from x and y alone.
platform::Vec3 Point(const DataNode& node) {
  return {node.Float("x"), node.Float("y"), 0.0f};
}

// For sizes that stand alone in the file, such as a trigger or a bowl. Where a size comes with a
// position, ReadPlacement or ReadPicture is used instead.
platform::Vec2 Size(const DataNode& node, std::string_view path) {
  DataNode size = node.Child(path);
  return {Positive(size, "w"), Positive(size, "h")};
}

// How a picture is placed: at the object's centre, at an offset "x", "y" from
// it, or (a picture drawn beside its object) "dx", "dy" from it. Each picture
// states its own, so a deleted offset is refused rather than read as zero.
enum class Offset { None, Xy, Dxy };

// `placed` must match the keys the picture has in the file: Xy looks up "x" and "y", Dxy looks up
// "dx" and "dy". With None neither pair is looked up and the offset keeps its default, so an
// offset written for such a picture has no effect.
Picture ReadPicture(const DataNode& node, std::string_view path, Offset placed) {
  DataNode look = node.Child(path);
  platform::Vec2 offset;
  if (placed == Offset::Xy) offset = {look.Float("x"), look.Float("y")};
  if (placed == Offset::Dxy) offset = {look.Float("dx"), look.Float("dy")};
  return {look.String("sprite"), offset, {Positive(look, "w"), Positive(look, "h")}};
}

// The centre and the size sit side by side in one object. That object may hold more: "background"
// also carries the sprite, which ReadStreet fetches by its own path.
Placement ReadPlacement(const DataNode& node, std::string_view path) {
  DataNode box = node.Child(path);
  return {Point(box), {Positive(box, "w"), Positive(box, "h")}};
}

// An array of at least `count` elements.
std::vector<DataNode> AtLeastElements(const DataNode& node, std::string_view path,
                                      std::size_t count, const char* what) {
  std::vector<DataNode> elements = node.Array(path);
  // A longer list passes and is returned whole. For example, with a count of 2 a list of three
  // spawn points is accepted and all three are used, while a list of one is refused with "found
  // 1".
  if (elements.size() < count) {
    throw node.Error(path, "at least " + std::to_string(count) + " " + what + ", found " +
                               std::to_string(elements.size()));
  }
  return elements;
}

// Keeps the order of the file. The count is a minimum, so callers must go by the size of the
// result and not by the number they passed.
std::vector<platform::Vec3> Points(const DataNode& node, std::string_view path, std::size_t count) {
  std::vector<DataNode> points = AtLeastElements(node, path, count, "points");
  std::vector<platform::Vec3> out;
  for (const DataNode& point : points) out.push_back(Point(point));
  return out;
}

// Serves both the seats that stand alone and those of a table. Chair and bowl are two separate
// points, stored as read: the bowl is not added to the chair's position, and neither is added to
// the table's.
std::vector<SeatValues> ReadSeats(const DataNode& node, std::string_view path, std::size_t count) {
  std::vector<SeatValues> out;
  for (const DataNode& seat : AtLeastElements(node, path, count, "seats")) {
    out.push_back({Point(seat), {seat.Float("bowlX"), seat.Float("bowlY"), 0.0f}});
  }
  return out;
}

// Every level up to `levelMax` has a price inside 32 bits.
int PricePerLevel(const DataNode& node, int levelMax) {
  int perLevel = AtLeast(node, "hargaUpgradePerLevel", 0);
  // The product is formed in 64 bits because in 32 bits it could overflow before being compared.
  // With levelMax 5, a price of 500000000 per level gives 2500000000 and is refused; with levelMax
  // 4 it gives 2000000000 and passes.
  if (static_cast<std::int64_t>(perLevel) * levelMax > std::numeric_limits<std::int32_t>::max()) {
    throw node.Error("hargaUpgradePerLevel",
                     "a price per level that stays below 2147483648 up to level " +
                         std::to_string(levelMax) + ", found " + std::to_string(perLevel));
  }
  return perLevel;
}

// The entry of the record at position `i` of its list, as the component expects.
void CheckEntry(const DataNode& node, const char* expected) {
  // The order of the list matters, since records are matched to the component's table by index.
  // Two records swapped in the file are refused here instead of giving each the other's prices.
  if (node.String("entry") == expected) return;
  throw node.Error("entry", std::string("\"") + expected + "\" at this position, found \"" +
                                node.String("entry") + "\"");
}

// Fills listBahan and ingredientLevelMax side by side: index i means the same ingredient in both,
// and the one at place i of HargaMieAyam::kEntriBahan.
void ReadIngredients(const DataNode& kitchen, MainSceneValues& values) {
  // The loop below indexes the list up to kJumlahBahan without a test of its own, so the length
  // has to be settled by this call.
  std::vector<DataNode> list = kitchen.Array("bahan", HargaMieAyam::kJumlahBahan);
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    const DataNode& node = list[i];
    CheckEntry(node, HargaMieAyam::kEntriBahan[i]);
    Bahan bahan;
    bahan.namaBahan = node.String("entry");
    bahan.level = AtLeast(node, "level", 0);
    bahan.hargaTambahanPerLevel = AtLeast(node, "hargaTambahanPerLevel", 0);
    bahan.hargaMentah = AtLeast(node, "hargaMentah", 0);
    bahan.jumlahPerPembelian = AtLeast(node, "jumlahPerPembelian", 1);
    bahan.hargaDasar = AtLeast(node, "hargaDasar", 0);
    // The starting level is the lower bound, so an ingredient cannot begin above its own maximum.
    // This is why the level is read first.
    int levelMax = AtLeast(node, "levelMax", bahan.level);
    bahan.hargaUpgradePerLevel = PricePerLevel(node, levelMax);
    values.listBahan.push_back(bahan);
    values.ingredientLevelMax.push_back(levelMax);
  }
}

// The maximum equipment levels must leave the eating time above zero.
void ReadEquipment(const DataNode& kitchen, MainSceneValues& values) {
  values.waktuMakanDasar = Positive(kitchen, "waktuMakanDasar");
  std::vector<DataNode> list = kitchen.Array("peralatan", WaktuMakanPembeli::kJumlahPeralatan);
  // Holds the eating time with the equipment seen so far at its maximum level. With a base of 10 s
  // and two items that take off 0.5 s per level up to level 8, it goes 10, 6, 2 and passes; up to
  // level 10 it goes 10, 5, 0 and is refused.
  float fastest = values.waktuMakanDasar;
  for (int i = 0; i < WaktuMakanPembeli::kJumlahPeralatan; ++i) {
    const DataNode& node = list[i];
    CheckEntry(node, WaktuMakanPembeli::kEntriPeralatan[i]);
    Peralatan peralatan;
    peralatan.namaPeralatan = node.String("entry");
    peralatan.level = AtLeast(node, "level", 0);
    peralatan.waktuMakanDikurangiPerLevel = node.Float("waktuMakanDikurangiPerLevel");
    int levelMax = AtLeast(node, "levelMax", peralatan.level);
    peralatan.hargaUpgradePerLevel = PricePerLevel(node, levelMax);
    // Uses the maximum level, not the starting one, so the check covers the whole range of
    // upgrades before the game starts.
    fastest -= peralatan.waktuMakanDikurangiPerLevel * static_cast<float>(levelMax);
    values.listPeralatan.push_back(peralatan);
    values.equipmentLevelMax.push_back(levelMax);
  }
  // Written as a negated comparison so that a NaN, which compares false with everything, is
  // refused as well as zero and negative times.
  if (!(fastest > 0.0f)) {
    throw kitchen.Error("peralatan", "maximum levels that leave the eating time above 0, found " +
                                         std::to_string(fastest) + " s");
  }
}

void ReadKitchen(const DataNode& root, MainSceneValues& values) {
  DataNode kitchen = root.Child("kitchen");
  values.hargaDasarMieAyam = AtLeast(kitchen, "hargaDasarMieAyam", 0);
  ReadIngredients(kitchen, values);
  ReadEquipment(kitchen, values);
  DataNode gerobak = kitchen.Child("gerobak");
  // The cart starts at level 1 or higher, unlike ingredients and equipment, which may start at 0.
  // Its maximum is then bounded below by that starting level.
  values.gerobak.level = AtLeast(gerobak, "level", 1);
  values.gerobak.batasStokDitambahPerLevel = AtLeast(gerobak, "batasStokDitambahPerLevel", 0);
  values.cartLevelMax = AtLeast(gerobak, "levelMax", values.gerobak.level);
  values.gerobak.hargaUpgradePerLevel = PricePerLevel(gerobak, values.cartLevelMax);
}

// `highest` is the cap set by the formula the card feeds. The cap is tested before the price, so a
// level that is too high is reported as such and not as a price that is too large.
StoreCardValues ReadStoreCard(const DataNode& node, int highest) {
  StoreCardValues card;
  card.maxLevel = AtLeast(node, "maxLevel", 1);
  if (card.maxLevel > highest) {
    throw node.Error("maxLevel", "at most " + std::to_string(highest) + ", found " +
                                     std::to_string(card.maxLevel));
  }
  card.hargaUpgradePerLevel = PricePerLevel(node, card.maxLevel);
  return card;
}

// Stores the values without comparing them with each other; that is left to CheckStreet. Customers
// and the pictures they carry are read from the root, not from the "street" object.
void ReadStreet(const DataNode& root, MainSceneValues& values) {
  DataNode street = root.Child("street");
  values.backgroundSprite = street.String("background/sprite");
  values.background = ReadPlacement(street, "background");
  values.cart = ReadPlacement(street, "cart");
  values.buyPoint = ReadPlacement(street, "buyPoint");
  values.queueOrigin = Point(street.Child("queueOrigin"));
  values.jarakAntrian = Positive(street, "jarakAntrian");
  values.waktuSpawn = Positive(street, "waktuSpawn");
  values.spawnPoints = Points(street, "spawnPoints", kSpawnPoints);
  // At the cap of 7 the interval is 4 - 0.5 x 7 = 0.5 s, still above zero.
  values.spawnSpeed = ReadStoreCard(street.Child("spawnSpeed"), kHighestSpawnLevel);
  // No formula limits this level, so the cap is the largest int. The price check still holds the
  // price times the maximum level within 32 bits.
  values.patience = ReadStoreCard(street.Child("patience"), std::numeric_limits<int>::max());

  std::vector<DataNode> customers = AtLeastElements(root, "customers", kCustomerLooks, "customers");
  for (const DataNode& node : customers) {
    // The braces fill CustomerValues by position, so the order here must follow the order of its
    // fields. Speed and lamaNunggu are both floats, and swapping them would compile.
    values.customers.push_back({node.String("name"),
                                node.String("sprite"),
                                Positive(node, "speed"),
                                Positive(node, "lamaNunggu"),
                                {Positive(node, "w"), Positive(node, "h")}});
  }
  values.customerTrigger = Size(root, "customerTrigger");
  values.bungkusan = ReadPicture(root, "bungkusan", Offset::Xy);
  values.emotMarah = ReadPicture(root, "emotMarah", Offset::Xy);
  values.moneyPopup = ReadPicture(root, "moneyPopup", Offset::None);
  values.patienceBar = ReadPicture(root, "patienceBar", Offset::Xy);
}

// Every customer reaches the cart in time from every spawn point, and no queue
// slot touches the buying point (a queued customer touching it would buy again).
void CheckStreet(const DataNode& root, const MainSceneValues& values) {
  const Placement& buyPoint = values.buyPoint;
  for (std::size_t i = 0; i < values.customers.size(); ++i) {
    for (const platform::Vec3& spawn : values.spawnPoints) {
      platform::Vec3 way = buyPoint.position - spawn;
      // The straight-line distance divided by the speed. From a spawn point 12 units to the side
      // and 5 below, the way is 13 units: at speed 2 it takes 6.5 s and passes, at speed 1 it
      // takes 13 s and is refused. The speed was read through Positive, which keeps zero out of
      // the division.
      float seconds = std::sqrt(way.x * way.x + way.y * way.y) / values.customers[i].speed;
      if (seconds > kSecondsToCart) {
        throw root.Error("customers/" + std::to_string(i) + "/speed",
                         "a speed that reaches the cart within " +
                             std::to_string(static_cast<int>(kSecondsToCart)) +
                             " s from every spawn point, found " + std::to_string(seconds) + " s");
      }
    }
  }
  // The slots are taken to lie in one row at the origin's height, the rightmost one jarakAntrian
  // left of the origin, each as large as the customer trigger. With the origin at (0, 0), spacing
  // 1 and a 1 x 1 trigger, the queue's bottom is -0.5 and its right edge is -1 + 0.5 = -0.5.
  float queueBottom = values.queueOrigin.y - values.customerTrigger.y / 2.0f;
  float buyPointTop = buyPoint.position.y + buyPoint.size.y / 2.0f;
  float queueRight = values.queueOrigin.x - values.jarakAntrian + values.customerTrigger.x / 2.0f;
  float buyPointLeft = buyPoint.position.x - buyPoint.size.x / 2.0f;
  // One gap is enough: the queue lies wholly above the buying point or wholly to its left. Edges
  // that just meet are refused, and so is a queue placed below or to the right of the point.
  if (!(queueBottom > buyPointTop || queueRight < buyPointLeft)) {
    throw root.Error("street/queueOrigin", "a queue whose slots stay clear of the buying point");
  }
}

void ReadTables(const DataNode& root, MainSceneValues& values) {
  // At least one chair in play before any table is bought.
  values.seats = ReadSeats(root, "seats", 1);
  // The number of tables is tied to MejaManager::kJumlahMeja, while the seats of each table are
  // only bounded from below.
  std::vector<DataNode> tables = root.Array("tables", MejaManager::kJumlahMeja);
  for (const DataNode& node : tables) {
    values.tables.push_back({AtLeast(node, "nomorMeja", 1), AtLeast(node, "hargaMeja", 0),
                             Point(node), ReadSeats(node, "seats", kSeatsPerTable)});
  }
  values.tableSize = Size(root, "tableSize");
  values.chair = ReadPicture(root, "chair", Offset::Dxy);
  values.bowlSize = Size(root, "bowlSize");
  values.dirtyBowlSize = Size(root, "dirtyBowlSize");
  values.bowlTap = Size(root, "bowlTap");
  values.bowlHint = ReadPicture(root, "bowlHint", Offset::None);
}

void ReadClock(const DataNode& root, MainSceneValues& values) {
  DataNode clock = root.Child("clock");
  values.waktu = Positive(clock, "waktu");
  values.visitorSpawnPoints = Points(clock, "visitorSpawnPoints", kVisitorPaths);
}

// Filled by position, in the order PlateInsets declares its fields. The stock plates and the clock
// plate share this shape but have separate values.
MainSceneValues::Layout::PlateInsets ReadInsets(const DataNode& node) {
  return {node.Float("iconX"), node.Float("iconY"), node.Float("labelGap"),
          node.Float("labelRightMargin")};
}

void ReadLayout(const DataNode& root, MainSceneValues::Layout& layout) {
  DataNode ui = root.Child("ui");
  layout.stockInsets = ReadInsets(ui.Child("stock/insets"));
  layout.clockInsets = ReadInsets(ui.Child("clock/insets"));
  layout.clockColonWidth = Positive(ui, "clock/colonWidth");
  // One rect per ingredient, kept in file order. The empty path makes ReadRect read the array
  // element itself and not a child of it.
  for (const DataNode& rect : ui.Array("stock/rects", HargaMieAyam::kJumlahBahan)) {
    layout.stock.push_back(ReadRect(rect, ""));
  }
  layout.stockFont = Positive(ui, "stock/fontSize");
  layout.peringatan = ReadRect(ui, "peringatan/rect");
  layout.peringatanFont = Positive(ui, "peringatan/fontSize");
  layout.peringatanColor = ReadColor(ui, "peringatan/color");
  layout.clock = ReadRect(ui, "clock/rect");
  layout.clockFont = Positive(ui, "clock/fontSize");
  layout.starterPack = ReadRect(ui, "starterPack/rect");
  layout.starterPackFont = Positive(ui, "starterPack/fontSize");
  layout.tapArea = ReadRect(ui, "tapArea");
  layout.tapRipple = ReadRect(ui, "tapRipple");
  layout.dayChangeFrame = ReadRect(ui, "panelGantiHari/frame");
  layout.dayChangeTitle = ReadRect(ui, "panelGantiHari/title");
  layout.dayChangeFont = Positive(ui, "panelGantiHari/fontSize");
  layout.dayChangeButton = ReadRect(ui, "panelGantiHari/button");
  layout.dayNumber = ReadRect(ui, "panelGantiHari/dayNumber");
  layout.dayNumberFont = Positive(ui, "panelGantiHari/dayNumberFontSize");
  layout.summaryLine = ReadRect(ui, "panelGantiHari/summary/rect");
  layout.summaryLineHeight = Positive(ui, "panelGantiHari/summary/lineHeight");
  layout.summaryFont = Positive(ui, "panelGantiHari/summary/fontSize");
  layout.closedSign = ReadRect(ui, "papanTutup/rect");
  layout.closedSignFont = Positive(ui, "papanTutup/fontSize");
  layout.moneyPopupText = ReadRect(ui, "uangPopUpText/rect");
  layout.moneyPopupFont = Positive(ui, "uangPopUpText/fontSize");
  layout.moneyPopupColor = ReadColor(ui, "uangPopUpText/color");
  layout.peringatanHabisFont = Positive(ui, "peringatanHabis/fontSize");
  layout.peringatanHabisColor = ReadColor(ui, "peringatanHabis/color");
  layout.shopButtonRing = ReadRect(ui, "denyutTokoBahan");
  layout.saveNoticeFrame = ReadRect(ui, "saveNotice/frame");
  layout.saveNoticeLabel = ReadRect(ui, "saveNotice/label");
  layout.saveNoticeFont = Positive(ui, "saveNotice/fontSize");
  layout.saveNoticeHint = ReadRect(ui, "saveNotice/hint");
  layout.saveNoticeHintFont = Positive(ui, "saveNotice/hintFontSize");
}

}  // namespace

// Works on a local struct, so when a reader throws, the caller receives nothing and never a
// half-filled set. The readers append to lists, which therefore have to start out empty, as they
// do here.
MainSceneValues MainSceneValues::Read(const DataNode& root) {
  MainSceneValues values;
  ReadKitchen(root, values);
  ReadStreet(root, values);
  CheckStreet(root, values);
  ReadTables(root, values);
  ReadClock(root, values);
  ReadLayout(root, values.layout);
  return values;
}

}  // namespace scenes
