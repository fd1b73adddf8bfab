// Advertising in the real game: scripts watch a rewarded advertisement and play
// a minute offline through the headless executable, from a prepared save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "platform/save/Store.h"

#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

using testsupport::Read;

// Each fixture test runs the headless executable in a temporary folder, so its results come back
// through the exit code, save.db and err.txt. SetUp writes the save, Run plays a script to its
// end, and the test then reads what the run left behind. The tests without the fixture scan the
// source tree and check how a wrong command-line value is refused.
class AdsScript : public ::testing::Test {
 protected:
  void SetUp() override {
    // Uang at 20000 and IklanDitonton at 9 are the starting points for the totals below: one paid
    // watch must leave 20000 + 50000 = 70000 and 9 + 1 = 10.
    ASSERT_TRUE(testsupport::PrepareSave(folder / "save.db", {{"PertamaKali", 1},
                                                              {"Tutorial", 1},
                                                              {"StarterPack", 1},
                                                              {"Uang", 20000},
                                                              {"IklanDitonton", 9}}));
  }

  int Run(const char* script, const std::string& arguments) {
    return testsupport::RunScript(folder.Path(), testsupport::ScriptFile(script),
                                  "--seed 1 " + arguments);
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
  // Compared as a whole line, so the wording must match the game's output to the letter.
  const std::string failed =
      "noodlecart: error: Rewarded ad failed to load an ad with error : no network (failed loads "
      "are answered at most once a second)";
  // A list of permitted lines, not a sequence: order and repeats are free, but one line from
  // outside it fails the test and is printed.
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
  // Over 60 s the slowest pace gives 60 / 1.5 = 40 failures and the fastest 60; the bounds leave 2
  // to spare on either side.
  EXPECT_LE(failures, 62);
}

// Advertisements are simulated: no source of the game reaches for the network.
TEST(AdsPrivacy, NoSourceIncludesANetworkHeader) {
  const std::filesystem::path source = std::filesystem::path(NOODLECART_SOURCE_ASSETS) / "../src";
  // Entries without a closing bracket are prefixes, so "<netinet/" catches every header in that
  // folder.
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
  // Without this a wrong or nearly empty folder would pass, since the loop would have had nothing
  // to check.
  EXPECT_GT(files, 50);
}

TEST(AdsCommandLine, AnUnknownNetworkIsABadArgument) {
  testsupport::TempFolder folder;
  EXPECT_EQ(testsupport::RunGame(folder.Path(), "--headless --ads sometimes --script x"), 2);
  EXPECT_THAT(Read(folder / "err.txt"),
              ::testing::HasSubstr("--ads needs online, offline or flaky, not 'sometimes'"));
}

}  // namespace
