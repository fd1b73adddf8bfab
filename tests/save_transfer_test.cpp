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

#include <sys/stat.h>
#include <sys/wait.h>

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

// The version the tests' exports are made by, and imported into.
constexpr const char* kVersion = "9.8.7";

// The temporary ifstream lives until the end of the full expression, long enough for its buffer to
// be copied. A missing file gives empty text.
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

// Each test gets its own folder with a fresh save of six values, so nothing one test does to the
// save reaches another. The helpers close the save before they return, because the commands refuse
// a save that is still open.
class SaveTransferTest : public testing::Test {
 protected:
  void SetUp() override {
    localization.Load(platform::AssetsDir() / "text");
    values = std::make_unique<scenes::MainSceneValues>(scenes::MainSceneValues::Read(
        platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json")));
    // INT_MAX sits at the edge of the integer range and 0.1f has no exact decimal form, so a round
    // trip that narrows or rounds shows up. The count of six is repeated in the messages the tests
    // expect.
    WriteSave({{"Uang", platform::StoreValue::Int(123456)},
               {"Terjual", platform::StoreValue::Int(INT_MAX)},
               {"Rating", platform::StoreValue::Float(0.1f)},
               {"Jam", platform::StoreValue::Int(3)},
               {"LevelBahan_mie", platform::StoreValue::Int(4)},
               {"musicVolume", platform::StoreValue::Float(0.3f)}});
  }

  // Entries are added to what the save already holds, and a missing save is created. The store is
  // local, so its lock is gone when this returns.
  void WriteSave(const platform::StoreBatch& entries) {
    std::string notice;
    auto store = platform::Store::Open(save, notice);
    // A fatal failure leaves this helper alone, not its caller. When it happens during SetUp,
    // googletest skips the test body.
    ASSERT_NE(store, nullptr) << notice;
    for (const auto& [key, value] : entries) {
      if (value.kind == platform::StoreValue::Kind::Int) store->SetInt(key, value.intValue);
      if (value.kind == platform::StoreValue::Kind::Float) store->SetFloat(key, value.floatValue);
    }
    // The values have to be in the file before it is probed or exported by other code.
    store->Flush();
  }

  // The file is read anew on each call, so a result taken before a command stays a snapshot to
  // compare with.
  std::map<std::string, testsupport::SaveRow> Rows() { return testsupport::ProbeSave(save).rows; }

  // The callback returns complaints about keys and values, and a complaint makes the import a
  // BadFile. It needs the texts and scene values that SetUp loaded.
  platform::SaveTransferResult Import(const fs::path& file) {
    return SaveTransfer::Import(save, file, kVersion, [this](const platform::StoreBatch& entries) {
      return scenes::ValuesOutOfRange(entries, localization, *values);
    });
  }

  // Where Import refuses a value out of range, this callback hands back corrected entries and
  // lists what it changed. Tests that call SaveTransfer::Export directly leave it out and get the
  // stored values as they are.
  platform::SaveTransferResult ExportAsKept(const fs::path& file) {
    return SaveTransfer::Export(
        save, file, kVersion,
        [this](const platform::StoreBatch& entries, std::vector<std::string>& changes) {
          return scenes::AsTheGameKeepsThem(entries, localization, *values, changes);
        });
  }

  // Members are initialised in the order they are declared, so the folder must stand before save,
  // whose path is built from it.
  testsupport::TempFolder folder;
  fs::path save = folder / "save.db";
  platform::Localization localization;
  std::unique_ptr<scenes::MainSceneValues> values;
};

// With equal sizes, finding each key of the first map in the second is enough, and no pass the
// other way is needed. Reals are compared exactly, since a transfer has to keep a float to the
// last bit.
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
  platform::SaveTransferResult exported = SaveTransfer::Export(save, file, kVersion);
  ASSERT_EQ(exported.outcome, Outcome::Done) << exported.message;
  EXPECT_THAT(exported.message, testing::HasSubstr("exported 6 values"));

  // Sorted, typed, with the version and the time.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(ReadText(file));
  EXPECT_EQ(json["format"], "noodlecart save");
  EXPECT_EQ(json["version"], kVersion);
  // The pattern has to match the whole text, but each dot takes any character, so the shape of the
  // time is checked and not its value.
  EXPECT_THAT(json["exported"].get<std::string>(), testing::MatchesRegex("....-..-..T..:..:..Z"));
  std::vector<std::string> keys;
  for (const auto& [key, entry] : json["values"].items()) keys.push_back(key);
  // The order is by byte, with capitals before small letters, which is why musicVolume comes last.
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
  // The backup must hold the rows from before the reset, since the save itself is empty by now.
  EXPECT_TRUE(SameRows(testsupport::ProbeSave(resetBackups[0]).rows, before));

  platform::SaveTransferResult imported = Import(file);
  ASSERT_EQ(imported.outcome, Outcome::Done) << imported.message;
  EXPECT_TRUE(SameRows(Rows(), before));
  std::vector<fs::path> importBackups = FilesEndingIn(folder.Path(), ".before-import");
  ASSERT_EQ(importBackups.size(), 1u);
  EXPECT_THAT(imported.message, testing::HasSubstr(importBackups[0].string()));
  // This backup is empty because the import replaced the save that the reset had just emptied. An
  // empty save is backed up like any other.
  EXPECT_TRUE(testsupport::ProbeSave(importBackups[0]).rows.empty());

  // And the game opens it with every value as it was.
  std::string notice;
  // Opening through Store checks more than the rows: the empty notice shows that the game has
  // nothing to report about the imported save.
  auto store = platform::Store::Open(save, notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(notice, "");
  EXPECT_EQ(store->GetInt("Terjual"), INT_MAX);
  EXPECT_EQ(store->GetFloat("Rating"), 0.1f);
  EXPECT_EQ(store->GetFloat("musicVolume"), 0.3f);
}

// Whatever is wrong with the file, nothing is written: no backup, the save as it was.
TEST_F(SaveTransferTest, AFileThatCannotBecomeASaveIsRefusedWithTheSaveUntouched) {
  // The message is a fragment, often a JSON Pointer to the spot, so a case fails when the file is
  // refused for another reason than the one it is about.
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  // The outer object is left open, so each text added to it ends with one more closing brace.
  // Version 1.0.0 is older than kVersion, which keeps the version check out of these cases.
  const std::string head = R"({"format": "noodlecart save", "version": "1.0.0", "values": )";
  // Several values sit just past an edge: 2147483648 is INT_MAX + 1, and 1e39 is above the largest
  // float, about 3.4e38. In a JSON Pointer a slash inside a key is written ~1, so "a/b" is
  // reported as a~1b. Versions compare by their numbers: 10.0 is newer than 9.8.7, although as
  // text it would sort before it.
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
      // The JSON library would keep the last of two keys without a word.
      {"a key twice",
       head + R"({"Uang": {"type": "int", "value": 1}, "Uang": {"type": "int", "value": 2}}})",
       "at /values/Uang: expected each key once"},
      {"the format twice", R"({"format": "noodlecart save", "format": "x", "values": {}})",
       "at /format: expected each key once"},
      {"the type twice", head + R"({"Uang": {"type": "int", "type": "float", "value": 1}}})",
       "at /values/Uang/type: expected each key once"},
      {"a key twice deep in a list",
       R"({"format": "noodlecart save", "list": [1, [], {"a": 1, "a": 2}], "values": {}})",
       "at /list/2/a: expected each key once"},
      {"a field of its own", R"({"format": "noodlecart save", "values": {}, "cheat": 1})",
       "at /cheat: expected only the fields format, version, exported, values"},
      {"a field in an entry", head + R"({"Uang": {"type": "int", "value": 1, "note": 2}}})",
       "at /values/Uang/note: expected only the fields type, value"},
      {"a NUL in a key", head + R"({"Uang\u0000x": {"type": "int", "value": 1}}})",
       "at /values: expected keys without a NUL character, not \"Uang\\u0000x\""},
      {"a newer version", R"({"format": "noodlecart save", "version": "9.8.8", "values": {}})",
       "at /version: the save is of version 9.8.8, newer than this game's 9.8.7"},
      {"a newer version by its numbers",
       R"({"format": "noodlecart save", "version": "10.0", "values": {}})",
       "at /version: the save is of version 10.0, newer"},
      {"a version that is none", R"({"format": "noodlecart save", "version": 9, "values": {}})",
       "at /version: expected a version such as \"1.0.0\", not 9"},
  };
  const auto before = Rows();
  // The bytes are kept besides the rows because a rewrite with equal values would pass the
  // comparison of rows.
  const std::string saveBytes = ReadText(save);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = folder / "bad.json";
    // The same name is used for each case, so the file is cut to nothing first and no tail of a
    // longer text remains.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    platform::SaveTransferResult result = Import(file);
    EXPECT_EQ(result.outcome, Outcome::BadFile);
    EXPECT_THAT(result.message, testing::HasSubstr("is not imported"));
    EXPECT_THAT(result.message, testing::HasSubstr(c.message));
    // A backup here would mean that the import had begun to replace the save before it was done
    // checking the file.
    EXPECT_TRUE(FilesEndingIn(folder.Path(), ".before-import").empty());
    EXPECT_EQ(ReadText(save), saveBytes);
    EXPECT_TRUE(SameRows(Rows(), before));
  }
  // A save database itself is no export either.
  platform::SaveTransferResult database = Import(save);
  EXPECT_EQ(database.outcome, Outcome::BadFile);
  EXPECT_THAT(database.message, testing::HasSubstr("not JSON"));
  // A file that is not there counts as a bad file, not as a refusal.
  EXPECT_EQ(Import(folder / "missing.json").outcome, Outcome::BadFile);
  // This has to come before the loop below, whose imports succeed and replace the save.
  EXPECT_TRUE(SameRows(Rows(), before));
  // Older versions, and exports without one, are read.
  for (const char* version :
       {R"("version": "9.8.7", )", R"("version": "9.8", )", R"("version": "1.0.0", )", ""}) {
    SCOPED_TRACE(version);
    // Each version piece brings its own trailing comma, so the text stays valid JSON when the
    // field is left out. "9.8" counts as no newer than 9.8.7.
    std::ofstream(folder / "old.json", std::ios::trunc)
        << R"({"format": "noodlecart save", )" << version << R"("values": {}})";
    EXPECT_EQ(Import(folder / "old.json").outcome, Outcome::Done);
  }
}

