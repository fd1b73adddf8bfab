// One whole day of the real game in the headless runner, from a fresh save
// (first-start choice made, tutorial done) with the starter pack, to the day
// change and quit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/save/Store.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

// The script: the pack, then every half minute a tap on the dirty bowl of the
// chair by the cart and every minute a dump, until the shop closes at 22:00.
std::string DayScript() {
  std::string script =
      "waitfor StarterPack\n"
      "press StarterPack\n"
      "expect store Uang 50000\n";
  for (int minute = 0; minute < 15; ++minute) {
    script += "wait 30\ntapworld 6.35 -0.3\nwait 30\ntapworld 6.35 -0.3\ndump\n";
  }
  script +=
      "waitfor panelGantiHari 120\n"
      "expect store Jam 22\n"
      "expect store Menit 0\n"
      "expect text jamText 22\n"
      "press GantiHari\n"
      "frames 1\n"
      "expect hidden panelGantiHari\n"
      "expect store Jam 7\n"
      "expect store Menit 0\n"
      "expect text jamText 07\n"
      "expect text menitText 00\n"
      "wait 2\n"
      "expect store Jam 7\n"
      "quit\n";
  return script;
}

std::vector<float> Ratings(const std::string& output) {
  const std::regex kRating("\"Rating\": \\{\"float\": ([-0-9.e]+)\\}");
  std::vector<float> ratings;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), kRating);
       it != std::sregex_iterator(); ++it) {
    ratings.push_back(std::stof((*it)[1].str()));
  }
  return ratings;
}

TEST(StreetDay, AFreshSaveSellsAllDayClosesAtTenAndOpensTheNextDay) {
  testsupport::TempFolder dir;
  const std::filesystem::path save = dir / "save.db";
  ASSERT_TRUE(testsupport::PrepareSave(save, {{"PertamaKali", 1}, {"Tutorial", 1}}));
  std::ofstream(dir / "day.txt") << DayScript();
  ASSERT_EQ(testsupport::RunScript(dir.Path(), dir / "day.txt", "--seed 11"), 0)
      << testsupport::Read(dir / "err.txt");

  // The rating went both up (meals eaten) and down (refusals, give-ups).
  std::vector<float> ratings = Ratings(testsupport::Read(dir / "out.txt"));
  ASSERT_EQ(ratings.size(), 15u);
  bool rose = false;
  bool fell = false;
  float last = 0.0f;
  for (float rating : ratings) {
    rose = rose || rating > last;
    fell = fell || rating < last;
    last = rating;
  }
  EXPECT_TRUE(rose);
  EXPECT_TRUE(fell);

  std::string notice;
  auto store = platform::Store::Open(save, notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(store->GetInt("StarterPack"), 1);
  EXPECT_GT(store->GetInt("Terjual"), 20);
  EXPECT_GT(store->GetInt("Uang"), 50000 + 20 * 3000);
  EXPECT_LT(store->GetInt("StokMie"), 100);
  EXPECT_EQ(store->GetInt("Jam"), 7);
}

}  // namespace
