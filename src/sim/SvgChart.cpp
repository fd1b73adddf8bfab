// The chart of a simulated run: money (left axis) and bowls sold (right axis)
// per day, one line each, with labelled axes so it reads on its own.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/Simulator.h"

namespace sim {

namespace {

// Pixel positions within the SVG, where y grows downwards, so the plot's zero line lies at
// kBottom, the larger number.
constexpr double kWidth = 800, kHeight = 460;
constexpr double kLeft = 90, kRight = 710, kTop = 50, kBottom = 390;

// A round top for an axis: 1, 2 or 5 times a power of ten.
double NiceTop(double value) {
  // Keeps the top above zero, since Polyline divides by it; a run with no days or no sales gets an
  // axis from 0 to 1.
  if (value <= 0) return 1;
  double step = 1;
  while (step * 10 <= value) step *= 10;
  // For 3400 the step is 1000, so 1000 and 2000 are too small and 5000 is taken; 7000 needs the
  // factor 10 and gives 10000.
  for (double f : {1.0, 2.0, 5.0, 10.0}) {
    if (f * step >= value) return f * step;
  }
  return 10 * step;
}

// Short axis labels: %g drops trailing zeros, so 2500 becomes "2.5k" and 400000 becomes "400k".
std::string Number(double value) {
  char text[32];
  if (value >= 1e6) {
    std::snprintf(text, sizeof text, "%gM", value / 1e6);
  } else if (value >= 1e3) {
    std::snprintf(text, sizeof text, "%gk", value / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%g", value);
  }
  return text;
}

// Only the opening tag has to fit the 128 bytes, so a long `extra` would be cut there while
// `words` may have any length. The words go in as they are and must already be valid XML text.
std::string Text(double x, double y, const std::string& words, const char* extra = "") {
  char head[128];
  std::snprintf(head, sizeof head, "<text x=\"%.1f\" y=\"%.1f\" %s>", x, y, extra);
  return head + words + "</text>\n";
}

std::string Polyline(const std::vector<double>& values, double top, int lastDay,
                     const char* colour) {
  std::string points;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The first day sits on the left axis and the last on the right one; a single day goes to the
    // middle, which also avoids dividing by zero. With 11 days, index 5 lands at 90 + 620 * 0.5 =
    // 400.
    double x = kLeft + (kRight - kLeft) * (lastDay > 1 ? double(i) / (lastDay - 1) : 0.5);
    // Subtracting from kBottom turns the scale upright: a value equal to `top` lands at 50, half
    // of it at 220.
    double y = kBottom - (kBottom - kTop) * values[i] / top;
    char pair[48];
    std::snprintf(pair, sizeof pair, "%.1f,%.1f ", x, y);
    points += pair;
  }
  return std::string("<polyline fill=\"none\" stroke-width=\"2.5\" stroke=\"") + colour +
         "\" points=\"" + points + "\"/>\n";
}

}  // namespace

std::string SvgChart(const std::vector<DayFigures>& days, const std::string& title) {
  std::vector<double> money, bowls;
  for (const DayFigures& d : days) {
    money.push_back(static_cast<double>(d.money));
    bowls.push_back(d.bowls);
  }
  // max_element returns end() for an empty vector, which must not be dereferenced, hence the
  // check.
  const double moneyTop =
      NiceTop(money.empty() ? 0 : *std::max_element(money.begin(), money.end()));
  const double bowlTop = NiceTop(bowls.empty() ? 0 : *std::max_element(bowls.begin(), bowls.end()));
  // Days are placed and labelled by their position in the vector, counted from 1, not by
  // DayFigures::day.
  const int lastDay = static_cast<int>(days.size());
  char head[256];
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" "
                "viewBox=\"0 0 %g %g\" font-family=\"sans-serif\" font-size=\"13\">\n",
                kWidth, kHeight, kWidth, kHeight);
  std::string svg = head;
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += Text(kWidth / 2, 28, "Noodle cart, " + title, "text-anchor=\"middle\" font-size=\"17\"");
  // Both axes share these six lines, each labelled with the same fifth of its own top: with tops
  // of 5000 and 200, the second line reads 1k and 40.
  for (int i = 0; i <= 5; ++i) {
    const double y = kBottom - (kBottom - kTop) * i / 5.0;
    char line[160];
    std::snprintf(line, sizeof line,
                  "<line x1=\"%g\" y1=\"%.1f\" x2=\"%g\" y2=\"%.1f\" stroke=\"#ddd\"/>\n", kLeft, y,
                  kRight, y);
    svg += line;
    svg +=
        Text(kLeft - 8, y + 4, Number(moneyTop * i / 5.0), "text-anchor=\"end\" fill=\"#1f5fa8\"");
    svg += Text(kRight + 8, y + 4, Number(bowlTop * i / 5.0), "fill=\"#c0392b\"");
  }
  // At least 1, or the loop below would never advance for runs under ten days. Thirty days give a
  // step of 3 and the labels 1, 4, 7 up to 28.
  const int step = std::max(1, lastDay / 10);
  for (int day = 1; day <= lastDay; day += step) {
    const double x =
        kLeft + (kRight - kLeft) * (lastDay > 1 ? double(day - 1) / (lastDay - 1) : 0.5);
    svg += Text(x, kBottom + 18, std::to_string(day), "text-anchor=\"middle\"");
  }
  char axes[200];
  std::snprintf(axes, sizeof axes,
                "<path d=\"M%g %g V%g H%g V%g\" fill=\"none\" stroke=\"black\"/>\n", kLeft, kTop,
                kBottom, kRight, kTop);
  svg += axes;
  svg += Text((kLeft + kRight) / 2, kBottom + 40, "game day", "text-anchor=\"middle\"");
  // The rotation centre repeats the text's own point, (50 + 390) / 2 = 220, as a literal, so it
  // must change along with the layout constants; the same holds for the right-hand title.
  svg += Text(22, (kTop + kBottom) / 2, "money at the day's close",
              "text-anchor=\"middle\" fill=\"#1f5fa8\" transform=\"rotate(-90 22 220)\"");
  svg += Text(kWidth - 22, (kTop + kBottom) / 2, "bowls sold that day",
              "text-anchor=\"middle\" fill=\"#c0392b\" transform=\"rotate(90 778 220)\"");
  // Each line must use the top its axis was labelled with. Coming after the grid, the lines are
  // painted over it.
  svg += Polyline(money, moneyTop, lastDay, "#1f5fa8");
  svg += Polyline(bowls, bowlTop, lastDay, "#c0392b");
  svg += Text(kLeft + 10, kTop + 16, "— money (left axis)", "fill=\"#1f5fa8\"");
  svg += Text(kLeft + 10, kTop + 34, "— bowls sold (right axis)", "fill=\"#c0392b\"");
  svg += "</svg>\n";
  return svg;
}

}  // namespace sim