// A running copy holds the lock: every command says so and leaves the save alone.
TEST_F(SaveTransferTest, EveryCommandRefusesWhileTheGameRunsOnTheSave) {
  const fs::path file = folder / "export.json";
  // The export is made before the lock is taken, so that the import below gets a valid file and
  // can fail on the lock alone.
  ASSERT_EQ(SaveTransfer::Export(save, file, "1").outcome, Outcome::Done);
  const auto before = Rows();
  std::string notice;
  auto running = platform::Store::Open(save, notice);
  ASSERT_NE(running, nullptr) << notice;

  const fs::path another = folder / "another.json";
  // The three commands run in order while the list is built, before the first result is looked at.
  // A reference to the loop's element is enough, since the list lives as long as the loop.
  for (const platform::SaveTransferResult& result :
       {SaveTransfer::Export(save, another, "1"), Import(file), SaveTransfer::Reset(save)}) {
    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_THAT(result.message, testing::HasSubstr("in use by a running copy of the game"));
  }
  // The refusal has to come before the target is opened, or an empty file would be left behind.
  EXPECT_FALSE(fs::exists(another));
  EXPECT_TRUE(FilesEndingIn(folder.Path(), ".before-import").empty());
  EXPECT_TRUE(FilesEndingIn(folder.Path(), ".before-reset").empty());
  // The running copy lets go of the save first, so the rows are read from a closed file.
  running.reset();
  EXPECT_TRUE(SameRows(Rows(), before));
}

