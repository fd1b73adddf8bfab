// The shops in the real game: a script buys a table and an upgrade from the
// HUD through the headless executable, from a prepared save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/save/Store.h"

#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

using testsupport::Read;

TEST(ShopScript, BuysATableAndAnUpgradeFromTheHud) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(testsupport::PrepareSave(folder / "save.db",
                                       {{"PertamaKali", 1}, {"Tutorial", 1}, {"Uang", 200000}}));
  int status = testsupport::RunScript(
      folder.Path(), testsupport::ScriptFile("buy_table_and_upgrade.txt"), "--seed 1");
  EXPECT_EQ(status, 0) << Read(folder / "err.txt");
  std::string notice;
  auto store = platform::Store::Open(folder / "save.db", notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(store->GetInt("Meja1"), 1);
  EXPECT_EQ(store->GetInt("LevelBahan_mie"), 2);
}

}  // namespace
