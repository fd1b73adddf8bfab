// The balance lab: plays many seeds of `--simulate` at once on every core
// (optionally one slice of them, optionally on a second data folder too), or
// merges the tables of slices played elsewhere, and reports the spread: the
// band chart, the seeded table and the milestones.
#pragma once

#include "platform/ads/SimulatedAdService.h"
#include "sim/LabOptions.h"
#include "sim/Simulator.h"

namespace sim {

// `run` gives the days, the bot and the report and table files; returns the
// exit status (2 for bad input: a folder or table that is not one). A merge
// names its bot in the chart's title only when `botNamed`, since the tables do
// not record it.
int RunLab(const LabOptions& lab, const SimOptions& run, platform::AdNetwork ads, bool botNamed);

// "days.csv" becomes "days-compare.csv": the second data set's table.
std::string CompareTablePath(const std::string& csv);

}  // namespace sim
