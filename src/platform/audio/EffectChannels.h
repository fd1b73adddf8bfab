// The effects that sound at once, each on a channel of its own, added into the
// device's stereo buffer. A fixed number of channels: an effect started while
// every one is busy is dropped, as a busy sound card would. Not locked; the
// device's owner keeps the audio thread out while it changes anything.
#pragma once

#include <cstddef>
#include <vector>

namespace platform {

class EffectChannels {
 public:
  explicit EffectChannels(int count) : channels(static_cast<std::size_t>(count)) {}

  // Starts the mono `clip` on the first free channel at the side gains given;
  // false when every channel is busy. `clip` must stay unchanged while it sounds.
  bool Play(const std::vector<float>& clip, float left, float right);
  void StopAll();
  // Effects still sounding.
  int Sounding() const;

  // The gain of every effect, 0 to 1 (the device cannot amplify).
  void SetVolume(float gain) { volume = gain; }
  float Volume() const { return volume; }

  // Adds `frames` frames of every sounding effect to `stereo` (left and right
  // interleaved) and moves each on; one that reaches its end frees its channel.
  void MixInto(float* stereo, int frames);

 private:
  struct Channel {
    const std::vector<float>* clip = nullptr;
    std::size_t position = 0;
    float left = 1.0f;
    float right = 1.0f;
  };

  std::vector<Channel> channels;
  float volume = 1.0f;
};

}  // namespace platform
