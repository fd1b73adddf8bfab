// docs/balance.md reports a first day played by docs/runs/first-day.txt and
// charts 30 simulated days of two bots; the figures it gives must be what
// those runs show, so a change of balance that moves them makes the doc be
// written again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>

#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

const std::filesystem::path kSource = std::filesystem::path(NOODLECART_TEST_DATA) / "../..";

using testsupport::Read;

// The last value of an integer key in the run's dump lines.
std::string LastInt(const std::string& dumps, const std::string& key) {
  const std::regex pattern("\"" + key + "\": \\{\"int\": (-?[0-9]+)\\}");
  std::string last;
  for (auto it = std::sregex_iterator(dumps.begin(), dumps.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    last = (*it)[1].str();
  }
  return last;
}

TEST(BalanceDoc, TheFirstDaysFiguresAreWhatItsRunShows) {
  testsupport::TempFolder dir;
  ASSERT_EQ(testsupport::RunGame(dir.Path(), "--headless --seed 11 --script " +
                                                 (kSource / "docs/runs/first-day.txt").string() +
                                                 " --save " + (dir / "day.db").string()),
            0)
      << Read(dir / "err.txt");
  const std::string dumps = Read(dir / "out.txt");
  const std::string sold = LastInt(dumps, "Terjual");
  const std::string money = LastInt(dumps, "Uang");
  ASSERT_FALSE(sold.empty());
  EXPECT_EQ(LastInt(dumps, "StokAyam"), "0") << "the doc says chicken runs out first";
  const std::string doc = Read(kSource / "docs/balance.md");
  EXPECT_THAT(doc, testing::HasSubstr("sells " + sold + " bowls"));
  EXPECT_THAT(doc, testing::HasSubstr("from 50000 to " + money + "."));
}

// The charted runs are deterministic, so a short run of each bot must give
// the first rows of the table kept beside its chart. Two days keep the test
// cheap and still cover restocks, a day change and the purchases after it.
TEST(BalanceDoc, TheChartedRunsStartAsAFreshRunDoes) {
  for (const std::string bot : {"steady", "idle"}) {
    testsupport::TempFolder dir;
    ASSERT_EQ(testsupport::RunGame(dir.Path(), "--simulate 2 --bot " + bot + " --seed 11 --csv " +
                                                   (dir / "days.csv").string()),
              0)
        << Read(dir / "err.txt");
    const std::string fresh = Read(dir / "days.csv");
    const std::string kept = Read(kSource / ("docs/runs/" + bot + "-30days.csv"));
    ASSERT_EQ(std::count(fresh.begin(), fresh.end(), '\n'), 3) << fresh;
    EXPECT_EQ(kept.substr(0, fresh.size()), fresh)
        << bot << ": run `noodlecart --simulate 30 --bot " << bot
        << " --seed 11` again for docs/balance.md";
    EXPECT_THAT(Read(kSource / "docs/balance.md"),
                testing::HasSubstr("balance-" + bot + "-30days.svg"));
  }
}

}  // namespace
