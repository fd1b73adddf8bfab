// The chart of a simulated run: money (left axis) and bowls sold (right axis)
// per day, one line each, with labelled axes so it reads on its own.
#include <algorithm>
#include <string>
#include <vector>

#include "sim/ChartParts.h"
#include "sim/Simulator.h"

namespace sim {

std::string SvgChart(const std::vector<DayFigures>& days, const std::string& title) {
  std::vector<double> money, bowls;
  for (const DayFigures& d : days) {
    money.push_back(static_cast<double>(d.money));
    bowls.push_back(d.bowls);
  }
  const double moneyTop =
      chart::NiceTop(money.empty() ? 0 : *std::max_element(money.begin(), money.end()));
  const double bowlTop =
      chart::NiceTop(bowls.empty() ? 0 : *std::max_element(bowls.begin(), bowls.end()));
  const int lastDay = static_cast<int>(days.size());
  std::string svg = chart::Frame(title, moneyTop, bowlTop, lastDay);
  svg += chart::Polyline(money, moneyTop, lastDay, chart::kMoneyColour);
  svg += chart::Polyline(bowls, bowlTop, lastDay, chart::kBowlColour);
  svg +=
      chart::Text(chart::LegendX(), chart::LegendY(0), "— money (left axis)", "fill=\"#1f5fa8\"");
  svg += chart::Text(chart::LegendX(), chart::LegendY(1), "— bowls sold (right axis)",
                     "fill=\"#c0392b\"");
  svg += chart::End();
  return svg;
}

}  // namespace sim
