// The balance lab's table: every seed's every day, one CSV row each, the
// seed first and then the columns of a single run. The reports are made from
// these rows as read back from their text, so a table merged from slices
// gives exactly the report of the run that played them all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/SeedRun.h"

namespace sim {

struct LabRow {
  std::uint32_t seed = 0;
  int day = 0;
  long long money = 0;
  int bowls = 0;
  double rating = 0.0;
  int tables = 0;
  std::string levels;
  std::string text;  // the row as written, without the seed column
};

std::string LabCsvHeader();
std::string LabCsvText(const std::vector<LabRow>& rows);
// The rows of the results, in seed and day order.
std::vector<LabRow> RowsOf(const std::vector<SeedResult>& results);
// Appends the rows of a table written by a `--seeds` run; false with the file,
// line and fault in `error` when it is not one.
bool ReadLabCsv(const std::string& path, std::vector<LabRow>& rows, std::string& error);
// Seed and day order; false with the seed and day in `error` when a day stands twice.
bool SortRows(std::vector<LabRow>& rows, std::string& error);

// The seeds' rows, one list per seed, in seed order.
std::vector<std::vector<const LabRow*>> BySeed(const std::vector<LabRow>& rows);

}  // namespace sim
