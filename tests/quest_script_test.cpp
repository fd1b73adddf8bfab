// The first quest in the real game: a script sells to 100 bowls from a
// prepared save and claims the reward through the headless executable; the
// save then holds the claim, the reward and every quest key.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Others/SaveSchema.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "platform/save/Store.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

using testsupport::Read;

TEST(QuestScript, SellsToAHundredBowlsAndClaimsTheFirstQuest) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(testsupport::PrepareSave(folder / "save.db", {{"PertamaKali", 1},
                                                            {"Tutorial", 1},
                                                            {"StarterPack", 1},
                                                            {"StokMie", 100},
                                                            {"StokBumbu", 100},
                                                            {"StokAyam", 100},
                                                            {"StokSawi", 100},
                                                            {"Terjual", 99},
                                                            {"Uang", 20000}}));
  int status = testsupport::RunScript(folder.Path(),
                                      testsupport::ScriptFile("claim_first_quest.txt"), "--seed 3");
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
    EXPECT_EQ(store->GetInt(keys::QuestCompleted(i).Name(), -1), i == 0 ? 1 : 0);
    EXPECT_EQ(store->GetInt(keys::QuestClaimed(i).Name(), -1), i == 0 ? 1 : 0);
  }
}

}  // namespace
