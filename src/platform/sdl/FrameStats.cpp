/*
 * Gathers per-frame samples over a run and turns them into one line of text. Every sample is kept,
 * unsorted, so memory grows with the run. Each percentile sorts its own copy of a list, which
 * costs too much to do every frame.
 */
#include "platform/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform::sdl {

void FrameStats::FirstFrameDrawn(std::optional<double> secondsSinceStart) {
  if (firstFrameSeen) return;
  // Kept apart from the seconds, which may be empty: a first report of unknown time stays unknown.
  firstFrameSeen = true;
  firstFrameSeconds = secondsSinceStart;
}

std::string FrameStats::Report(double peakMemoryMegabytes) const {
  char firstFrame[64] = "unknown";
  if (firstFrameSeconds)
    std::snprintf(firstFrame, sizeof firstFrame, "%.0f ms", *firstFrameSeconds * 1000.0);
  // Stays empty when there are no samples, so its %s adds nothing to the line.
  char interval[128] = "";
  if (!intervalMilliseconds.empty()) {
    std::snprintf(interval, sizeof interval,
                  "; frame interval median %.2f ms, 95th %.2f ms, 99th %.2f ms",
                  Percentile(intervalMilliseconds, 50.0), Percentile(intervalMilliseconds, 95.0),
                  Percentile(intervalMilliseconds, 99.0));
  }
  char drawing[128] = "";
  if (!drawnScreens.empty()) {
    std::snprintf(drawing, sizeof drawing, "; drawn median %.2f screens in %.0f draws a frame",
                  Percentile(drawnScreens, 50.0), Percentile(drawCalls, 50.0));
  }
  char line[512];
  std::snprintf(line, sizeof line,
                "noodlecart stats: %zu frames; frame work median %.2f ms, 95th %.2f ms, "
                "99th %.2f ms%s%s; peak memory %.1f MB; first frame drawn %s after start",
                workMilliseconds.size(), Percentile(workMilliseconds, 50.0),
                Percentile(workMilliseconds, 95.0), Percentile(workMilliseconds, 99.0), interval,
                drawing, peakMemoryMegabytes, firstFrame);
  return line;
}

double Percentile(std::vector<double> values, double percent) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // Of 5 values the 50th percentile has rank ceil(2.5) = 3, index 2, the middle one. Percent 0
  // gives rank 0, raised to 1 for the smallest.
  double rank = std::ceil(percent / 100.0 * static_cast<double>(values.size()));
  std::size_t index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
  return values[std::min(index, values.size() - 1)];
}

}  // namespace platform::sdl