TEST_F(SaveTransferTest, ExportWithoutASaveSaysSoAndMakesNone) {
  // Opening a Store at a missing path creates the save, as SetUp relies on. An export must
  // therefore find out that there is none before it opens one.
  const fs::path none = folder / "none.db";
  platform::SaveTransferResult result = SaveTransfer::Export(none, folder / "out.json", "1");
  EXPECT_EQ(result.outcome, Outcome::Refused);
  EXPECT_THAT(result.message, testing::HasSubstr("there is no save at"));
  EXPECT_FALSE(fs::exists(none));
  EXPECT_FALSE(fs::exists(folder / "out.json"));
}

// What an export finds at its target is the player's unless it is a regular file that may be
// written: a link, a FIFO, a read-only file or a folder stays as it was, and no half-written
// file is left beside it.
TEST_F(SaveTransferTest, ExportWritesOnlyARegularFile) {
  std::ofstream(folder / "kept.txt") << "kept";
  // Writing through the link would overwrite kept.txt, whose text is checked after the loop.
  fs::create_symlink(folder / "kept.txt", folder / "link.json");
  // Nobody reads from this FIFO, so an export that simply opened it for writing would hang.
  ASSERT_EQ(mkfifo((folder / "fifo.json").c_str(), 0600), 0);
  std::ofstream(folder / "readonly.json") << "read-only";
  fs::permissions(folder / "readonly.json", fs::perms::owner_read | fs::perms::group_read);
  fs::create_directory(folder / "folder.json");
  struct Case {
    const char* target;
    const char* says;
    // The type expected after the refusal, so that a target replaced by a new file is noticed even
    // where there is no content to compare.
    fs::file_type type;
  };
  for (Case c : {Case{"link.json", "it is a symbolic link", fs::file_type::symlink},
                 Case{"fifo.json", "it is not a regular file", fs::file_type::fifo},
                 Case{"readonly.json", "it is read-only", fs::file_type::regular},
                 Case{"folder.json", "it is a folder", fs::file_type::directory}}) {
    SCOPED_TRACE(c.target);
    platform::SaveTransferResult result = SaveTransfer::Export(save, folder / c.target, kVersion);
    EXPECT_EQ(result.outcome, Outcome::Refused);
    // The whole message is compared, so neither a second reason nor other text may be added to it.
    EXPECT_EQ(result.message, "cannot write '" + (folder / c.target).string() + "': " + c.says);
    // symlink_status looks at the link itself. With status, the link would be reported as the
    // regular file it points to.
    EXPECT_EQ(fs::symlink_status(folder / c.target).type(), c.type);
    EXPECT_TRUE(FilesEndingIn(folder.Path(), ".partial").empty());
  }
  EXPECT_EQ(ReadText(folder / "kept.txt"), "kept");
  EXPECT_EQ(ReadText(folder / "readonly.json"), "read-only");
  EXPECT_TRUE(fs::is_empty(folder / "folder.json"));
  // A regular file is replaced, and so is what a killed export left.
  std::ofstream(folder / "old.json") << "old";
  // A leftover under the name the export itself uses for its unfinished file must not stop it, and
  // must be gone afterwards.
  std::ofstream(folder / "old.json.partial") << "cut";
  ASSERT_EQ(SaveTransfer::Export(save, folder / "old.json", kVersion).outcome, Outcome::Done);
  // Parsing shows that the new export took the place of "old", which is not JSON.
  EXPECT_EQ(nlohmann::json::parse(ReadText(folder / "old.json"))["version"], kVersion);
  EXPECT_TRUE(FilesEndingIn(folder.Path(), ".partial").empty());
}

