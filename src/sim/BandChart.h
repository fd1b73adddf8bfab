// The chart of a sweep: money (left axis) and bowls sold (right axis) per day
// as the median across the seeds with the band from 10 % to 90 %; with a
// second data set, its bands beside the first in other colours.
#pragma once

#include <string>
#include <vector>

#include "sim/LabTable.h"

namespace sim {

struct BandSet {
  std::string name;  // for the legend
  const std::vector<LabRow>* rows = nullptr;
};

std::string BandChart(const std::vector<BandSet>& sets, const std::string& title);

}  // namespace sim
