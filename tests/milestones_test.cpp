// The sweep's milestones: the first day each seed reaches a goal, and their
// median, 10 % and 90 % by nearest rank with the seeds that never reached it
// counted as later than all, so that a milestone most seeds miss reads "never".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sim/Milestones.h"

namespace {

using sim::LabRow;

// Upgrade levels as one string, compared whole by the "every upgrade at max" goal. A row one level
// short of this string has not reached it.
constexpr const char* kMax = "10,10,10,10/5,5,5/15/20/6";
constexpr const char* kStart = "1,1,1,1/1,1,1/1/1/1";

// The defaults leave the tables, rating and upgrade goals unreached, so a test that varies only
// the money moves only the money milestone.
LabRow Day(std::uint32_t seed, int day, long long money, double rating = 0.0, int tables = 0,
           const char* levels = kStart) {
  LabRow row;
  row.seed = seed;
  row.day = day;
  row.money = money;
  row.rating = rating;
  row.tables = tables;
  row.levels = levels;
  return row;
}

// Seeds 1 to `reaching` hold a million from day `seed` on; the others never do.
std::vector<LabRow> Millions(int seeds, int reaching, int days) {
  std::vector<LabRow> rows;
  for (int s = 1; s <= seeds; ++s) {
    for (int d = 1; d <= days; ++d) {
      // Seed s first holds the million on day s, so the sorted first days are simply 1, 2, 3 and
      // so on. `days` must be at least `reaching`, or the later seeds never get there. The other
      // rows stay one short of the goal.
      rows.push_back(Day(s, d, s <= reaching && d >= s ? 1000000 : 999999));
    }
  }
  return rows;
}

// Returns a reference into `all`, so the vector must outlive the result.
const sim::MilestoneSpread& Named(const std::vector<sim::MilestoneSpread>& all,
                                  const std::string& name) {
  for (const sim::MilestoneSpread& m : all) {
    if (m.name == name) return m;
  }
  // The failure is not fatal and a reference must still be returned, so the first entry stands in.
  // This needs a vector that is not empty.
  ADD_FAILURE() << "no milestone " << name;
  return all.front();
}

TEST(Milestones, TheSpreadIsByNearestRankWithTheNeverReachedLast) {
  struct Case {
    int seeds, reaching;
    std::optional<int> p10, median, p90;
    int never;
  };
  const sim::Goals goals{4, kMax};
  // The rank is the share of the seeds rounded up. With 7 seeds, 0.7, 3.5 and 6.3 give ranks 1, 4
  // and 7. With 10 seeds of which 4 reach the goal, the median is rank 5, already a seed that
  // never did, while 5 reaching seeds just fill it.
  for (const Case& c : {
           Case{10, 10, 1, 5, 9, 0},
           Case{7, 7, 1, 4, 7, 0},
           Case{10, 4, 1, std::nullopt, std::nullopt, 6},
           Case{10, 5, 1, 5, std::nullopt, 5},
           Case{1, 1, 1, 1, 1, 0},
           Case{3, 0, std::nullopt, std::nullopt, std::nullopt, 3},
       }) {
    SCOPED_TRACE(std::to_string(c.reaching) + " of " + std::to_string(c.seeds));
    const std::vector<sim::MilestoneSpread> all =
        sim::Milestones(Millions(c.seeds, c.reaching, 12), goals);
    const sim::MilestoneSpread& m = Named(all, "1 million in hand");
    EXPECT_EQ(m.p10, c.p10);
    EXPECT_EQ(m.median, c.median);
    EXPECT_EQ(m.p90, c.p90);
    EXPECT_EQ(m.never, c.never);
    EXPECT_EQ(m.seeds, c.seeds);
  }
}

// Each milestone at its threshold and one step short of it.
TEST(Milestones, EachGoalCountsFromItsThresholdOn) {
  const sim::Goals goals{4, kMax};
  // One seed only, so each median is simply the first day that goal was met. The money drops back
  // to 0 on day 3, yet the milestone stays at day 2.
  const std::vector<LabRow> rows = {
      Day(1, 1, 999999, 3.999, 0, "10,10,10,10/5,5,5/15/20/5"),
      Day(1, 2, 1000000, 4.0, 1, kStart),
      Day(1, 3, 0, 4.999, 3, kMax),
      Day(1, 4, 0, 5.0, 4, kMax),
  };
  const std::vector<sim::MilestoneSpread> all = sim::Milestones(rows, goals);
  struct Case {
    const char* name;
    int day;
  };
  for (const Case& c :
       {Case{"one table", 2}, Case{"all tables", 4}, Case{"1 million in hand", 2},
        Case{"rating 4.0", 2}, Case{"rating 5.0", 4}, Case{"every upgrade at max", 3}}) {
    EXPECT_EQ(Named(all, c.name).median, c.day) << c.name;
  }
}

TEST(Milestones, TheComparedTableShowsEachMediansShift) {
  const sim::Goals goals{4, kMax};
  const std::vector<sim::MilestoneSpread> first = sim::Milestones(Millions(3, 3, 4), goals);
  std::vector<LabRow> later;
  for (LabRow row : Millions(3, 3, 4)) {
    // Moves each seed's first day two later: seeds 1 and 2 reach it on days 3 and 4, while seed 3
    // would need day 5 of 4 and so never does.
    row.money = row.money >= 1000000 && row.day >= static_cast<int>(row.seed) + 2 ? row.money : 0;
    row.tables = 1;
    later.push_back(row);
  }
  const std::vector<sim::MilestoneSpread> other = sim::Milestones(later, goals);
  const std::string table = sim::MilestoneTable(first, &other);
  // The columns run median, 10 %, 90 % and never. The median goes from 2 to 4, hence the +2 that
  // closes the line.
  EXPECT_THAT(table, testing::ContainsRegex("1 million in hand +2 +1 +3 +0 of 3 +\\| +4 +3 +"
                                            "never +1 of 3 +\\+2\n"));
  // A median that was "never" has no number to subtract from, so the shift is put in words. When
  // both sides are "never", as for the rating below, the line ends without a shift.
  EXPECT_THAT(table, testing::ContainsRegex("one table +never .* 1 +1 +1 +0 of 3 +now reached\n"));
  EXPECT_THAT(table, testing::ContainsRegex("rating 5.0 +never +never +never +3 of 3 +\\| +never "
                                            "+never +never +3 of 3\n"));
}

}  // namespace
