/*
 * Turns the data files of the quests and the album into one QuestValues and stops at the first bad
 * value with an error naming its place. LoadQuestValues opens the files and hands them to
 * ReadQuestValues, which fills a fresh struct in steps: records, card order, quest panel, album,
 * then the HUD rectangles. A step that finds a broken rule throws, so the caller gets a complete
 * struct or none. ItemRect later works out an album button's place from the stored grid and relies
 * on the column count checked here.
 */
#include "scenes/QuestValues.h"

#include <string>

#include "Scripts/Others/SaveSchema.h"
#include "platform/data/AssetsDir.h"
#include "scenes/UiFactory.h"

namespace scenes {

namespace {

using platform::DataNode;

const char* const kLocales[] = {"en", "id"};
// A page of the quest panel shows five cards; the album holds nine items.
constexpr std::size_t kKartuPerHalaman = 5;
constexpr std::size_t kItemAlbum = 9;

// The tracker's checks address positions 0 to 17 directly.
void CheckRecordCount(const DataNode& quests, std::size_t count) {
  // Records beyond the positions the tracker addresses are accepted; only a shortfall is an error.
  if (count >= QuestPlayer::kJumlahQuest) return;
  throw quests.Error("quest", "at least " + std::to_string(QuestPlayer::kJumlahQuest) +
                                  " quest records, found " + std::to_string(count));
}

void CheckEntry(const DataNode& record, const char* field, const std::string& key,
                const DataNode& questTable) {
  // Both languages must hold the entry: a key found under "en" but missing under "id" passes the
  // first round and throws in the second.
  for (const char* locale : kLocales) {
    std::string path = key + "/" + locale;
    // The key becomes part of a path, so "a/b" would be looked up as "a/b/en", one level deeper
    // than an entry lies. Such a key and an empty one are turned away before Has is asked.
    if (!key.empty() && key.find('/') == std::string::npos && questTable.Has(path)) continue;
    throw record.Error(field, "an entry of the \"Quest\" table (" + questTable.File() +
                                  ") in en and id, found \"" + key + "\"");
  }
}

std::vector<Quest> ReadRecords(const DataNode& quests, const DataNode& questTable) {
  std::vector<DataNode> nodes = quests.Array("quest");
  CheckRecordCount(quests, nodes.size());
  std::vector<Quest> records;
  for (const DataNode& node : nodes) {
    Quest quest;
    quest.keyName = node.String("keyName");
    quest.deskripsiKey = node.String("deskripsiKey");
    quest.target = node.Int("target");
    CheckEntry(node, "keyName", quest.keyName, questTable);
    CheckEntry(node, "deskripsiKey", quest.deskripsiKey, questTable);
    records.push_back(std::move(quest));
  }
  return records;
}

// One card per quest position, each position once.
std::vector<int> ReadCards(const DataNode& list) {
  std::vector<DataNode> nodes = list.Array({}, QuestPlayer::kJumlahQuest);
  std::vector<int> levels;
  std::vector<bool> seen(QuestPlayer::kJumlahQuest, false);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    int level = nodes[i].Int();
    // The range tests come first so that seen[level] is not read outside the vector. In a list as
    // long as the number of positions, no repeats also means no gaps. For 0, 3, 3 the third entry
    // finds seen[3] set, and the error names place 2.
    if (level < 0 || level >= QuestPlayer::kJumlahQuest || seen[level]) {
      throw list.Error(std::to_string(i), "each quest position from 0 to " +
                                              std::to_string(QuestPlayer::kJumlahQuest - 1) +
                                              " once, found " + std::to_string(level));
    }
    seen[level] = true;
    levels.push_back(level);
  }
  return levels;
}

QuestValues::Screen ReadScreen(const DataNode& node) {
  return {ReadRect(node, "frame"), ReadRect(node, "title"), ReadRect(node, "close")};
}

platform::Vec2 ReadPair(const DataNode& node, std::string_view path) {
  std::vector<DataNode> values = node.Array(path, 2);
  return {values[0].Float(), values[1].Float()};
}

void ReadQuestPanel(const DataNode& node, QuestValues& values) {
  values.questPanel = ReadScreen(node);
  std::vector<DataNode> slots = node.Array("slots", kKartuPerHalaman);
  // Appends, so `values` must arrive with empty lists; ReadAlbum fills `items` and `itemNames` in
  // the same way.
  for (const DataNode& slot : slots) values.slots.push_back(ReadRect(slot, {}));
  DataNode card = node.Child("card");
  values.card = {ReadRect(card, "name"), ReadRect(card, "description"), ReadRect(card, "claim"),
                 ReadRect(card, "reward"), ReadRect(card, "progress")};
  values.previous = ReadRect(node, "previous");
  values.page = ReadRect(node, "page");
  values.next = ReadRect(node, "next");
  values.allDone = ReadRect(node, "allDone");
}

void ReadAlbum(const DataNode& node, QuestValues& values) {
  values.album = ReadScreen(node);
  for (const DataNode& item : node.Array("items", kItemAlbum)) {
    values.items.push_back({item.String("sprite"), item.String("name"), item.String("line")});
  }
  // A store key of the album for each item.
  const std::vector<DataNode> names = node.Array("itemNames", kItemAlbum);
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string name = names[i].String();
    if (!keys::KoleksiNamed(name)) {
      throw node.Error(
          "itemNames/" + std::to_string(i),
          "an album key of the save (such as \"KoleksiMangkok\"), found \"" + name + "\"");
    }
    values.itemNames.push_back(std::move(name));
  }
  values.gridOrigin = ReadPair(node, "grid/origin");
  values.gridCell = ReadPair(node, "grid/cell");
  values.gridColumns = node.Int("grid/columns");
  // ItemRect divides by this number, so zero must not get through.
  if (values.gridColumns < 1) throw node.Error("grid/columns", "a whole number of 1 or more");
  DataNode item = node.Child("item");
  values.item = {ReadRect(item, "button"), ReadRect(item, "picture"), ReadRect(item, "name"),
                 ReadRect(item, "source")};
  DataNode detail = node.Child("detail");
  values.detail = {ReadRect(detail, "frame"), ReadRect(detail, "picture"), ReadRect(detail, "name"),
                   ReadRect(detail, "line"), ReadRect(detail, "close")};
}

}  // namespace

