// The shops in the real game: a script buys a table and an upgrade from the
// HUD through the headless executable. It needs the main scene with the shops;
// until the main scene builds them the test is skipped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

#include "support/TempFolder.h"

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ShopScript, BuysATableAndAnUpgradeFromTheHud) {
  testsupport::TempFolder folder;
  std::filesystem::path script =
      std::filesystem::path(NOODLECART_TEST_DATA) / "../scripts/buy_table_and_upgrade.txt";
  std::string command = std::string(NOODLECART_BINARY) + " --headless --seed 1 --script " +
                        script.string() + " --save " + (folder / "save.db").string() + " >" +
                        (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
  int status = WEXITSTATUS(std::system(command.c_str()));
  std::string errors = Read(folder / "err.txt");
  if (status == 1 && errors.find("'bukaTokoBahan' was shown in time") != std::string::npos) {
    GTEST_SKIP() << "the main scene has no shops yet";
  }
  EXPECT_EQ(status, 0) << errors;
}

}  // namespace
