// A simulated run's figures as text: a line a day for the terminal and the
// CSV table.
#include <cstdio>
#include <string>
#include <vector>

#include "sim/Simulator.h"

namespace sim {

// The index is the position in DayFigures::spent, so the names must stay in the order of the
// kinds. `kind` must be from 0 to kSpendKinds - 1, as nothing checks it here.
const char* SpendKindName(int kind) {
  static const char* const kNames[kSpendKinds] = {"tables",   "ingredients", "equipment", "cart",
                                                  "patience", "spawn",       "stock",     "games"};
  return kNames[kind];
}

std::string DayLine(const DayFigures& d) {
  char head[200];
  std::snprintf(head, sizeof head,
                "day %d: money %lld, bowls %d, rating %.2f, refused %d, gave up %d, tables %d, "
                "levels %s, spent",
                d.day, d.money, d.bowls, static_cast<double>(d.rating), d.refusals, d.giveUps,
                d.tables, d.levels.c_str());
  std::string line = head;
  for (int k = 0; k < kSpendKinds; ++k) {
    line += std::string(k ? ", " : " ") + SpendKindName(k) + " " + std::to_string(d.spent[k]);
  }
  return line;
}

// The columns must stay in CsvRow's order. The lab's table reader compares this header word for
// word and then takes the fields by position, so a change here makes it refuse tables written
// before.
std::string CsvHeader() {
  std::string text = "day,money,bowls,rating,refusals,giveups,tables,levels";
  for (int k = 0; k < kSpendKinds; ++k) text += std::string(",spent_") + SpendKindName(k);
  return text;
}

std::string CsvRow(const DayFigures& d) {
  char row[160];
  // The levels stand in quotes so that a comma within them doesn't split the field. The rating is
  // rounded to three decimals.
  std::snprintf(row, sizeof row, "%d,%lld,%d,%.3f,%d,%d,%d,\"%s\"", d.day, d.money, d.bowls,
                static_cast<double>(d.rating), d.refusals, d.giveUps, d.tables, d.levels.c_str());
  std::string text = row;
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + string there.
  for (long long s : d.spent) text.append(",").append(std::to_string(s));
  return text;
}

// With no days the table is just its header line.
std::string CsvText(const std::vector<DayFigures>& days) {
  std::string text = CsvHeader() + "\n";
  for (const DayFigures& d : days) text += CsvRow(d) + "\n";
  return text;
}

}  // namespace sim
