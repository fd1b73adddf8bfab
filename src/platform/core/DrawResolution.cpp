/*
 * Collects frame intervals into stretches and lets a full stretch's median step the drawing scale
 * down, up or not at all, skipping the stretch after a change.
 */
#include "platform/core/DrawResolution.h"

#include <algorithm>

namespace platform {

namespace {

// A raise taken back this soon was one the device could not keep.
constexpr int kTakenBackWithin = 2;

// Takes a copy because nth_element reorders it; the list must not be empty, and of 30 values this
// gives the 16th smallest.
double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

}  // namespace

void DrawResolution::SetLowest(double lowestScale) {
  lowest = std::clamp(lowestScale, 0.0, 1.0);
  scale = std::max(scale, lowest);
}

bool DrawResolution::AddInterval(double seconds) {
  stretch.push_back(seconds);
  if (static_cast<int>(stretch.size()) < kStretchFrames) return false;
  double median = Median(stretch);
  stretch.clear();
  return Judge(median);
}

bool DrawResolution::Judge(double median) {
  if (settling) {
    settling = false;
    return false;
  }
  if (sinceRaise >= 0) ++sinceRaise;
  if (median > kSlowFactor * kPaceSeconds) {
    roomStretches = 0;
    if (scale <= lowest) return false;
    Lower();
    return true;
  }
  if (median > kRoomFactor * kPaceSeconds) {
    roomStretches = 0;
    return false;
  }
  if (++roomStretches < wait || scale >= 1.0) return false;
  Raise();
  return true;
}

void DrawResolution::Lower() {
  // A raise sets sinceRaise to 0 and the settling stretch is not counted, so a lowering at the
  // first or second judged stretch doubles the wait: 8, then 16, up to 128.
  if (sinceRaise >= 0 && sinceRaise <= kTakenBackWithin) wait = std::min(wait * 2, kLongestWait);
  sinceRaise = -1;
  scale = std::max(scale * kStepFactor, lowest);
  settling = true;
  ++changes;
}

void DrawResolution::Raise() {
  roomStretches = 0;
  sinceRaise = 0;
  scale = std::min(scale / kStepFactor, 1.0);
  settling = true;
  ++changes;
}

}  // namespace platform
