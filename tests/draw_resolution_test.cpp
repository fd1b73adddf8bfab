// The page's dynamic resolution: when it lowers and raises the share of the
// backing store drawn, and how it keeps from swinging between two steps.
#include "platform/core/DrawResolution.h"

#include <gtest/gtest.h>

namespace {

using platform::DrawResolution;

constexpr double kPace = DrawResolution::kPaceSeconds;
constexpr double kSlow = 2.0 * kPace;  // every other display frame
constexpr double kSmooth = kPace;
constexpr double kBetween = 1.2 * kPace;  // neither too slow nor with room

// Plays `stretches` stretches of frames `seconds` apart; the changes they made.
int Play(DrawResolution& resolution, double seconds, int stretches) {
  int changed = 0;
  for (int i = 0; i < stretches * DrawResolution::kStretchFrames; ++i) {
    changed += resolution.AddInterval(seconds) ? 1 : 0;
  }
  return changed;
}

TEST(DrawResolution, SlowFramesLowerItStepByStepDownToTheLowest) {
  DrawResolution resolution;
  resolution.SetLowest(0.5);
  EXPECT_EQ(Play(resolution, kSlow, 1), 1);
  EXPECT_DOUBLE_EQ(resolution.Scale(), DrawResolution::kStepFactor);
  EXPECT_EQ(Play(resolution, kSlow, 1), 0) << "the stretch after a change is not judged";
  EXPECT_EQ(Play(resolution, kSlow, 1), 1);
  Play(resolution, kSlow, 40);
  EXPECT_DOUBLE_EQ(resolution.Scale(), 0.5);
  // One slow frame in a stretch (a decode, a garbage collection) is no reason.
  DrawResolution steady;
  steady.SetLowest(0.5);
  for (int i = 0; i < 10 * DrawResolution::kStretchFrames; ++i) {
    steady.AddInterval(i % DrawResolution::kStretchFrames == 0 ? 0.2 : kSmooth);
  }
  EXPECT_DOUBLE_EQ(steady.Scale(), 1.0);
}

TEST(DrawResolution, WhereItCannotGoLowerNothingChanges) {
  DrawResolution resolution;  // the lowest is the full: a screen of ratio 1
  EXPECT_EQ(Play(resolution, kSlow, 20), 0);
  EXPECT_DOUBLE_EQ(resolution.Scale(), 1.0);
  EXPECT_EQ(resolution.Changes(), 0);
}

TEST(DrawResolution, RoomRaisesItAgainButNeverAboveTheFull) {
  DrawResolution resolution;
  resolution.SetLowest(0.5);
  Play(resolution, kSlow, 4);
  double lowered = resolution.Scale();
  ASSERT_LT(lowered, 1.0);
  Play(resolution, kBetween, 20);
  EXPECT_DOUBLE_EQ(resolution.Scale(), lowered) << "a pace between the limits holds it";
  Play(resolution, kSmooth, 100);
  EXPECT_DOUBLE_EQ(resolution.Scale(), 1.0);
  EXPECT_EQ(Play(resolution, kSmooth, 20), 0);
}

// A device that keeps the pace a step down but not at the step above: each
// raise is taken back, and each next try waits twice as long, up to a limit.
TEST(DrawResolution, ARaiseTakenBackWaitsLongerBeforeTheNext) {
  DrawResolution resolution;
  resolution.SetLowest(0.5);
  Play(resolution, kSlow, 1);  // a step down, where frames keep the pace
  double low = resolution.Scale();
  int waited[4] = {};
  for (int& stretches : waited) {
    while (resolution.Scale() == low) {
      resolution.AddInterval(kSmooth);
      ++stretches;
    }
    Play(resolution, kSlow, 2);  // the raise was too much: the stretch judged after it lowers
    ASSERT_DOUBLE_EQ(resolution.Scale(), low);
  }
  EXPECT_LT(waited[0], waited[1]);
  EXPECT_LT(waited[1], waited[2]);
  EXPECT_LT(waited[2], waited[3]);
  EXPECT_LE(waited[3], (DrawResolution::kLongestWait + 2) * DrawResolution::kStretchFrames);
}

TEST(DrawResolution, ANewLowestAboveTheScaleRaisesIt) {
  DrawResolution resolution;
  resolution.SetLowest(0.5);
  Play(resolution, kSlow, 40);
  ASSERT_DOUBLE_EQ(resolution.Scale(), 0.5);
  resolution.SetLowest(0.8);  // a smaller canvas: one pixel per CSS pixel is a larger share
  EXPECT_DOUBLE_EQ(resolution.Scale(), 0.8);
  resolution.SetLowest(1.0);
  EXPECT_DOUBLE_EQ(resolution.Scale(), 1.0);
}

}  // namespace
