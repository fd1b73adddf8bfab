// The save from the command line: export, import and reset keep a backup, refuse while the game
// runs on the save, and an import that cannot become a save leaves it untouched.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/AssetsDir.h"
#include "platform/data/DataFile.h"
#include "platform/data/Localization.h"
#include "platform/save/SaveTransfer.h"
#include "platform/save/Store.h"
#include "scenes/MainSceneValues.h"
#include "scenes/SaveBounds.h"
#include "support/SaveProbe.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::SaveTransfer;
using Outcome = platform::SaveTransferResult::Outcome;

std::string ReadText(const fs::path& path) {
  std::stringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// Files beside the save whose name holds `ending`.
std::vector<fs::path> FilesEndingIn(const fs::path& folder, const std::string& ending) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().ends_with(ending)) found.push_back(entry.path());
  }
  return found;
}

class SaveTransferTest : public testing::Test {
 protected:
  void SetUp() override {
    localization.Load(platform::AssetsDir() / "text");
    values = std::make_unique<scenes::MainSceneValues>(scenes::MainSceneValues::Read(
        platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json")));
    WriteSave({{"Uang", platform::StoreValue::Int(123456)},
               {"Terjual", platform::StoreValue::Int(INT_MAX)},
               {"Rating", platform::StoreValue::Float(0.1f)},
               {"Jam", platform::StoreValue::Int(3)},
               {"LevelBahan_mie", platform::StoreValue::Int(4)},
               {"musicVolume", platform::StoreValue::Float(0.3f)}});
  }

  void WriteSave(const platform::StoreBatch& entries) {
    std::string notice;
    auto store = platform::Store::Open(save, notice);
    ASSERT_NE(store, nullptr) << notice;
    for (const auto& [key, value] : entries) {
      if (value.kind == platform::StoreValue::Kind::Int) store->SetInt(key, value.intValue);
      if (value.kind == platform::StoreValue::Kind::Float) store->SetFloat(key, value.floatValue);
    }
    store->Flush();
  }

  std::map<std::string, testsupport::SaveRow> Rows() { return testsupport::ProbeSave(save).rows; }

  platform::SaveTransferResult Import(const fs::path& file) {
    return SaveTransfer::Import(save, file, [this](const platform::StoreBatch& entries) {
      return scenes::ValuesOutOfRange(entries, localization, *values);
    });
  }

  testsupport::TempFolder folder;
  fs::path save = folder / "save.db";
  platform::Localization localization;
  std::unique_ptr<scenes::MainSceneValues> values;
};

bool SameRows(const std::map<std::string, testsupport::SaveRow>& a,
              const std::map<std::string, testsupport::SaveRow>& b) {
  if (a.size() != b.size()) return false;
  for (const auto& [key, row] : a) {
    auto other = b.find(key);
    if (other == b.end() || other->second.type != row.type ||
        other->second.intValue != row.intValue || other->second.realValue != row.realValue) {
      return false;
    }
  }
  return true;
}

TEST_F(SaveTransferTest, ExportThenResetThenImportGivesTheSameSave) {
  const auto before = Rows();
  const fs::path file = folder / "export.json";
  platform::SaveTransferResult exported = SaveTransfer::Export(save, file, "9.8.7");
  ASSERT_EQ(exported.outcome, Outcome::Done) << exported.message;
  EXPECT_THAT(exported.message, testing::HasSubstr("exported 6 values"));

  // Sorted, typed, with the version and the time.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(ReadText(file));
  EXPECT_EQ(json["format"], "noodlecart save");
  EXPECT_EQ(json["version"], "9.8.7");
  EXPECT_THAT(json["exported"].get<std::string>(), testing::MatchesRegex("....-..-..T..:..:..Z"));
  std::vector<std::string> keys;
  for (const auto& [key, entry] : json["values"].items()) keys.push_back(key);
  EXPECT_THAT(keys, testing::ElementsAre("Jam", "LevelBahan_mie", "Rating", "Terjual", "Uang",
                                         "musicVolume"));
  EXPECT_EQ(json["values"]["Uang"], (nlohmann::ordered_json{{"type", "int"}, {"value", 123456}}));
  EXPECT_EQ(json["values"]["Rating"]["type"], "float");

  platform::SaveTransferResult reset = SaveTransfer::Reset(save);
  ASSERT_EQ(reset.outcome, Outcome::Done) << reset.message;
  EXPECT_TRUE(Rows().empty());
  std::vector<fs::path> resetBackups = FilesEndingIn(folder.Path(), ".before-reset");
  ASSERT_EQ(resetBackups.size(), 1u);
  EXPECT_THAT(reset.message, testing::HasSubstr(resetBackups[0].string()));
  EXPECT_TRUE(SameRows(testsupport::ProbeSave(resetBackups[0]).rows, before));

  platform::SaveTransferResult imported = Import(file);
  ASSERT_EQ(imported.outcome, Outcome::Done) << imported.message;
  EXPECT_TRUE(SameRows(Rows(), before));
  std::vector<fs::path> importBackups = FilesEndingIn(folder.Path(), ".before-import");
  ASSERT_EQ(importBackups.size(), 1u);
  EXPECT_THAT(imported.message, testing::HasSubstr(importBackups[0].string()));
  EXPECT_TRUE(testsupport::ProbeSave(importBackups[0]).rows.empty());

  // And the game opens it with every value as it was.
  std::string notice;
  auto store = platform::Store::Open(save, notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(notice, "");
  EXPECT_EQ(store->GetInt("Terjual"), INT_MAX);
  EXPECT_EQ(store->GetFloat("Rating"), 0.1f);
  EXPECT_EQ(store->GetFloat("musicVolume"), 0.3f);
}

// Whatever is wrong with the file, nothing is written: no backup, the save as it was.
TEST_F(SaveTransferTest, AFileThatCannotBecomeASaveIsRefusedWithTheSaveUntouched) {
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  const std::string head = R"({"format": "noodlecart save", "version": "1.0.0", "values": )";
  const std::vector<Case> cases = {
      {"cut short", head + R"({"Uang": {"type": "int", "val)", "not JSON, or cut short"},
      {"empty", "", "not JSON"},
      {"foreign JSON", R"({"Uang": 5})", "at /format: expected \"noodlecart save\""},
      {"another program's export", R"({"format": "other", "values": {}})", "at /format"},
      {"not an object", "[1, 2]", "at /format"},
      {"no values", R"({"format": "noodlecart save"})", "at /values: expected"},
      {"unknown type", head + R"({"Uang": {"type": "text", "value": "5"}}})",
       "at /values/Uang/type: expected \"int\" or \"float\""},
      {"no type", head + R"({"Uang": 5}})", "at /values/Uang: expected {\"type\""},
      {"int too big", head + R"({"Uang": {"type": "int", "value": 2147483648}}})",
       "at /values/Uang/value: expected a whole number"},
      {"int with a fraction", head + R"({"Uang": {"type": "int", "value": 1.5}}})",
       "at /values/Uang/value: expected a whole number"},
      {"float beyond a float", head + R"({"Rating": {"type": "float", "value": 1e39}}})",
       "at /values/Rating/value: expected a number that a 32-bit float holds"},
      {"float as text", head + R"({"Rating": {"type": "float", "value": "4"}}})",
       "at /values/Rating/value"},
      {"slash in a key", head + R"({"a/b": {"type": "int"}}})", "at /values/a~1b: expected"},
      {"negative money", head + R"({"Uang": {"type": "int", "value": -5}}})",
       "\"Uang\" held -5, out of range"},
      {"rating above five", head + R"({"Rating": {"type": "float", "value": 9}}})",
       "\"Rating\" held 9, out of range"},
      {"level above the top", head + R"({"LevelBahan_mie": {"type": "int", "value": 99}}})",
       "\"LevelBahan_mie\" held 99, out of range"},
      {"unknown language", head + R"({"Bahasa": {"type": "int", "value": 7}}})",
       "\"Bahasa\" held 7, out of range"},
      {"minute past the hour", head + R"({"Menit": {"type": "int", "value": 60}}})",
       "\"Menit\" held 60, out of range"},
      {"money with a fraction", head + R"({"Uang": {"type": "float", "value": 5.5}}})",
       "\"Uang\" held float 5.5, not an integer"},
      {"a key of nobody", head + R"({"Uangg": {"type": "int", "value": 5}}})",
       "\"Uangg\" is not a key of the game"},
      {"a spin count no purchase leaves",
       head + R"({"SpinCount": {"type": "int", "value": 2147483647}}})",
       "\"SpinCount\" held 2147483647, out of range"},
  };
  const auto before = Rows();
  const std::string saveBytes = ReadText(save);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder / "bad.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    platform::SaveTransferResult result = Import(file);
    EXPECT_EQ(result.outcome, Outcome::BadFile);
    EXPECT_THAT(result.message, testing::HasSubstr("is not imported"));
    EXPECT_THAT(result.message, testing::HasSubstr(c.message));
    EXPECT_TRUE(FilesEndingIn(folder.Path(), ".before-import").empty());
    EXPECT_EQ(ReadText(save), saveBytes);
    EXPECT_TRUE(SameRows(Rows(), before));
  }
  // A save database itself is no export either.
  platform::SaveTransferResult database = Import(save);
  EXPECT_EQ(database.outcome, Outcome::BadFile);
  EXPECT_THAT(database.message, testing::HasSubstr("not JSON"));
  EXPECT_EQ(Import(folder / "missing.json").outcome, Outcome::BadFile);
  EXPECT_TRUE(SameRows(Rows(), before));
}

// A running copy holds the lock: every command says so and leaves the save alone.
TEST_F(SaveTransferTest, EveryCommandRefusesWhileTheGameRunsOnTheSave) {
  const fs::path file = folder / "export.json";
  ASSERT_EQ(SaveTransfer::Export(save, file, "1").outcome, Outcome::Done);
  const auto before = Rows();
  std::string notice;
  auto running = platform::Store::Open(save, notice);
  ASSERT_NE(running, nullptr) << notice;

  const fs::path another = folder / "another.json";
  for (const platform::SaveTransferResult& result :
       {SaveTransfer::Export(save, another, "1"), Import(file), SaveTransfer::Reset(save)}) {
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_THAT(result.message, testing::HasSubstr("in use by a running copy of the game"));
  }
  EXPECT_FALSE(fs::exists(another));
  EXPECT_TRUE(FilesEndingIn(folder.Path(), ".before-import").empty());
  EXPECT_TRUE(FilesEndingIn(folder.Path(), ".before-reset").empty());
  running.reset();
  EXPECT_TRUE(SameRows(Rows(), before));
}

TEST_F(SaveTransferTest, ExportWithoutASaveSaysSoAndMakesNone) {
  const fs::path none = folder / "none.db";
  platform::SaveTransferResult result = SaveTransfer::Export(none, folder / "out.json", "1");
  EXPECT_EQ(result.outcome, Outcome::Refused);
  EXPECT_THAT(result.message, testing::HasSubstr("there is no save at"));
  EXPECT_FALSE(fs::exists(none));
  EXPECT_FALSE(fs::exists(folder / "out.json"));
}

int RunGame(const std::string& args, std::string& output) {
  testsupport::TempFolder out;
  const std::string command =
      std::string(NOODLECART_BINARY) + " " + args + " >'" + (out / "out.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  output = ReadText(out / "out.txt");
  return WEXITSTATUS(status);
}

// The commands through the executable: exit status and one line each.
TEST_F(SaveTransferTest, TheCommandLineRunsTheCommandsAndRefusesBadUse) {
  std::string output;
  const std::string saveArg = " --save '" + save.string() + "'";
  const std::string file = (folder / "out.json").string();
  EXPECT_EQ(RunGame("--version", output), 0);
  EXPECT_EQ(output, std::string("noodlecart ") + NOODLECART_VERSION + "\n");

  EXPECT_EQ(RunGame("--export-save '" + file + "'" + saveArg, output), 0) << output;
  EXPECT_THAT(output, testing::HasSubstr("exported 6 values"));
  EXPECT_EQ(nlohmann::json::parse(ReadText(file))["version"], NOODLECART_VERSION);
  std::ofstream(folder / "bad.json") << R"({"format": "noodlecart save", "values": {"Uang": )"
                                        R"({"type": "int", "value": -1}}})";
  EXPECT_EQ(RunGame("--import-save '" + (folder / "bad.json").string() + "'" + saveArg, output), 2);
  EXPECT_THAT(output, testing::HasSubstr("\"Uang\" held -1, out of range"));
  EXPECT_EQ(RunGame("--import-save '" + file + "'" + saveArg, output), 0) << output;
  EXPECT_THAT(output, testing::HasSubstr("the save before is kept as"));
  EXPECT_EQ(RunGame("--reset-save" + saveArg, output), 0) << output;
  EXPECT_THAT(output, testing::HasSubstr("started a fresh save"));

  struct Bad {
    const char* args;
    const char* message;
  };
  for (Bad bad : {Bad{"--export-save", "--export-save needs a file"},
                  Bad{"--import-save ''", "--import-save needs a file"},
                  Bad{"--reset-save --export-save x.json", "one of --export-save"},
                  Bad{"--reset-save --script s.txt", "a save command does not play a script"}}) {
    SCOPED_TRACE(bad.args);
    EXPECT_EQ(RunGame(std::string(bad.args) + saveArg, output), 2);
    EXPECT_THAT(output, testing::StartsWith(std::string("noodlecart: ") + bad.message));
  }
}

}  // namespace
