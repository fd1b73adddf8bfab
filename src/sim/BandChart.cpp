/*
 * Reduces each data set's rows to three lines a day, the 10 %, 50 % and 90 % points across the
 * seeds, and draws them as one SVG chart. Bands collects a set's values day by day and AddDay
 * turns each day into one point of the lines. BandChart does this for every set before it draws
 * anything, since the axis tops and the day count are shared and depend on all the sets.
 */
#include "sim/BandChart.h"

#include <algorithm>

#include "sim/ChartParts.h"
#include "sim/Milestones.h"

namespace sim {

namespace {

// Colours of the second data set.
constexpr const char* kOtherMoney = "#17a589";
constexpr const char* kOtherBowls = "#e67e22";

struct Lines {
  std::vector<double> low, median, high;
};

struct DayBands {
  Lines money, bowls;
};

// Sorts its own copy because Interpolated is given the values in ascending order. Each call adds
// one point to all three lines, so index d is day d + 1 in each of them.
void AddDay(std::vector<double> values, Lines& lines) {
  std::sort(values.begin(), values.end());
  lines.low.push_back(Interpolated(values, 0.1));
  lines.median.push_back(Interpolated(values, 0.5));
  lines.high.push_back(Interpolated(values, 0.9));
}

// Each day over the seeds that played it.
DayBands Bands(const std::vector<LabRow>& rows) {
  int lastDay = 0;
  for (const LabRow& row : rows) lastDay = std::max(lastDay, row.day);
  std::vector<std::vector<double>> money(lastDay), bowls(lastDay);
  for (const LabRow& row : rows) {
    // Days count from 1 and index the lists as day - 1, so a day below 1 would land outside them.
    if (row.day < 1) continue;
    money[row.day - 1].push_back(static_cast<double>(row.money));
    bowls[row.day - 1].push_back(row.bowls);
  }
  DayBands bands;
  for (int d = 0; d < lastDay; ++d) {
    AddDay(money[d], bands.money);
    AddDay(bowls[d], bands.bowls);
  }
  return bands;
}

// Keeps the running `top` when a set has no days, as max_element of an empty list may not be
// dereferenced.
double Highest(const std::vector<double>& values, double top) {
  return values.empty() ? top : std::max(top, *std::max_element(values.begin(), values.end()));
}

}  // namespace

std::string BandChart(const std::vector<BandSet>& sets, const std::string& title) {
  std::vector<DayBands> bands;
  double moneyTop = 0, bowlTop = 0;
  int lastDay = 0;
  for (const BandSet& set : sets) {
    bands.push_back(Bands(*set.rows));
    // The 90 % line is enough to find the top, as the other two lie at or below it.
    moneyTop = Highest(bands.back().money.high, moneyTop);
    bowlTop = Highest(bands.back().bowls.high, bowlTop);
    lastDay = std::max(lastDay, static_cast<int>(bands.back().money.median.size()));
  }
  moneyTop = chart::NiceTop(moneyTop);
  bowlTop = chart::NiceTop(bowlTop);
  std::string svg = chart::Frame(title, moneyTop, bowlTop, lastDay);
  int legend = 0;
  for (std::size_t i = 0; i < sets.size(); ++i) {
    const char* money = i == 0 ? chart::kMoneyColour : kOtherMoney;
    const char* bowls = i == 0 ? chart::kBowlColour : kOtherBowls;
    const char* dash = i == 0 ? "" : " stroke-dasharray=\"7 4\"";
    const DayBands& b = bands[i];
    // SVG paints in the order written: the bands go first so that this set's median lines stay
    // visible on top of them.
    svg += chart::Band(b.money.low, b.money.high, moneyTop, lastDay, money);
    svg += chart::Band(b.bowls.low, b.bowls.high, bowlTop, lastDay, bowls);
    svg += chart::Polyline(b.money.median, moneyTop, lastDay, money, dash);
    svg += chart::Polyline(b.bowls.median, bowlTop, lastDay, bowls, dash);
    const std::string of = sets[i].name.empty() ? "" : ", " + sets[i].name;
    const std::string moneyFill = std::string("fill=\"") + money + "\"";
    const std::string bowlFill = std::string("fill=\"") + bowls + "\"";
    svg += chart::Text(chart::LegendX(), chart::LegendY(legend++),
                       "— money" + of + ": median, band 10–90 % (left axis)", moneyFill.c_str());
    svg +=
        chart::Text(chart::LegendX(), chart::LegendY(legend++),
                    "— bowls sold" + of + ": median, band 10–90 % (right axis)", bowlFill.c_str());
  }
  svg += chart::End();
  return svg;
}

}  // namespace sim
