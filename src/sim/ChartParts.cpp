/*
 * Builds the shared SVG pieces of the charts as strings, which the caller joins: Frame opens the
 * document, the lines, bands and texts follow, and End closes it. X and Y turn days and values
 * into positions in the plot area, and everything drawn there must use the same tops and day count
 * as the frame, or it won't match the axis numbers.
 */
#include "sim/ChartParts.h"

#include <cstdio>

namespace sim::chart {

namespace {

constexpr double kWidth = 800, kHeight = 460;
// The plot area's edges. The margins outside them hold the axis numbers, day labels and axis
// names.
constexpr double kLeft = 90, kRight = 710, kTop = 50, kBottom = 390;

// Shortens axis numbers: 2500 becomes "2.5k" and 1200000 becomes "1.2M". %g drops trailing zeros,
// so 2000 is "2k".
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

// The list's index is the day index, so values[0] is drawn at day 1.
std::string Points(const std::vector<double>& values, double top, int lastDay) {
  std::string points;
  for (std::size_t i = 0; i < values.size(); ++i) {
    char pair[48];
    std::snprintf(pair, sizeof pair, "%.1f,%.1f ", X(static_cast<double>(i), lastDay),
                  Y(values[i], top));
    points += pair;
  }
  return points;
}

}  // namespace

// Finds the largest power of ten not above the value, then the first multiple that covers it. For
// 3400 the step is 1000; 1000 and 2000 are too low, so the top is 5000. Values up to 1 give 1, and
// zero or less does too, which keeps Y from dividing by zero.
double NiceTop(double value) {
  if (value <= 0) return 1;
  double step = 1;
  while (step * 10 <= value) step *= 10;
  for (double f : {1.0, 2.0, 5.0, 10.0}) {
    if (f * step >= value) return f * step;
  }
  return 10 * step;
}

std::string Text(double x, double y, const std::string& words, const char* extra) {
  char head[128];
  std::snprintf(head, sizeof head, "<text x=\"%.1f\" y=\"%.1f\" %s>", x, y, extra);
  // The words are joined outside the fixed buffer, so a long title isn't cut.
  return head + words + "</text>\n";
}

double X(double dayIndex, int lastDay) {
  // The first day sits on the left edge and the last on the right: day 3 of 5 has index 2 and
  // falls at 90 + 620 * 2 / 4 = 400. A single day goes to the middle, which also avoids dividing
  // by zero.
  return kLeft + (kRight - kLeft) * (lastDay > 1 ? dayIndex / (lastDay - 1) : 0.5);
}

double Y(double value, double top) {
  // SVG's y grows downwards, so zero is at the bottom, 390, and `top` at 50; half of `top` gives
  // 220.
  return kBottom - (kBottom - kTop) * value / top;
}

std::string Polyline(const std::vector<double>& values, double top, int lastDay, const char* colour,
                     const char* extra) {
  return std::string("<polyline fill=\"none\" stroke-width=\"2.5\" stroke=\"") + colour + "\"" +
         extra + " points=\"" + Points(values, top, lastDay) + "\"/>\n";
}

std::string Band(const std::vector<double>& low, const std::vector<double>& high, double top,
                 int lastDay, const char* colour) {
  // The outline runs along the low line from left to right and back along the high line from right
  // to left. Without the reversal the polygon would cross itself.
  std::vector<double> back(high.rbegin(), high.rend());
  std::string points = Points(low, top, lastDay);
  for (std::size_t i = 0; i < back.size(); ++i) {
    char pair[48];
    std::snprintf(pair, sizeof pair, "%.1f,%.1f ",
                  X(static_cast<double>(back.size() - 1 - i), lastDay), Y(back[i], top));
    points += pair;
  }
  return std::string("<polygon stroke=\"none\" fill-opacity=\"0.22\" fill=\"") + colour +
         "\" points=\"" + points + "\"/>\n";
}

std::string Frame(const std::string& title, double moneyTop, double bowlTop, int lastDay) {
  char head[256];
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" "
                "viewBox=\"0 0 %g %g\" font-family=\"sans-serif\" font-size=\"13\">\n",
                kWidth, kHeight, kWidth, kHeight);
  std::string svg = head;
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += Text(kWidth / 2, 28, "Noodle cart, " + title, "text-anchor=\"middle\" font-size=\"17\"");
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
  // Keeps the day labels from crowding. Up to 19 days each is labelled; with 45 days the step is
  // 4, giving 1, 5, 9 and so on to 45.
  const int step = lastDay / 10 > 1 ? lastDay / 10 : 1;
  for (int day = 1; day <= lastDay; day += step) {
    svg += Text(X(day - 1, lastDay), kBottom + 18, std::to_string(day), "text-anchor=\"middle\"");
  }
  char axes[200];
  std::snprintf(axes, sizeof axes,
                "<path d=\"M%g %g V%g H%g V%g\" fill=\"none\" stroke=\"black\"/>\n", kLeft, kTop,
                kBottom, kRight, kTop);
  svg += axes;
  svg += Text((kLeft + kRight) / 2, kBottom + 40, "game day", "text-anchor=\"middle\"");
  // The rotation's centre repeats the text's own position, 220 being the middle of 50 and 390, so
  // the words turn in place. Change the plot's size and both rotations, here and for the right
  // axis, must follow.
  svg += Text(22, (kTop + kBottom) / 2, "money at the day's close",
              "text-anchor=\"middle\" fill=\"#1f5fa8\" transform=\"rotate(-90 22 220)\"");
  svg += Text(kWidth - 22, (kTop + kBottom) / 2, "bowls sold that day",
              "text-anchor=\"middle\" fill=\"#c0392b\" transform=\"rotate(90 778 220)\"");
  return svg;
}

double LegendX() {
  return kLeft + 10;
}

double LegendY(int n) {
  // Lines are 18 apart, starting at 66, inside the plot's top left corner.
  return kTop + 16 + 18 * n;
}

std::string End() {
  return "</svg>\n";
}

}  // namespace sim::chart
