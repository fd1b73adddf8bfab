// The first quest in the real game: a script sells to 100 bowls from a
// prepared save and claims the reward through the headless executable; the
// save then holds the claim, the reward and every quest key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "Scripts/Quest/QuestPlayer.h"
#include "platform/save/Store.h"
#include "support/TempFolder.h"

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(QuestScript, SellsToAHundredBowlsAndClaimsTheFirstQuest) {
  testsupport::TempFolder folder;
  {
    std::string notice;
    auto store = platform::Store::Open(folder / "save.db", notice);
    ASSERT_NE(store, nullptr) << notice;
    for (const char* key : {"PertamaKali", "Tutorial", "StarterPack"}) store->SetInt(key, 1);
    for (const char* key : {"StokMie", "StokBumbu", "StokAyam", "StokSawi"}) {
      store->SetInt(key, 100);
    }
    store->SetInt("Terjual", 99);
    store->SetInt("Uang", 20000);
    store->Flush();
  }
  std::filesystem::path script =
      std::filesystem::path(NOODLECART_TEST_DATA) / "../scripts/claim_first_quest.txt";
  std::string command = std::string(NOODLECART_BINARY) + " --headless --seed 3 --script " +
                        script.string() + " --save " + (folder / "save.db").string() + " >" +
                        (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
  int status = WEXITSTATUS(std::system(command.c_str()));
  ASSERT_EQ(status, 0) << Read(folder / "err.txt");

  std::string notice;
  auto store = platform::Store::Open(folder / "save.db", notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(store->GetInt("Terjual"), 100);
  int takings = store->GetInt("Uang") - 20000 - 100000;
  EXPECT_GT(takings, 0) << "the bowl was paid for and the reward added";
  EXPECT_LT(takings, 20000) << "one bowl's price";
  for (int i = 0; i < QuestPlayer::kJumlahQuest; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(store->GetInt(QuestPlayer::KunciSelesai(i), -1), i == 0 ? 1 : 0);
    EXPECT_EQ(store->GetInt(QuestPlayer::KunciDiklaim(i), -1), i == 0 ? 1 : 0);
  }
}

}  // namespace
