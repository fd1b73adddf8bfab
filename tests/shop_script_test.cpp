// The shops in the real game: a script buys a table and an upgrade from the
// HUD through the headless executable, from a prepared save.
#include <gmock/gmock.h>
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

TEST(ShopScript, BuysATableAndAnUpgradeFromTheHud) {
  testsupport::TempFolder folder;
  {
    std::string notice;
    auto store = platform::Store::Open(folder / "save.db", notice);
    ASSERT_NE(store, nullptr) << notice;
    store->SetInt("PertamaKali", 1);
    store->SetInt("Tutorial", 1);
    store->SetInt("Uang", 200000);
    store->Flush();
  }
  std::filesystem::path script =
      std::filesystem::path(NOODLECART_TEST_DATA) / "../scripts/buy_table_and_upgrade.txt";
  std::string command = std::string(NOODLECART_BINARY) + " --headless --seed 1 --script " +
                        script.string() + " --save " + (folder / "save.db").string() + " >" +
                        (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
  int status = WEXITSTATUS(std::system(command.c_str()));
  EXPECT_EQ(status, 0) << Read(folder / "err.txt");
  std::string notice;
  auto store = platform::Store::Open(folder / "save.db", notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(store->GetInt("Meja1"), 1);
  EXPECT_EQ(store->GetInt("LevelBahan_mie"), 2);
}

}  // namespace
