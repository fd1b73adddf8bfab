// The figures --stats prints at exit: how long frames took to compute and draw
// (not the wait before the next one), the peak memory, and how soon the first
// frame was on screen. The page adds the time from one frame to the next.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::sdl {

class FrameStats {
 public:
  void AddFrameWork(double seconds) { workMilliseconds.push_back(seconds * 1000.0); }
  void AddFrameInterval(double seconds) { intervalMilliseconds.push_back(seconds * 1000.0); }
  // What a frame drew: the screens' worth of pixels it covered and its draw calls.
  void AddFrameDrawing(double screens, int draws) {
    drawnScreens.push_back(screens);
    drawCalls.push_back(draws);
  }
  // Keeps only the first report: the time from process start to the first frame.
  void FirstFrameDrawn(std::optional<double> secondsSinceStart);

  // One line: frame count, median, 95th and 99th percentile frame work in ms,
  // the same of the frame interval when any was added, the median drawing of a
  // frame when any was added, peak memory in MB and the time to the first frame.
  std::string Report(double peakMemoryMegabytes) const;

 private:
  std::vector<double> workMilliseconds;
  std::vector<double> intervalMilliseconds;
  std::vector<double> drawnScreens;
  std::vector<double> drawCalls;
  std::optional<double> firstFrameSeconds;
  bool firstFrameSeen = false;
};

// The nearest-rank percentile (0..100) of `values`; 0 for none.
double Percentile(std::vector<double> values, double percent);

}  // namespace platform::sdl
