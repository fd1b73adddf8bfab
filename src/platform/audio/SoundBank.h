// Where a sound device gets the samples of the clips it is handed: the game
// supplies its own bank, so the device knows clips by name only and not how
// they are made.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A clip made while it plays, such as a tune that never repeats.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  // Writes the next `frames` mono samples, within [-1, 1], into `out`; returns
  // how many: `frames`, or fewer once a stream that does not loop has ended.
  virtual int Render(float* out, int frames) = 0;
};

class SoundBank {
 public:
  virtual ~SoundBank() = default;
  // The clips a device prepares as effects when it opens.
  virtual std::vector<std::string> EffectNames() const = 0;
  // Mono samples of `name` within [-1, 1] at `sampleRate`; empty for a name the
  // bank does not hold as a fixed clip.
  virtual std::vector<float> Render(std::string_view name, int sampleRate) const = 0;
  // A stream for a clip made while it plays; null for every other name.
  virtual std::unique_ptr<SoundStream> Stream(std::string_view name, int sampleRate,
                                              bool loop) const = 0;
};

}  // namespace platform
