#include "scenes/MiniGameValues.h"

#include "platform/data/AssetsDir.h"
#include "scenes/UiFactory.h"

namespace scenes {

namespace {

using platform::DataNode;
using Label = MiniGameValues::Label;

// The duel deals six cards a side, one button and one back each.
constexpr int kKartuDuel = 6;

platform::Vec2 ReadPair(const DataNode& node, std::string_view path) {
  std::vector<DataNode> values = node.Array(path, 2);
  return {values[0].Float(), values[1].Float()};
}

Label ReadLabel(const DataNode& node, std::string_view path) {
  DataNode label = node.Child(path);
  Label out{ReadRect(label, "rect"), label.Float("fontSize")};
  if (out.fontSize <= 0.0f) throw label.Error("fontSize", "a font size above 0");
  return out;
}

MiniGameValues::Screen ReadScreen(const DataNode& node) {
  return {ReadRect(node, "frame"), ReadLabel(node, "title"), ReadRect(node, "close")};
}

int ReadPositive(const DataNode& node, std::string_view path) {
  int value = node.Int(path);
  if (value < 1) throw node.Error(path, "a whole number of 1 or more");
  return value;
}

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

void ReadMenu(const DataNode& node, MiniGameValues::Menu& menu) {
  menu.screen = ReadScreen(node);
  // The memory match and the duel, then room for the slot machine's row.
  std::vector<DataNode> rows = node.Array("rows");
  if (rows.size() < 2) throw node.Error("rows", "a row for each game, at least 2");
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
  for (const DataNode& face : faces) memory.faces.push_back(face.String());
  memory.back = node.String("backgroundSprite");
  memory.waktu = ReadReadout(node, "waktu");
  memory.skor = ReadReadout(node, "skor");
  memory.start = ReadStart(node, "startButton");
  memory.hadiah = ReadPrize(node, "panelHadiah");
}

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
  duel.start = {ReadLabel(start, "title"), ReadLabel(start, "body"),
                ReadStart(start, "startButton")};
  duel.akhir = ReadPrize(node, "panelMenangRonde");
}

}  // namespace

platform::Rect MiniGameValues::CardRow::At(int i) const {
  int column = i % columns;
  int line = i / columns;
  return {origin.x + column * (size.x + gap.x), origin.y + line * (size.y + gap.y), size.x, size.y};
}

MiniGameValues ReadMiniGameValues(const DataNode& node) {
  MiniGameValues values;
  values.hudButton = ReadRect(node, "hudButton");
  ReadMenu(node.Child("menu"), values.menu);
  ReadMemory(node.Child("memory"), values.memory);
  ReadDuel(node.Child("duel"), values.duel);
  return values;
}

MiniGameValues LoadMiniGameValues() {
  return ReadMiniGameValues(platform::LoadDataFile(platform::AssetsDir(), "scenes/minigames.json"));
}

}  // namespace scenes
