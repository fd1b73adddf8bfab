/*
 * Turns raw fuzzer bytes into the input of four parts of the game: the JSON data readers, the text
 * tables, the script parser and the save store. Inputs that need a file on disk are written to a
 * scratch folder emptied for each run, while the data readers take their text from memory. Other
 * documents a reader needs come from the shipped assets, loaded once and kept, so a run depends on
 * its bytes and not on the input before it. FuzzTargets lists the entry points by name for the
 * callers.
 */
#include "support/FuzzEntries.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string_view>

#include "platform/ads/SimulatedAdService.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/Localization.h"
#include "platform/runner/Script.h"
#include "platform/save/Store.h"
#include "scenes/AdsValues.h"
#include "scenes/AudioObjects.h"
#include "scenes/HudValues.h"
#include "scenes/LoadingValues.h"
#include "scenes/MainSceneValues.h"
#include "scenes/MiniGameValues.h"
#include "scenes/QuestValues.h"
#include "scenes/ShopValues.h"
#include "scenes/VisitorValues.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;
using platform::DataNode;

std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

DataNode Shipped(const char* file) {
  return platform::LoadDataFile(platform::AssetsDir(), file);
}

// The shipped files are read once; only the fuzzed one changes.
const DataNode& ShippedOnce(const char* file) {
  // References into a std::map stay valid as entries are added, which matters because one reader
  // call takes several of them at once.
  static std::map<std::string, DataNode> loaded;
  auto found = loaded.find(file);
  if (found == loaded.end()) found = loaded.emplace(file, Shipped(file)).first;
  return found->second;
}

// Kept parsed because the shop and visitor readers both take the main scene's values beside their
// own file.
const scenes::MainSceneValues& ShippedMain() {
  static const scenes::MainSceneValues main =
      scenes::MainSceneValues::Read(ShippedOnce("scenes/main.json"));
  return main;
}

using Reader = std::function<void(const DataNode&)>;

// The position in this list is part of the input format: the first byte modulo the count picks the
// entry. With 12 readers, byte 13 picks index 1, the shop reader. Inserting, removing or
// reordering entries sends kept inputs to a different reader.
const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      [](const DataNode& n) { scenes::MainSceneValues::Read(n); },
      [](const DataNode& n) { scenes::ReadShopValues(n, ShippedMain()); },
      [](const DataNode& n) { scenes::ReadHudValues(n); },
      [](const DataNode& n) { scenes::ReadMiniGameValues(n); },
      [](const DataNode& n) {
        // ReadQuestValues takes four documents. This entry and the next three each put the fuzzed
        // one in a different place and shipped files in the rest, so damage in one document is met
        // with the others intact.
        scenes::ReadQuestValues(n, ShippedOnce("scenes/questpanels.json"),
                                ShippedOnce("scenes/hud.json"), ShippedOnce("text/Quest.json"));
      },
      [](const DataNode& n) {
        scenes::ReadQuestValues(ShippedOnce("scenes/quests.json"), n,
                                ShippedOnce("scenes/hud.json"), ShippedOnce("text/Quest.json"));
      },
      [](const DataNode& n) {
        scenes::ReadQuestValues(ShippedOnce("scenes/quests.json"),
                                ShippedOnce("scenes/questpanels.json"), n,
                                ShippedOnce("text/Quest.json"));
      },
      [](const DataNode& n) {
        scenes::ReadQuestValues(ShippedOnce("scenes/quests.json"),
                                ShippedOnce("scenes/questpanels.json"),
                                ShippedOnce("scenes/hud.json"), n);
      },
      [](const DataNode& n) { scenes::ReadLoadingValues(n); },
      [](const DataNode& n) { scenes::ReadAudioValues(n); },
      [](const DataNode& n) {
        scenes::ReadVisitorValues(n, ShippedOnce("scenes/main.json"), ShippedMain());
      },
      [](const DataNode& n) {
        scenes::ReadAdsValues(n);
        // Reached when the ads reader accepted the document; both work on the same node, this one
        // on its "service" child.
        platform::ReadSimulatedAdSettings(n.Child("service"));
      },
  };
  return readers;
}

// A folder of the fuzzer's own, made once and emptied for each input.
const fs::path& Scratch() {
  // mkdtemp writes the chosen name over the X's, so it needs a writable string. Each process gets
  // a folder of its own and parallel runs do not overwrite each other's files. If it fails, the
  // pattern itself serves as the name and EmptyScratch creates it.
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "noodlecart-fuzz-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    return fs::path(made ? made : pattern);
  }();
  return folder;
}

fs::path EmptyScratch(const char* sub) {
  fs::path folder = Scratch() / sub;
  // An absent folder is no error here. Clearing matters for the save target above all: a -wal left
  // by the previous input would be read together with the new save.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  // Binary mode keeps the bytes exactly as given, and the stream closes on return, before any
  // loader opens the file.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void FuzzDataValues(const std::uint8_t* data, std::size_t size) {
  // There is no first byte to pick a reader with. A single byte is enough: it runs the reader's
  // document through the parser as empty text.
  if (size == 0) return;
  const Reader& read = Readers()[data[0] % Readers().size()];
  try {
    read(platform::ParseDataText(Text(data + 1, size - 1), "scenes/fuzzed.json"));
  } catch (const platform::DataError& error) {
    (void)error.Message();
  }
}

void FuzzTextTables(const std::uint8_t* data, std::size_t size) {
  fs::path folder = EmptyScratch("text");
  WriteFile(folder / "Fuzzed.json", Text(data, size));
  platform::Localization localization;
  try {
    localization.Load(folder);
  } catch (const platform::DataError& error) {
    (void)error.Message();
    return;
  }
  // Tables that load are also read back, each key under locales 0 and 1, since a bad entry may go
  // unnoticed until it is looked up.
  for (const std::string& table : localization.TableNames()) {
    for (const std::string& key : localization.Keys(table)) {
      for (int locale = 0; locale < 2; ++locale) {
        localization.SelectLocale(locale);
        (void)localization.Get(table, key);
      }
    }
  }
}

void FuzzScript(const std::uint8_t* data, std::size_t size) {
  platform::Script script;
  std::string error;
  // A refusal is a normal outcome, so the result and the error text are dropped.
  platform::Script::Parse(std::string(Text(data, size)), script, error);
}

void FuzzSaveOpen(const std::uint8_t* data, std::size_t size) {
  fs::path folder = EmptyScratch("save");
  fs::path save = folder / "save.db";
  WriteFile(save, Text(data, size));
  std::string notice;
  std::unique_ptr<platform::Store> store = platform::Store::Open(save, notice);
  // Refusing the file is acceptable. A store that did open must also survive a read and a write,
  // and it closes on return, before the next input empties the folder.
  if (!store) return;
  (void)store->Entries();
  store->SetInt("Uang", 5);
  store->Save();
  store->Flush();
}

// Each name doubles as the folder of the kept inputs, so a renamed target needs its folder renamed
// too.
const std::vector<FuzzTarget>& FuzzTargets() {
  static const std::vector<FuzzTarget> targets = {
      {"data_values", FuzzDataValues},
      {"text_tables", FuzzTextTables},
      {"script", FuzzScript},
      {"save_open", FuzzSaveOpen},
  };
  return targets;
}

}  // namespace testsupport
