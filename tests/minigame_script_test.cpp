// The mini-games in the real game: a script per game opens it from the HUD's
// menu, pays, plays to the prize through the headless executable from a
// prepared save, and the store is read back afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/save/Store.h"

#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

using testsupport::Read;

int RunScript(const std::filesystem::path& script, const testsupport::TempFolder& folder) {
  return testsupport::RunScript(folder.Path(), script, "--seed 1");
}

::testing::AssertionResult PrepareSave(const testsupport::TempFolder& folder, int uang) {
  return testsupport::PrepareSave(folder / "save.db",
                                  {{"PertamaKali", 1}, {"Tutorial", 1}, {"Uang", uang}});
}

TEST(MiniGameScripts, EachGamePlaysFromTheMenuToThePrize) {
  struct Case {
    const char* script;
    int uang;  // 100 thousand, less the entry, plus the prize
  };
  for (const Case& c : {Case{"memory_match.txt", 150000}, Case{"card_duel.txt", 150000}}) {
    SCOPED_TRACE(c.script);
    testsupport::TempFolder folder;
    ASSERT_TRUE(PrepareSave(folder, 100000));
    EXPECT_EQ(RunScript(testsupport::ScriptFile(c.script), folder), 0) << Read(folder / "err.txt");
    std::string notice;
    auto store = platform::Store::Open(folder / "save.db", notice);
    ASSERT_NE(store, nullptr) << notice;
    EXPECT_EQ(store->GetInt("Uang"), c.uang);
  }
}

// The slot machine's script is two sessions on one save: the lines up to its
// first quit buy a batch and leave it midway (the first session checks the
// money and "SpinCount" itself), the rest continue it after the restart.
TEST(MiniGameScripts, ASlotBatchLeftAtQuitIsContinuedInTheNextSession) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(PrepareSave(folder, 50000));
  std::ifstream in(testsupport::ScriptFile("slot_machine.txt"));
  std::ofstream first(folder / "first.txt");
  std::ofstream second(folder / "second.txt");
  bool restarted = false;
  for (std::string line; std::getline(in, line);) {
    (restarted ? second : first) << line << "\n";
    if (line == "quit") restarted = true;
  }
  first.close();
  second.close();
  ASSERT_TRUE(restarted);
  ASSERT_EQ(RunScript(folder / "first.txt", folder), 0) << Read(folder / "err.txt");
  ASSERT_EQ(RunScript(folder / "second.txt", folder), 0) << Read(folder / "err.txt");
  std::string notice;
  auto store = platform::Store::Open(folder / "save.db", notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(store->GetInt("SpinCount", -1), 0);
  // Paid up front, so all that is left is what the nine spins won: money
  // prizes of 25 thousand and 500 thousand.
  int uang = store->GetInt("Uang", -1);
  EXPECT_GE(uang, 0);
  EXPECT_EQ(uang % 25000, 0) << uang;
}

}  // namespace
