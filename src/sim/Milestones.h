// The milestones of a sweep: for each seed the first day that ends with one
// table bought, with all of them, with a million or more in hand, with the
// rating at 4.0 and at 5.0, and with every upgrade at its maximum; over the
// seeds their median, 10 % and 90 %, and how many seeds never reached them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/LabTable.h"

namespace sim {

// What "all tables" and "every upgrade at its maximum" mean for a data set.
struct Goals {
  int tables = 0;
  std::string maximumLevels;  // as the table's levels column writes them
};

struct MilestoneSpread {
  std::string name;
  // Days; none when the share of seeds that never reached it is larger.
  std::optional<int> median, p10, p90;
  int never = 0;
  int seeds = 0;
};

std::vector<MilestoneSpread> Milestones(const std::vector<LabRow>& rows, const Goals& goals);

// The table printed at the end of a sweep; with `other`, a second data set's
// columns and each milestone's shift in days (other minus first).
std::string MilestoneTable(const std::vector<MilestoneSpread>& first,
                           const std::vector<MilestoneSpread>* other = nullptr);

// The value below which a share `q` (0 to 1) of the sorted values lies, by
// nearest rank: always one of the values.
double NearestRank(const std::vector<double>& sorted, double q);
// The same by linear interpolation between the two nearest ranks.
double Interpolated(const std::vector<double>& sorted, double q);

}  // namespace sim
