/*
 * Writes, reads and orders the table of all seeds' days. Fresh results go through RowsOf, which
 * formats each day as CSV and parses it again, while saved tables go through ReadLabCsv; both use
 * ParseRow, so the two sources yield the same rounded values. SortRows then puts rows in order and
 * refuses repeated days, and BySeed needs rows that already stand together by seed.
 */
#include "sim/LabTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace sim {

namespace {

// The fields of a row; the levels field is the one in quotes.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  bool quoted = false;
  // Runs one step past the end so that the last field is pushed too. A trailing comma therefore
  // gives an empty last field, and an empty line gives one empty field.
  for (std::size_t i = 0; i <= line.size(); ++i) {
    // Quotes only switch the splitting off and stay in the field, where ParseRow checks for them.
    if (i < line.size() && line[i] == '"') quoted = !quoted;
    if (i == line.size() || (line[i] == ',' && !quoted)) {
      fields.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return fields;
}

// Takes the text only if all of it is the number: "12x" stops early and fails, as does a value too
// large for the type.
template <class Number>
bool Whole(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  auto [last, problem] = std::from_chars(text.data(), end, out);
  return problem == std::errc() && last == end && !text.empty();
}

// By strtod: the browser build's library has no from_chars for doubles. The game
// sets no locale, so the point is the decimal point.
bool Decimal(std::string_view text, double& out) {
  // strtod would also accept leading spaces, signs, "inf" and "nan"; asking for a digit first
  // keeps them out.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  // strtod needs a terminating zero, which a view into the line doesn't have.
  const std::string copy(text);
  char* end = nullptr;
  out = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size();
}

// Column positions after the seed.
enum Column { kDay = 1, kMoney, kBowls, kRating, kRefusals, kGiveUps, kTables, kLevels };

bool ParseRow(std::string_view line, LabRow& row, std::string& fault) {
  const std::vector<std::string_view> fields = Fields(line);
  // The seed, the columns up to the levels, and one per spend kind: 1 + 8 + 8 = 17 with eight
  // kinds.
  const std::size_t expected = 1 + kLevels + kSpendKinds;
  if (fields.size() != expected) {
    fault = std::to_string(fields.size()) + " fields where a row has " + std::to_string(expected);
    return false;
  }
  // Refusals, give-ups and the spent sums are checked as numbers but not kept apart; they live on
  // in `row.text`.
  long long unused = 0;
  bool ok = Whole(fields[0], row.seed) && Whole(fields[kDay], row.day) &&
            Whole(fields[kMoney], row.money) && Whole(fields[kBowls], row.bowls) &&
            Decimal(fields[kRating], row.rating) && Whole(fields[kRefusals], unused) &&
            Whole(fields[kGiveUps], unused) && Whole(fields[kTables], row.tables);
  for (std::size_t k = kLevels + 1; ok && k < fields.size(); ++k) ok = Whole(fields[k], unused);
  const std::string_view levels = fields[kLevels];
  if (!ok || levels.size() < 2 || levels.front() != '"' || levels.back() != '"') {
    fault = "a field that is not a number where one is due, or levels not in quotes";
    return false;
  }
  row.levels = std::string(levels.substr(1, levels.size() - 2));
  // Keeps everything after the seed and its comma unchanged, so writing the row again gives the
  // same characters.
  row.text = std::string(line.substr(fields[0].size() + 1));
  return true;
}

}  // namespace

std::string LabCsvHeader() {
  return "seed," + CsvHeader();
}

std::string LabCsvText(const std::vector<LabRow>& rows) {
  std::string text = LabCsvHeader() + "\n";
  for (const LabRow& row : rows) text += std::to_string(row.seed) + "," + row.text + "\n";
  return text;
}

std::vector<LabRow> RowsOf(const std::vector<SeedResult>& results) {
  std::vector<LabRow> rows;
  for (const SeedResult& result : results) {
    for (const DayFigures& day : result.days) {
      LabRow row;
      std::string fault;
      // Always true: the row was written by CsvRow.
      if (ParseRow(std::to_string(result.seed) + "," + CsvRow(day), row, fault)) {
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

bool ReadLabCsv(const std::string& path, std::vector<LabRow>& rows, std::string& error) {
  // Binary mode leaves line ends as they are, so a table with CRLF ends is refused at its first
  // line: the '\r' stays in the text compared.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read the table '" + path + "'";
    return false;
  }
  std::string line;
  if (!std::getline(file, line) || line != LabCsvHeader()) {
    error =
        path + ":1: not a table of a --seeds run (its first line must be '" + LabCsvHeader() + "')";
    return false;
  }
  for (int number = 2; std::getline(file, line); ++number) {
    LabRow row;
    std::string fault;
    if (!ParseRow(line, row, fault)) {
      error = path + ":" + std::to_string(number) + ": " + fault;
      return false;
    }
    rows.push_back(std::move(row));
  }
  return true;
}

bool SortRows(std::vector<LabRow>& rows, std::string& error) {
  const auto key = [](const LabRow& row) { return std::pair(row.seed, row.day); };
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const LabRow& a, const LabRow& b) { return key(a) < key(b); });
  // After the sort equal keys are neighbours, so comparing each row with the one before finds
  // every repeat.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (key(rows[i]) == key(rows[i - 1])) {
      error = "seed " + std::to_string(rows[i].seed) + " has day " + std::to_string(rows[i].day) +
              " twice: are two tables of the same slice merged?";
      return false;
    }
  }
  return true;
}

std::vector<std::vector<const LabRow*>> BySeed(const std::vector<LabRow>& rows) {
  std::vector<std::vector<const LabRow*>> seeds;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // A new list starts whenever the seed changes, so unsorted rows would split a seed into
    // several lists. The pointers lead into `rows`, which must outlive the result and not be
    // resized or reordered meanwhile.
    if (i == 0 || rows[i].seed != rows[i - 1].seed) seeds.emplace_back();
    seeds.back().push_back(&rows[i]);
  }
  return seeds;
}

}  // namespace sim
