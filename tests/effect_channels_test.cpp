// The channels the window's effects overlap on: what each adds to the stereo
// buffer, when a channel frees, and what happens with every channel busy.
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/EffectChannels.h"

namespace {

using platform::EffectChannels;

// `frames` stereo frames of silence, mixed into.
std::vector<float> Mixed(EffectChannels& channels, int frames) {
  // Two floats a frame, left then right. The buffer starts at zero, so what comes back is exactly
  // what the channels added.
  std::vector<float> stereo(static_cast<std::size_t>(2 * frames), 0.0f);
  channels.MixInto(stereo.data(), frames);
  return stereo;
}

TEST(EffectChannels, EachSideGetsTheClipAtItsGainAndTheVolume) {
  const std::vector<float> clip{0.5f, -0.25f};
  struct Case {
    float left, right, volume;
  };
  // The third case traced: the first sample 0.5 gives 0.5 * 0.25 * 0.5 = 0.0625 on the left and
  // 0.5 * 1 * 0.5 = 0.25 on the right.
  for (Case c : {Case{1.0f, 1.0f, 1.0f}, Case{1.0f, 0.0f, 1.0f}, Case{0.25f, 1.0f, 0.5f},
                 Case{1.0f, 1.0f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << c.left << " " << c.right << " " << c.volume);
    EffectChannels channels(4);
    channels.SetVolume(c.volume);
    ASSERT_TRUE(channels.Play(clip, c.left, c.right));
    // One frame more than the clip has, so the last pair must stay silent.
    std::vector<float> stereo = Mixed(channels, 3);
    const std::vector<float> expected{0.5f * c.left * c.volume,
                                      0.5f * c.right * c.volume,
                                      -0.25f * c.left * c.volume,
                                      -0.25f * c.right * c.volume,
                                      0.0f,
                                      0.0f};
    // Exact equality holds because the samples, gains and volumes are zero or powers of two, whose
    // products a float keeps without rounding.
    EXPECT_EQ(stereo, expected);
  }
}

TEST(EffectChannels, OverlappingEffectsAddUpAndEachFreesItsChannelAtItsEnd) {
  const std::vector<float> shortClip{0.25f};
  const std::vector<float> longClip{0.5f, 0.5f, 0.5f};
  EffectChannels channels(2);
  ASSERT_TRUE(channels.Play(shortClip, 1.0f, 1.0f));
  ASSERT_TRUE(channels.Play(longClip, 1.0f, 1.0f));
  EXPECT_EQ(channels.Sounding(), 2);

  // Split over two buffers, the long clip goes on where the first stopped.
  EXPECT_EQ(Mixed(channels, 2), (std::vector<float>{0.75f, 0.75f, 0.5f, 0.5f}));
  // The short clip ended within that buffer: 0.25 + 0.5 in the first frame, the long clip's 0.5
  // alone in the second.
  EXPECT_EQ(channels.Sounding(), 1);
  EXPECT_EQ(Mixed(channels, 2), (std::vector<float>{0.5f, 0.5f, 0.0f, 0.0f}));
  EXPECT_EQ(channels.Sounding(), 0);
}

TEST(EffectChannels, WithEveryChannelBusyAnEffectIsDroppedUntilOneFrees) {
  const std::vector<float> clip{1.0f};
  EffectChannels channels(2);
  EXPECT_TRUE(channels.Play(clip, 1.0f, 1.0f));
  EXPECT_TRUE(channels.Play(clip, 1.0f, 1.0f));
  EXPECT_FALSE(channels.Play(clip, 1.0f, 1.0f));
  EXPECT_EQ(channels.Sounding(), 2);
  // One frame plays both clips to their end.
  Mixed(channels, 1);
  EXPECT_TRUE(channels.Play(clip, 1.0f, 1.0f));
  // The clip just begun is cut before a frame of it is mixed, hence the silence below.
  channels.StopAll();
  EXPECT_EQ(channels.Sounding(), 0);
  EXPECT_EQ(Mixed(channels, 1), (std::vector<float>{0.0f, 0.0f}));
}

TEST(EffectChannels, AnEmptyClipTakesNoChannel) {
  const std::vector<float> empty;
  EffectChannels channels(1);
  // True means the effect was not dropped, not that a channel is in use.
  EXPECT_TRUE(channels.Play(empty, 1.0f, 1.0f));
  EXPECT_EQ(channels.Sounding(), 0);
}

}  // namespace