// The arguments go to the shell as they are, so callers put paths in single quotes. Both streams
// end in one file, which lies in a folder of its own and so never appears beside the save under
// test.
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
  // The leading space lets this be appended to any command, and the quotes keep a path with spaces
  // as one argument.
  const std::string saveArg = " --save '" + save.string() + "'";
  const std::string file = (folder / "out.json").string();
  EXPECT_EQ(RunGame("--version", output), 0);
  EXPECT_EQ(output, std::string("noodlecart ") + NOODLECART_VERSION + "\n");

  EXPECT_EQ(RunGame("--export-save '" + file + "'" + saveArg, output), 0) << output;
  EXPECT_THAT(output, testing::HasSubstr("exported 6 values"));
  // The executable writes its own version, not the kVersion that the direct calls pass in.
  EXPECT_EQ(nlohmann::json::parse(ReadText(file))["version"], NOODLECART_VERSION);
  std::ofstream(folder / "bad.json") << R"({"format": "noodlecart save", "values": {"Uang": )"
                                        R"({"type": "int", "value": -1}}})";
  // Status 2 stands for a file that cannot be imported. The save stays usable, as the good import
  // that follows shows.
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
  // saveArg is appended to each of these, so the bare --export-save is followed by --save, which
  // must not be taken for its file name. In the second case the shell passes an argument that is
  // present but has no characters.
  for (Bad bad : {Bad{"--export-save", "--export-save needs a file"},
                  Bad{"--import-save ''", "--import-save needs a file"},
                  Bad{"--reset-save --export-save x.json", "one of --export-save"},
                  Bad{"--reset-save --script s.txt", "a save command does not play a script"}}) {
    SCOPED_TRACE(bad.args);
    // Bad use gives status 2, the same as a bad import file.
    EXPECT_EQ(RunGame(std::string(bad.args) + saveArg, output), 2);
    EXPECT_THAT(output, testing::StartsWith(std::string("noodlecart: ") + bad.message));
  }
}

