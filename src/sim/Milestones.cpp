/*
 * Turns the daily rows of a sweep into one spread per milestone and lays the spreads out as a
 * fixed-width text table. Each seed yields the first day on which a milestone's test holds, or
 * infinity, and the sorted days go through NearestRank to give the three percentiles. Infinity
 * lives only inside this calculation: Day turns it into an empty optional, which the table prints
 * as "never". The table pairs two data sets by position, which works because both follow the order
 * of the one milestone list.
 */
#include "sim/Milestones.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

namespace sim {

namespace {

struct Milestone {
  const char* name;
  std::function<bool(const LabRow&, const Goals&)> reached;
};

// The list is built once, on the first call. Its order is the order of the spreads and of the
// table's lines, so two data sets can only be compared line by line if both were made with the
// same list.
const std::vector<Milestone>& AllMilestones() {
  static const std::vector<Milestone> kAll = {
      {"one table", [](const LabRow& r, const Goals&) { return r.tables >= 1; }},
      {"all tables", [](const LabRow& r, const Goals& g) { return r.tables >= g.tables; }},
      {"1 million in hand", [](const LabRow& r, const Goals&) { return r.money >= 1000000; }},
      {"rating 4.0", [](const LabRow& r, const Goals&) { return r.rating >= 4.0; }},
      {"rating 5.0", [](const LabRow& r, const Goals&) { return r.rating >= 5.0; }},
      {"every upgrade at max",
       [](const LabRow& r, const Goals& g) { return r.levels == g.maximumLevels; }},
  };
  return kAll;
}

// Infinity sorts behind every real day, so the seeds that never got there fill the highest ranks,
// and it compares equal to itself, so they can be counted.
constexpr double kNever = std::numeric_limits<double>::infinity();

std::optional<int> Day(double value) {
  // The test has to come before the cast, since converting infinity to int is undefined.
  if (std::isinf(value)) return std::nullopt;
  return static_cast<int>(value);
}

std::string DayText(const std::optional<int>& day) {
  return day ? std::to_string(*day) : "never";
}

// The change from the first data set to the second: day 12 to day 9 gives "-3", and equal days
// give "+0".
std::string Shift(const std::optional<int>& from, const std::optional<int>& to) {
  if (!from && !to) return "";
  if (!from) return "now reached";
  if (!to) return "no longer";
  char text[16];
  std::snprintf(text, sizeof text, "%+d", *to - *from);
  return text;
}

}  // namespace

// Expects ascending values. Five values at q 0.5 give ceil(2.5) = rank 3, which is index 2. The
// clamp raises rank 0, as q 0 gives, to 1, so that the subtraction cannot wrap around.
double NearestRank(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return kNever;
  const std::size_t rank =
      static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Expects ascending, finite values, and gives 0 for none, where NearestRank gives infinity. For
// 10, 20, 30, 40 at q 0.5 the position is 1.5, so the result is 20 + 10 * 0.5 = 25. At q 1 there
// is no value above, and the min keeps the index on the last one.
double Interpolated(const std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0.0;
  const double at = q * static_cast<double>(sorted.size() - 1);
  const std::size_t below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

std::vector<MilestoneSpread> Milestones(const std::vector<LabRow>& rows, const Goals& goals) {
  const std::vector<std::vector<const LabRow*>> seeds = BySeed(rows);
  std::vector<MilestoneSpread> spreads;
  for (const Milestone& milestone : AllMilestones()) {
    std::vector<double> days;
    for (const std::vector<const LabRow*>& seed : seeds) {
      double first = kNever;
      for (const LabRow* row : seed) {
        // The search stops at the first match, so a seed's rows must come in day order. A
        // milestone lost again later, such as money that is then spent, still counts from its
        // first day.
        if (milestone.reached(*row, goals)) {
          first = row->day;
          break;
        }
      }
      days.push_back(first);
    }
    std::sort(days.begin(), days.end());
    MilestoneSpread spread;
    spread.name = milestone.name;
    spread.seeds = static_cast<int>(days.size());
    spread.never = static_cast<int>(std::count(days.begin(), days.end(), kNever));
    // Of ten seeds the median is the fifth value: with five that never got there it is still a
    // real day, with six it is infinity and becomes no day.
    spread.median = Day(NearestRank(days, 0.5));
    spread.p10 = Day(NearestRank(days, 0.1));
    spread.p90 = Day(NearestRank(days, 0.9));
    spreads.push_back(spread);
  }
  return spreads;
}

std::string MilestoneTable(const std::vector<MilestoneSpread>& first,
                           const std::vector<MilestoneSpread>* other) {
  std::string text;
  char line[200];
  std::snprintf(line, sizeof line, "%-34s %7s %6s %6s %11s", "first day that ends with", "median",
                "10 %", "90 %", "never");
  text += line;
  if (other) {
    std::snprintf(line, sizeof line, "  | %7s %6s %6s %11s  %s", "median", "10 %", "90 %", "never",
                  "median shift");
    text += line;
  }
  text += "\n";
  for (std::size_t i = 0; i < first.size(); ++i) {
    const MilestoneSpread& m = first[i];
    const std::string never = std::to_string(m.never) + " of " + std::to_string(m.seeds);
    std::snprintf(line, sizeof line, "%-34s %7s %6s %6s %11s", m.name.c_str(),
                  DayText(m.median).c_str(), DayText(m.p10).c_str(), DayText(m.p90).c_str(),
                  never.c_str());
    text += line;
    // A second data set with fewer spreads leaves its columns out on the remaining lines.
    if (other && i < other->size()) {
      const MilestoneSpread& o = (*other)[i];
      const std::string otherNever = std::to_string(o.never) + " of " + std::to_string(o.seeds);
      std::snprintf(line, sizeof line, "  | %7s %6s %6s %11s  %s", DayText(o.median).c_str(),
                    DayText(o.p10).c_str(), DayText(o.p90).c_str(), otherNever.c_str(),
                    Shift(m.median, o.median).c_str());
      text += line;
    }
    // The shift of a milestone that neither data set reached is left blank.
    text.erase(text.find_last_not_of(' ') + 1);
    text += "\n";
  }
  return text;
}

}  // namespace sim