platform::Rect QuestValues::ItemRect(int i) const {
  // Cells fill row by row. With 3 columns, item 7 is in column 7 % 3 = 1 and row 7 / 3 = 2; an
  // origin of (10, 20) and cells of 100 by 120 put its corner at (110, 260), to which the button's
  // own offset is added.
  float x = gridOrigin.x + static_cast<float>(i % gridColumns) * gridCell.x;
  float y = gridOrigin.y + static_cast<float>(i / gridColumns) * gridCell.y;
  return {x + item.button.x, y + item.button.y, item.button.width, item.button.height};
}

QuestValues ReadQuestValues(const DataNode& quests, const DataNode& panels, const DataNode& hud,
                            const DataNode& questTable) {
  QuestValues values;
  values.records = ReadRecords(quests, questTable);
  values.levelQuest = ReadCards(panels.Child("cards"));
  ReadQuestPanel(panels.Child("questPanel"), values);
  ReadAlbum(panels.Child("album"), values);
  values.questButton = ReadRect(hud, "questButtons/quest");
  values.albumButton = ReadRect(hud, "questButtons/album");
  values.marker = ReadRect(hud, "questButtons/marker");
  return values;
}

QuestValues LoadQuestValues(const DataNode& hud) {
  const auto folder = platform::AssetsDir();
  // C++ does not fix the order in which these arguments are evaluated, so with several bad files
  // any of them may be the one reported.
  return ReadQuestValues(platform::LoadDataFile(folder, "scenes/quests.json"),
                         platform::LoadDataFile(folder, "scenes/questpanels.json"), hud,
                         platform::LoadDataFile(folder, "text/Quest.json"));
}

}  // namespace scenes
