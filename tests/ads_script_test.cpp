// Advertising in the real game: scripts watch a rewarded advertisement and play
// a minute offline through the headless executable, from a prepared save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "platform/save/Store.h"

#include "support/TempFolder.h"

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

class AdsScript : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string notice;
    auto store = platform::Store::Open(folder / "save.db", notice);
    ASSERT_NE(store, nullptr) << notice;
    store->SetInt("PertamaKali", 1);
    store->SetInt("Tutorial", 1);
    store->SetInt("StarterPack", 1);
    store->SetInt("Uang", 20000);
    store->SetInt("IklanDitonton", 9);
    store->Flush();
  }

  int Run(const char* script, const std::string& arguments) {
    std::filesystem::path file =
        std::filesystem::path(NOODLECART_TEST_DATA) / "../scripts" / script;
    std::string command = std::string(NOODLECART_BINARY) + " --headless --seed 1 " + arguments +
                          " --script " + file.string() + " --save " +
                          (folder / "save.db").string() + " >" + (folder / "out.txt").string() +
                          " 2>" + (folder / "err.txt").string();
    return WEXITSTATUS(std::system(command.c_str()));
  }

  testsupport::TempFolder folder;
};

TEST_F(AdsScript, AWatchedAdvertisementPaysAndCounts) {
  EXPECT_EQ(Run("watch_rewarded_ad.txt", ""), 0) << Read(folder / "err.txt");
  std::string notice;
  auto store = platform::Store::Open(folder / "save.db", notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(store->GetInt("Uang"), 70000);
  EXPECT_EQ(store->GetInt("IklanDitonton"), 10);
}

TEST_F(AdsScript, OfflineAMinutePaysNothingAndLogsOnlyTheLoadLines) {
  ASSERT_EQ(Run("offline_ads.txt", "--ads offline"), 0) << Read(folder / "err.txt");
  const std::string failed =
      "noodlecart: error: Rewarded ad failed to load an ad with error : no network (failed loads "
      "are answered at most once a second)";
  const std::set<std::string> allowed = {"noodlecart: Creating banner view",
                                         "noodlecart: Loading banner ad.",
                                         "noodlecart: Loading the rewarded ad.", failed};
  std::istringstream lines(Read(folder / "err.txt"));
  int failures = 0;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(allowed.count(line)) << line;
    failures += line == failed;
  }
  // A minute and its loading: one failure a second at most, and with ads.json's
  // load delay of 1.5 s one every 1.5 s at least.
  EXPECT_GE(failures, 38);
  EXPECT_LE(failures, 62);
}

// Advertisements are simulated: no source of the game reaches for the network.
TEST(AdsPrivacy, NoSourceIncludesANetworkHeader) {
  const std::filesystem::path source = std::filesystem::path(NOODLECART_SOURCE_ASSETS) / "../src";
  const char* const network[] = {"<sys/socket.h>", "<netinet/", "<netdb.h>",
                                 "<arpa/inet.h>",  "<curl/",    "<SDL_net.h>"};
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string text = Read(entry.path());
    for (const char* header : network) {
      EXPECT_EQ(text.find(std::string("#include ") + header), std::string::npos)
          << entry.path().filename() << " includes " << header;
    }
  }
  EXPECT_GT(files, 50);
}

TEST(AdsCommandLine, AnUnknownNetworkIsABadArgument) {
  testsupport::TempFolder folder;
  std::string command = std::string(NOODLECART_BINARY) + " --headless --ads sometimes --script x" +
                        " 2>" + (folder / "err.txt").string();
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
  EXPECT_THAT(Read(folder / "err.txt"),
              ::testing::HasSubstr("--ads needs online, offline or flaky, not 'sometimes'"));
}

}  // namespace
