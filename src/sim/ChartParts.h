// What the simulator's charts share: the frame of money (left axis) and bowls
// (right axis) over the game days, the round axis tops and the SVG pieces.
#pragma once

#include <string>
#include <vector>

namespace sim::chart {

inline constexpr const char* kMoneyColour = "#1f5fa8";
inline constexpr const char* kBowlColour = "#c0392b";

// A round top for an axis: 1, 2 or 5 times a power of ten.
double NiceTop(double value);
// The header, title, grid with both axes' numbers, day labels and axis names.
std::string Frame(const std::string& title, double moneyTop, double bowlTop, int lastDay);
std::string Text(double x, double y, const std::string& words, const char* extra = "");
double X(double dayIndex, int lastDay);
double Y(double value, double top);
std::string Polyline(const std::vector<double>& values, double top, int lastDay, const char* colour,
                     const char* extra = "");
// The area between two lines of the same days, filled lightly.
std::string Band(const std::vector<double>& low, const std::vector<double>& high, double top,
                 int lastDay, const char* colour);
// Where the legend's line `n` goes (0 first).
double LegendY(int n);
double LegendX();
std::string End();

}  // namespace sim::chart