// A process ended by a signal gives -1, which cannot be mistaken for an exit status, as those run
// from 0 to 255. Unlike RunGame, this leaves redirection to the command, so the two streams can be
// told apart.
int RunShell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "-" is standard output for an export and standard input for an import, the one input
// that is not a regular file, held to the same limit; the JSON alone goes to the output.
TEST_F(SaveTransferTest, ExportAndImportThroughStandardStreams) {
  const std::string game = std::string(NOODLECART_BINARY);
  // No save exists at this path yet, so the import has to create one, and its rows can come from
  // nowhere but the stream.
  const std::string other = (folder / "other.db").string();
  const std::string out = (folder / "out.txt").string();
  const std::string err = (folder / "err.txt").string();
  // Run in the test's folder, so that a game taking "-" for a file name writes it there.
  ASSERT_EQ(
      RunShell("cd '" + folder.Path().string() + "' && " + game + " --export-save - --save '" +
               save.string() + "' >'" + out + "' 2>'" + err + "'"),
      0)
      << ReadText(err);
  // The parse would fail if a message were mixed into the output. The report is looked for in the
  // error stream instead.
  EXPECT_EQ(nlohmann::json::parse(ReadText(out))["values"]["Uang"]["value"], 123456);
  EXPECT_THAT(ReadText(err), testing::HasSubstr("exported 6 values"));
  EXPECT_FALSE(fs::exists(folder / "-"));
  ASSERT_EQ(RunShell(game + " --import-save - --save '" + other + "' <'" + out + "' 2>'" + err +
                     "' >/dev/null"),
            0)
      << ReadText(err);
  EXPECT_TRUE(SameRows(testsupport::ProbeSave(other).rows, Rows()));

  // The 5000000 bytes are more than the 4194304 of 4 MiB. The shell returns the status of the last
  // command in a pipeline, which is the game.
  EXPECT_EQ(RunShell("yes | head -c 5000000 | " + game + " --import-save - --save '" + other +
                     "' 2>'" + err + "' >/dev/null"),
            2);
  // The input is not JSON either, so this message shows that the size limit is met before parsing.
  EXPECT_EQ(ReadText(err), "noodlecart: cannot read standard input: it is larger than 4 MiB\n");
}

