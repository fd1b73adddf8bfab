// Every scene-values file is read whole and checked before the save is opened:
// deleting any key, or giving any value the wrong kind, stops the load with one
// message naming the file and the place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdService.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "scenes/AdsValues.h"
#include "scenes/AudioObjects.h"
#include "scenes/HudValues.h"
#include "scenes/LoadingValues.h"
#include "scenes/MainSceneValues.h"
#include "scenes/MiniGameValues.h"
#include "scenes/QuestValues.h"
#include "scenes/ShopValues.h"
#include "scenes/VisitorValues.h"

namespace {

using Json = nlohmann::ordered_json;

struct ValuesFile {
  const char* file;  // under assets/
  std::function<void(const platform::DataNode&)> read;
  // Keys that may be left out, as JSON pointers, each with its reason.
  std::set<std::string> optional;
};

platform::DataNode Shipped(const char* file) {
  return platform::LoadDataFile(platform::AssetsDir(), file);
}

// The quest values come from three scene files and the "Quest" table; each
// file is checked with the shipped others.
void ReadQuests(const platform::DataNode* quests, const platform::DataNode* panels,
                const platform::DataNode* hud) {
  scenes::ReadQuestValues(quests ? *quests : Shipped("scenes/quests.json"),
                          panels ? *panels : Shipped("scenes/questpanels.json"),
                          hud ? *hud : Shipped("scenes/hud.json"), Shipped("text/Quest.json"));
}

scenes::MainSceneValues ShippedMain() {
  return scenes::MainSceneValues::Read(
      platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json"));
}

std::vector<ValuesFile> Files() {
  return {
      {"scenes/main.json",
       [](const platform::DataNode& node) { scenes::MainSceneValues::Read(node); },
       {}},
      {"scenes/shops.json",
       [](const platform::DataNode& node) { scenes::ReadShopValues(node, ShippedMain()); },
       {}},
      {"scenes/hud.json",
       [](const platform::DataNode& node) {
         scenes::ReadHudValues(node);
         ReadQuests(nullptr, nullptr, &node);
       },
       {}},
      {"scenes/minigames.json",
       [](const platform::DataNode& node) { scenes::ReadMiniGameValues(node); },
       {}},
      {"scenes/quests.json",
       [](const platform::DataNode& node) { ReadQuests(&node, nullptr, nullptr); },
       {}},
      {"scenes/questpanels.json",
       [](const platform::DataNode& node) { ReadQuests(nullptr, &node, nullptr); },
       {}},
      {"scenes/loading.json",
       [](const platform::DataNode& node) { scenes::ReadLoadingValues(node); },
       {}},
      {"scenes/audio.json",
       [](const platform::DataNode& node) { scenes::ReadAudioValues(node); },
       {}},
      {"scenes/visitors.json",
       [](const platform::DataNode& node) {
         platform::DataNode main =
             platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json");
         scenes::ReadVisitorValues(node, main, scenes::MainSceneValues::Read(main));
       },
       {}},
      // The component's values for the scene, the simulated service's for main.
      {"scenes/ads.json",
       [](const platform::DataNode& node) {
         scenes::ReadAdsValues(node);
         platform::ReadSimulatedAdSettings(node.Child("service"));
       },
       {}},
  };
}

// Files that no scene reads yet; a reader joins the table above with them.
const std::set<std::string> kNotReadYet = {};

// Every member of every object, at any depth, as a JSON pointer.
void Members(const Json& value, const std::string& at, std::vector<std::string>& out) {
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      out.push_back(at + "/" + key);
      Members(member, at + "/" + key, out);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      Members(value[i], at + "/" + std::to_string(i), out);
    }
  }
}

// Every array, at any depth, as a JSON pointer.
void Arrays(const Json& value, const std::string& at, std::vector<std::string>& out) {
  if (value.is_array()) out.push_back(at);
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) Arrays(member, at + "/" + key, out);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      Arrays(value[i], at + "/" + std::to_string(i), out);
    }
  }
}

// A value of another kind than `value`.
Json Broken(const Json& value) {
  if (value.is_string()) return 7;
  return "seven";
}

// The message of the load of `text`, or "" when it was accepted.
std::string LoadMessage(const ValuesFile& file, const Json& text) {
  try {
    file.read(platform::ParseDataText(text.dump(2), file.file));
  } catch (const platform::DataError& error) {
    return error.Message();
  }
  return "";
}

TEST(SceneValues, EveryFileOfTheScenesFolderIsCheckedAtLoad) {
  std::set<std::string> checked = kNotReadYet;
  for (const ValuesFile& file : Files()) checked.insert(file.file);
  for (const auto& entry : std::filesystem::directory_iterator(platform::AssetsDir() / "scenes")) {
    std::string name = "scenes/" + entry.path().filename().string();
    EXPECT_TRUE(checked.count(name)) << name << " has no reader in this table";
  }
}

TEST(SceneValues, EachDeletedOrBrokenKeyStopsTheLoadNamingItsPlace) {
  for (const ValuesFile& file : Files()) {
    SCOPED_TRACE(file.file);
    std::ifstream in(platform::AssetsDir() / file.file);
    const Json shipped = Json::parse(in);
    ASSERT_EQ(LoadMessage(file, shipped), "");
    std::vector<std::string> members;
    Members(shipped, "", members);
    for (const std::string& pointer : members) {
      Json::json_pointer place(pointer);
      Json deleted = shipped;
      deleted[place.parent_pointer()].erase(place.back());
      Json broken = shipped;
      broken[place] = Broken(shipped[place]);
      std::string prefix = std::string(file.file) + ": at ";
      if (!file.optional.count(pointer)) {
        EXPECT_THAT(LoadMessage(file, deleted), testing::StartsWith(prefix + pointer))
            << "deleted " << pointer;
      }
      EXPECT_THAT(LoadMessage(file, broken), testing::StartsWith(prefix + pointer))
          << "broke " << pointer;
    }
  }
}

}  // namespace

namespace {

// A list one element short would quietly move what follows it (a slot picture
// paying what the next one should) or leave out a page, a seat or a path.
TEST(SceneValues, EachShortenedArrayStopsTheLoadNamingIt) {
  for (const ValuesFile& file : Files()) {
    SCOPED_TRACE(file.file);
    std::ifstream in(platform::AssetsDir() / file.file);
    const Json shipped = Json::parse(in);
    std::vector<std::string> arrays;
    Arrays(shipped, "", arrays);
    for (const std::string& pointer : arrays) {
      Json::json_pointer place(pointer);
      Json shorter = shipped;
      shorter[place].erase(shorter[place].size() - 1);
      std::string prefix = std::string(file.file) + ": at " + pointer;
      EXPECT_THAT(LoadMessage(file, shorter), testing::StartsWith(prefix))
          << "shortened " << pointer;
    }
  }
}

}  // namespace
