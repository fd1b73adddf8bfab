/*
 * Turns the mini-game layout file into one MiniGameValues. LoadMiniGameValues opens the file and
 * ReadMiniGameValues hands each section to its own reader, which fills its part of the result
 * through a reference. Those readers are put together from small ones for a label, a card row, a
 * readout, a prize panel and a start button. A value that breaks a rule throws an error naming its
 * place in the file, so the caller gets a complete result or none. Lists that are matched by
 * position keep the file's order.
 */
#include "scenes/MiniGameValues.h"

#include <cmath>
#include <set>

#include "Scripts/MiniGames/SlotMachine.h"
#include "platform/data/AssetsDir.h"
#include "scenes/UiFactory.h"

namespace scenes {

namespace {

using platform::DataNode;
using Label = MiniGameValues::Label;

// The duel deals six cards a side, one button and one back each.
constexpr int kKartuDuel = 6;
// The slot machine's money, ingredients, jackpot and album item, then two
// pictures that pay nothing: a position is what a picture pays, so one left out
// would move every prize after it.
constexpr std::size_t kGambarSlot = 6;
// One album picture for each of the three collection items listed at
// MiniGameValues::Slot::koleksiSprite, in that order.
constexpr std::size_t kKoleksiSlot = 3;
// Three reels, all showing one picture to win.
constexpr std::size_t kGulunganSlot = 3;

// The first number becomes x and the second y. Both are indexed directly, which is why the array
// is asked for with a length of 2.
platform::Vec2 ReadPair(const DataNode& node, std::string_view path) {
  std::vector<DataNode> values = node.Array(path, 2);
  return {values[0].Float(), values[1].Float()};
}

// The error is raised on the label's own node, so it points at the font size inside that label and
// not at the section around it.
Label ReadLabel(const DataNode& node, std::string_view path) {
  DataNode label = node.Child(path);
  Label out{ReadRect(label, "rect"), label.Float("fontSize")};
  if (out.fontSize <= 0.0f) throw label.Error("fontSize", "a font size above 0");
  return out;
}

MiniGameValues::Screen ReadScreen(const DataNode& node) {
  return {ReadRect(node, "frame"), ReadLabel(node, "title"), ReadRect(node, "close")};
}

float ReadFontSize(const DataNode& node, std::string_view path) {
  float size = node.Float(path);
  if (size <= 0.0f) throw node.Error(path, "a font size above 0");
  return size;
}

// Refuses 0 as well as negative numbers. CardRow::At divides by the columns read through here, so
// a 0 there would be an integer division by zero.
int ReadPositive(const DataNode& node, std::string_view path) {
  int value = node.Int(path);
  if (value < 1) throw node.Error(path, "a whole number of 1 or more");
  return value;
}

// The values are given by position and must follow the order in which CardRow declares its fields:
// origin, size, gap, columns, count. Origin, size and gap share one type, so swapping two of them
// would still compile.
MiniGameValues::CardRow ReadCards(const DataNode& node, std::string_view path) {
  DataNode cards = node.Child(path);
  MiniGameValues::CardRow row{ReadPair(cards, "origin"), ReadPair(cards, "size"),
                              ReadPair(cards, "gap"), ReadPositive(cards, "columns"),
                              ReadPositive(cards, "count")};
  return row;
}

MiniGameValues::Readout ReadReadout(const DataNode& node, std::string_view path) {
  DataNode readout = node.Child(path);
  return {ReadRect(readout, "rect"), ReadLabel(readout, "caption"), ReadLabel(readout, "value")};
}

MiniGameValues::Prize ReadPrize(const DataNode& node, std::string_view path) {
  DataNode prize = node.Child(path);
  return {ReadRect(prize, "frame"), ReadLabel(prize, "title"), ReadRect(prize, "coin"),
          ReadLabel(prize, "amount"), ReadRect(prize, "close")};
}

MiniGameValues::StartButton ReadStart(const DataNode& node, std::string_view path) {
  DataNode start = node.Child(path);
  return {ReadRect(start, "rect"), ReadLabel(start, "caption"), ReadRect(start, "coin"),
          ReadLabel(start, "price")};
}

// `rows` gives each game's place in the menu, while `row` describes the icon, name, coin and price
// once for all rows. Further rows than the three needed are accepted and kept.
void ReadMenu(const DataNode& node, MiniGameValues::Menu& menu) {
  menu.screen = ReadScreen(node);
  // The memory match, the duel and the slot machine.
  std::vector<DataNode> rows = node.Array("rows");
  if (rows.size() < 3) throw node.Error("rows", "a row for each game, at least 3");
  // The empty path reads the rectangle from the array element itself, not from a child of it.
  for (const DataNode& row : rows) menu.rows.push_back(ReadRect(row, {}));
  DataNode row = node.Child("row");
  menu.icon = ReadRect(row, "icon");
  menu.name = ReadLabel(row, "name");
  menu.coin = ReadRect(row, "coin");
  menu.price = ReadLabel(row, "price");
}

void ReadMemory(const DataNode& node, MiniGameValues::Memory& memory) {
  memory.screen = ReadScreen(node);
  memory.timeLimit = ReadPositive(node, "timeLimit");
  memory.cards = ReadCards(node, "cards");
  // Cards are dealt in pairs, so an odd count would leave one without a partner. With 12 cards the
  // check below asks for at least 6 faces; 13 cards are refused here.
  if (memory.cards.count % 2 != 0) {
    throw node.Error("cards/count",
                     "an even number of cards, found " + std::to_string(memory.cards.count));
  }
  std::vector<DataNode> faces = node.Array("images");
  if (static_cast<int>(faces.size()) < memory.cards.count / 2) {
    throw node.Error("images", "a face for each pair, at least " +
                                   std::to_string(memory.cards.count / 2) + ", found " +
                                   std::to_string(faces.size()));
  }
  // All faces are kept, even when there are more than the pairs need.
  for (const DataNode& face : faces) memory.faces.push_back(face.String());
  memory.back = node.String("backgroundSprite");
  memory.waktu = ReadReadout(node, "waktu");
  memory.skor = ReadReadout(node, "skor");
  memory.start = ReadStart(node, "startButton");
  memory.hadiah = ReadPrize(node, "panelHadiah");
}

// Reads a card row like any other and then holds it to the size of a duel hand. The error path is
// put together from `path`, so it tells the opponent's row from the player's.
MiniGameValues::CardRow ReadSixCards(const DataNode& node, std::string_view path) {
  MiniGameValues::CardRow row = ReadCards(node, path);
  if (row.count != kKartuDuel) {
    throw node.Error(std::string(path) + "/count",
                     "6, a card for each of the hand, found " + std::to_string(row.count));
  }
  return row;
}

void ReadDuel(const DataNode& node, MiniGameValues::Duel& duel) {
  duel.screen = ReadScreen(node);
  duel.back = node.String("backgroundSprite");
  duel.gunting = node.String("guntingSprite");
  duel.batu = node.String("batuSprite");
  duel.kertas = node.String("kertasSprite");
  duel.lawan = ReadSixCards(node, "kartuAIIconArray");
  duel.pemain = ReadSixCards(node, "tombolKartuPlayer");
  duel.dipilih = ReadRect(node, "kartuPlayerDipilih");
  duel.kartuAI = ReadRect(node, "kartuAIIcon");
  duel.versus = ReadLabel(node, "versus");
  duel.skorPlayer = ReadReadout(node, "textSkorPlayer");
  duel.skorAI = ReadReadout(node, "textSkorAI");
  duel.rondePanel = ReadRect(node, "rondePanel");
  duel.rondeText = ReadLabel(node, "rondeText");
  duel.resultRondePanel = ReadRect(node, "resultRondePanel");
  duel.textResultRonde = ReadLabel(node, "textResultRonde");
  duel.siap = ReadRect(node, "tombolSiap/rect");
  duel.siapFontSize = node.Float("tombolSiap/fontSize");
  DataNode start = node.Child("panelStart");
  // Filled by position: title, body and button, as Duel::Start declares them.
  duel.start = {ReadLabel(start, "title"), ReadLabel(start, "body"),
                ReadStart(start, "startButton")};
  duel.akhir = ReadPrize(node, "panelMenangRonde");
}

// Keeps the pictures in file order, because the position decides the prize. A repeated name is
// refused: the same picture at two positions would stand for two different prizes.
void ReadGambar(const DataNode& node, MiniGameValues::Slot& slot) {
  std::vector<DataNode> gambar = node.Array("gambar", kGambarSlot);
  std::set<std::string> seen;
  for (std::size_t i = 0; i < gambar.size(); ++i) {
    std::string name = gambar[i].String();
    // insert reports false in `second` when the name is already in the set, so the error names the
    // later of the two positions.
    if (!seen.insert(name).second) {
      throw node.Error("gambar/" + std::to_string(i),
                       "a picture not listed before, found \"" + name + "\" again");
    }
    slot.gambar.push_back(name);
  }
}

void ReadPeluang(const DataNode& node, MiniGameValues::Slot& slot) {
  // A weight for each picture.
  std::vector<DataNode> peluang = node.Array("peluang", kGambarSlot);
  float total = 0.0f;
  for (std::size_t i = 0; i < peluang.size(); ++i) {
    float weight = peluang[i].Float();
    // The finite check is needed beside the comparison, since NaN is not below 0 and would pass
    // it. A weight of 0 is allowed and adds nothing to the total.
    if (!std::isfinite(weight) || weight < 0.0f) {
      throw node.Error("peluang/" + std::to_string(i), "a weight of 0 or more");
    }
    total += weight;
    slot.peluang.push_back(weight);
  }
  // Weights that are all 0 end here with a total of 0. Finite weights can still overflow to
  // infinity when added, so the total is checked again.
  if (!(total > 0.0f) || !std::isfinite(total)) {
    throw node.Error("peluang", "weights that add up to more than 0");
  }
}

void ReadAutoSpin(const DataNode& node, MiniGameValues::Slot::Auto& out) {
  out.plate = ReadRect(node, "plate");
  out.title = ReadLabel(node, "title");
  out.autoSpinText = ReadLabel(node, "autoSpinText");
  out.KurangAutoSpin10 = ReadRect(node, "KurangAutoSpin10");
  out.KurangAutoSpin5 = ReadRect(node, "KurangAutoSpin5");
  out.TambahAutoSpin5 = ReadRect(node, "TambahAutoSpin5");
  out.TambahAutoSpin10 = ReadRect(node, "TambahAutoSpin10");
  out.stepFontSize = ReadFontSize(node, "stepFontSize");
  out.autoSpinDibeliText = ReadLabel(node, "autoSpinDibeliText");
  out.autoSpinButton = ReadRect(node, "autoSpinButton");
  out.lanjutkanSpin = ReadRect(node, "lanjutkanSpin");
  out.buttonFontSize = ReadFontSize(node, "buttonFontSize");
  out.hint = ReadLabel(node, "hint");
}

void ReadSlot(const DataNode& node, MiniGameValues::Slot& slot) {
  slot.screen = ReadScreen(node);
  ReadGambar(node, slot);
  ReadPeluang(node, slot);
  for (const DataNode& sprite : node.Array("koleksiSprite", kKoleksiSlot)) {
    slot.koleksiSprite.push_back(sprite.String());
  }
  slot.spinDuration = node.Float("spinDuration");
  // Written as a negated comparison so that NaN is refused too; `<= 0` would let it through.
  if (!(slot.spinDuration > 0.0f) || !std::isfinite(slot.spinDuration)) {
    throw node.Error("spinDuration", "a number of seconds above 0");
  }
  slot.jumlahSpinDibeli = node.Int("jumlahSpinDibeli");
  // Both ends are allowed, so a batch may start at 0. The upper limit is the slot machine's own
  // constant, which keeps the file and the game to one bound.
  if (slot.jumlahSpinDibeli < 0 || slot.jumlahSpinDibeli > SlotMachine::kBatasSpinDibeli) {
    throw node.Error("jumlahSpinDibeli",
                     "a batch size from 0 to " + std::to_string(SlotMachine::kBatasSpinDibeli));
  }
  slot.machine = ReadRect(node, "machine");
  std::vector<DataNode> reels = node.Array("slots", kGulunganSlot);
  for (const DataNode& reel : reels) slot.slots.push_back(ReadRect(reel, {}));
  slot.reelInset = node.Float("reelInset");
  slot.spinButton = ReadStart(node, "spinButton");
  ReadAutoSpin(node.Child("autoSpin"), slot.autoSpin);
  DataNode hadiah = node.Child("panelHadiah");
  slot.panelHadiah = {ReadRect(hadiah, "frame"), ReadRect(hadiah, "hadiahImage"),
                      ReadLabel(hadiah, "textHadiah")};
}

}  // namespace

platform::Rect MiniGameValues::CardRow::At(int i) const {
  int column = i % columns;
  int line = i / columns;
  return {origin.x + column * (size.x + gap.x), origin.y + line * (size.y + gap.y), size.x, size.y};
}

// Works on a local value, so an error in a later section throws away what the earlier ones had
// filled in.
MiniGameValues ReadMiniGameValues(const DataNode& node) {
  MiniGameValues values;
  values.hudButton = ReadRect(node, "hudButton");
  ReadMenu(node.Child("menu"), values.menu);
  ReadMemory(node.Child("memory"), values.memory);
  ReadDuel(node.Child("duel"), values.duel);
  ReadSlot(node.Child("slot"), values.slot);
  return values;
}

// Reads the file again on each call; nothing is cached here.
MiniGameValues LoadMiniGameValues() {
  return ReadMiniGameValues(platform::LoadDataFile(platform::AssetsDir(), "scenes/minigames.json"));
}

}  // namespace scenes