// An import reads only a regular file within 4 MiB: a FIFO would wait for a writer, and
// millions of keys would make every later start slow.
TEST_F(SaveTransferTest, AnImportThatIsNoRegularFileOrTooLargeIsRefused) {
  ASSERT_EQ(mkfifo((folder / "fifo.json").c_str(), 0600), 0);
  std::ofstream(folder / "large.json").close();
  // The file is grown to 4194305 bytes, one past the limit, without writing the content out.
  // resize_file needs an existing file, hence the empty one made just before.
  fs::resize_file(folder / "large.json", 4 * 1024 * 1024 + 1);
  const std::string saveBytes = ReadText(save);
  struct Case {
    const char* file;
    const char* says;
  };
  // The "." entry resolves to the test's folder itself and stands for a directory given as the
  // file.
  for (Case c : {Case{"fifo.json", "it is not a regular file"},
                 Case{"large.json", "it is larger than 4 MiB"}, Case{".", "it is a folder"}}) {
    SCOPED_TRACE(c.file);
    const std::string file = (folder / c.file).string();
    // The time limit turns a read that would block into a failure rather than a stuck test.
    EXPECT_EQ(RunShell("timeout 60 " + std::string(NOODLECART_BINARY) + " --import-save '" + file +
                       "' --save '" + save.string() + "' 2>'" + (folder / "err.txt").string() +
                       "' >/dev/null"),
              2);
    EXPECT_EQ(ReadText(folder / "err.txt"),
              "noodlecart: cannot read '" + file + "': " + c.says + "\n");
  }
  EXPECT_EQ(ReadText(save), saveBytes);
  // The size and the kind of the file are settled before a backup is made.
  EXPECT_TRUE(FilesEndingIn(folder.Path(), ".before-import").empty());
}

// Through the executable a refused export is status 1 with its one line.
TEST_F(SaveTransferTest, ARefusedExportExitsOne) {
  std::ofstream(folder / "kept.txt") << "kept";
  fs::create_symlink(folder / "kept.txt", folder / "link.json");
  std::string output;
  // Status 1 tells a command that was refused from a bad file or bad use, which give 2.
  EXPECT_EQ(RunGame("--export-save '" + (folder / "link.json").string() + "' --save '" +
                        save.string() + "'",
                    output),
            1);
  // RunGame gathers both streams, so equality here means that nothing else was printed to either.
  EXPECT_EQ(output, "noodlecart: cannot write '" + (folder / "link.json").string() +
                        "': it is a symbolic link\n");
  EXPECT_EQ(ReadText(folder / "kept.txt"), "kept");
}

}  // namespace

namespace {

// A save edited by another program still exports as the game would hold it, so the export
// always imports again: its keys of nobody are left out, its values brought into bounds.
TEST_F(SaveTransferTest, AnEditedSaveExportsAsTheGameKeepsItAndImportsAgain) {
  // These are added to the six values from SetUp. Store takes them as they are, the unknown key
  // included, so the bounds are the concern of the callbacks and not of the store.
  WriteSave({{"Uangg", platform::StoreValue::Int(5)},
             {"SpinCount", platform::StoreValue::Int(INT_MAX)},
             {"Quest_0_Claimed", platform::StoreValue::Int(2)}});
  const fs::path file = folder / "edited.json";
  // The corrected entries go to the file while the save keeps the edited ones. Each correction is
  // named in the message, so the player learns what differs.
  platform::SaveTransferResult exported = ExportAsKept(file);
  ASSERT_EQ(exported.outcome, Outcome::Done) << exported.message;
  EXPECT_THAT(exported.message, testing::HasSubstr("\"Uangg\" is not a key of the game"));
  EXPECT_THAT(exported.message, testing::HasSubstr("\"SpinCount\" held 2147483647"));
  // Import refuses unknown keys and values out of range, so its success shows that the export had
  // put both right.
  platform::SaveTransferResult imported = Import(file);
  ASSERT_EQ(imported.outcome, Outcome::Done) << imported.message;
  // The save still held this key when the import began. Its absence shows that an import replaces
  // the whole save instead of merging into it.
  EXPECT_FALSE(Rows().count("Uangg"));
  // SpinCount comes down from 2147483647 to its upper bound and Quest_0_Claimed from 2 to 1, while
  // Uang was within bounds and passes through unchanged.
  EXPECT_EQ(Rows()["SpinCount"].intValue, 429496);
  EXPECT_EQ(Rows()["Quest_0_Claimed"].intValue, 1);
  EXPECT_EQ(Rows()["Uang"].intValue, 123456);
}

}  // namespace
