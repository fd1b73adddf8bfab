// The mini-games in the real game: a script per game opens it from the HUD's
// menu, pays, plays to the prize through the headless executable from a
// prepared save, and the store is read back afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "platform/save/Store.h"

#include "support/TempFolder.h"

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

int RunScript(const std::filesystem::path& script, const testsupport::TempFolder& folder) {
  std::string command = std::string(NOODLECART_BINARY) + " --headless --seed 1 --script " +
                        script.string() + " --save " + (folder / "save.db").string() + " >" +
                        (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
  return WEXITSTATUS(std::system(command.c_str()));
}

void PrepareSave(const testsupport::TempFolder& folder, int uang) {
  std::string notice;
  auto store = platform::Store::Open(folder / "save.db", notice);
  ASSERT_NE(store, nullptr) << notice;
  store->SetInt("PertamaKali", 1);
  store->SetInt("Tutorial", 1);
  store->SetInt("Uang", uang);
  store->Flush();
}

TEST(MiniGameScripts, EachGamePlaysFromTheMenuToThePrize) {
  struct Case {
    const char* script;
    int uang;  // 100 thousand, less the entry, plus the prize
  };
  for (const Case& c : {Case{"memory_match.txt", 150000}, Case{"card_duel.txt", 150000}}) {
    SCOPED_TRACE(c.script);
    testsupport::TempFolder folder;
    PrepareSave(folder, 100000);
    std::filesystem::path script =
        std::filesystem::path(NOODLECART_TEST_DATA) / "../scripts" / c.script;
    EXPECT_EQ(RunScript(script, folder), 0) << Read(folder / "err.txt");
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
  PrepareSave(folder, 50000);
  std::ifstream in(std::filesystem::path(NOODLECART_TEST_DATA) / "../scripts/slot_machine.txt");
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
