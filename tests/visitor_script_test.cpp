// The beggar in the real game: a script waits for one, gives through its coin
// and checks the store, through the headless executable from a prepared save.
#include <gtest/gtest.h>

#include <string>

#include "platform/save/Store.h"

#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

using testsupport::Read;

TEST(VisitorScript, ABeggarAsksBesideTheCartAndACoinGivesTwoPercent) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(testsupport::PrepareSave(
      folder / "save.db",
      {{"PertamaKali", 1}, {"Tutorial", 1}, {"Uang", 100000}, {"Jam", 10}, {"Menit", 0}}));
  int status =
      testsupport::RunScript(folder.Path(), testsupport::ScriptFile("beggar_gift.txt"), "--seed 3");
  EXPECT_EQ(status, 0) << Read(folder / "err.txt");
  std::string notice;
  auto store = platform::Store::Open(folder / "save.db", notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(store->GetInt("Uang"), 98000);
}

}  // namespace
