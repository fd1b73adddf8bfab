/*
 * Mixes a fixed set of effect channels into a stereo buffer. Play points a free channel at the
 * caller's samples without copying them, and MixInto moves it on and frees it at the end; a null
 * clip pointer marks a free channel throughout.
 */
#include "platform/audio/EffectChannels.h"

#include <algorithm>

namespace platform {

bool EffectChannels::Play(const std::vector<float>& clip, float left, float right) {
  auto free = std::find_if(channels.begin(), channels.end(),
                           [](const Channel& channel) { return channel.clip == nullptr; });
  // Tested before the empty clip, so that too gets false when every channel is busy.
  if (free == channels.end()) return false;
  // An empty clip is over before it starts and takes no channel.
  if (clip.empty()) return true;
  *free = Channel{&clip, 0, left, right};
  return true;
}

void EffectChannels::StopAll() {
  for (Channel& channel : channels) channel = Channel{};
}

int EffectChannels::Sounding() const {
  return static_cast<int>(
      std::count_if(channels.begin(), channels.end(),
                    [](const Channel& channel) { return channel.clip != nullptr; }));
}

void EffectChannels::MixInto(float* stereo, int frames) {
  for (Channel& channel : channels) {
    if (!channel.clip) continue;
    const std::vector<float>& clip = *channel.clip;
    // Position stays below the clip's size, because a finished channel is freed below, so the
    // subtraction cannot wrap. At position 900 of 1000 samples, 256 frames add only 100.
    const std::size_t count =
        std::min(clip.size() - channel.position, static_cast<std::size_t>(std::max(frames, 0)));
    const float left = channel.left * volume;
    const float right = channel.right * volume;
    for (std::size_t i = 0; i < count; ++i) {
      const float sample = clip[channel.position + i];
      stereo[2 * i] += sample * left;
      stereo[2 * i + 1] += sample * right;
    }
    channel.position += count;
    if (channel.position == clip.size()) channel = Channel{};
  }
}

}  // namespace platform
