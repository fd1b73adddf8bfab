// The beggar in the real game: a script waits for one, gives through its coin
// and checks the store, through the headless executable from a prepared save.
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

TEST(VisitorScript, ABeggarAsksBesideTheCartAndACoinGivesTwoPercent) {
  testsupport::TempFolder folder;
  {
    std::string notice;
    auto store = platform::Store::Open(folder / "save.db", notice);
    ASSERT_NE(store, nullptr) << notice;
    store->SetInt("PertamaKali", 1);
    store->SetInt("Tutorial", 1);
    store->SetInt("Uang", 100000);
    store->SetInt("Jam", 10);
    store->SetInt("Menit", 0);
    store->Flush();
  }
  std::filesystem::path script =
      std::filesystem::path(NOODLECART_TEST_DATA) / "../scripts/beggar_gift.txt";
  std::string command = std::string(NOODLECART_BINARY) + " --headless --seed 3 --script " +
                        script.string() + " --save " + (folder / "save.db").string() + " >" +
                        (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
  int status = WEXITSTATUS(std::system(command.c_str()));
  EXPECT_EQ(status, 0) << Read(folder / "err.txt");
  std::string notice;
  auto store = platform::Store::Open(folder / "save.db", notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(store->GetInt("Uang"), 98000);
}

}  // namespace
