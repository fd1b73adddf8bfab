// Dynamic resolution: the share of its full backing store the page draws at.
// A stretch of frames slower than the budget lowers it a step; stretches that
// kept the pace raise it a step again, and a raise that had to be taken back
// makes the next one wait twice as long, so it does not swing back and forth.
// The stretch after a change is not judged: sprites and labels are drawn anew
// at the new size then. Text stays sharpest while the device keeps up, and a
// device that cannot loses sharpness instead of smoothness.
#pragma once

#include <vector>

namespace platform {

class DrawResolution {
 public:
  static constexpr double kPaceSeconds = 1.0 / 60.0;  // the pace aimed at
  static constexpr double kSlowFactor = 1.25;         // a median above this x pace: too slow
  static constexpr double kRoomFactor = 1.1;          // a median at most this x pace: room
  static constexpr double kStepFactor = 0.85;         // of the scale, a step down
  static constexpr int kStretchFrames = 30;
  static constexpr int kRoomStretches = 8;  // stretches with room before a raise (4 s)
  static constexpr int kLongestWait = 128;  // stretches, after raises taken back

  // The lowest scale worth drawing at (the page never draws fewer pixels than
  // CSS pixels); 1 for none lower than the full. The scale follows it down.
  void SetLowest(double lowest);
  // One frame interval; true when the scale changed with it.
  bool AddInterval(double seconds);

  double Scale() const { return scale; }
  int Changes() const { return changes; }

 private:
  bool Judge(double medianSeconds);
  void Lower();
  void Raise();

  std::vector<double> stretch;
  double scale = 1.0;
  double lowest = 1.0;
  int roomStretches = 0;
  int wait = kRoomStretches;
  int sinceRaise = -1;  // stretches judged since the last raise; -1 before one
  bool settling = false;
  int changes = 0;
};

}  // namespace platform
