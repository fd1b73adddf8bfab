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

TEST(MiniGameScripts, EachGamePlaysFromTheMenuToThePrize) {
  struct Case {
    const char* script;
    int uang;  // 100 thousand, less the entry, plus the prize
  };
  for (const Case& c : {Case{"memory_match.txt", 150000}, Case{"card_duel.txt", 150000}}) {
    SCOPED_TRACE(c.script);
    testsupport::TempFolder folder;
    {
      std::string notice;
      auto store = platform::Store::Open(folder / "save.db", notice);
      ASSERT_NE(store, nullptr) << notice;
      store->SetInt("PertamaKali", 1);
      store->SetInt("Tutorial", 1);
      store->SetInt("Uang", 100000);
      store->Flush();
    }
    std::filesystem::path script =
        std::filesystem::path(NOODLECART_TEST_DATA) / "../scripts" / c.script;
    std::string command = std::string(NOODLECART_BINARY) + " --headless --seed 1 --script " +
                          script.string() + " --save " + (folder / "save.db").string() + " >" +
                          (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
    int status = WEXITSTATUS(std::system(command.c_str()));
    EXPECT_EQ(status, 0) << Read(folder / "err.txt");
    std::string notice;
    auto store = platform::Store::Open(folder / "save.db", notice);
    ASSERT_NE(store, nullptr) << notice;
    EXPECT_EQ(store->GetInt("Uang"), c.uang);
  }
}

}  // namespace
