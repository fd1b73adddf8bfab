// The mixer: every sound goes through one of two groups, and each group's
// volume is an exposed parameter in decibels, "music" and "sound".
#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace platform {

enum class MixerGroup { Music, Sound };

class AudioMixer {
 public:
  using GainListener = std::function<void(MixerGroup group, float gain)>;
  struct StereoGains {
    float left;
    float right;
  };

  // The gains of each side for a position from -1 (all left) to 1 (all right):
  // the far side is turned down and the near side kept, so a centred sound plays
  // as loud as before. Positions beyond [-1, 1], and NaN (centre), are held in it.
  static StereoGains PanGains(float pan);

  // The name under which the group's volume is exposed.
  static std::string_view ParameterName(MixerGroup group);
  // 10^(dB / 20): 0 dB is 1, -6.02 dB about 0.5, -80 dB 0.0001, -infinity 0.
  static float DecibelsToGain(float decibels);
  // 20 log10(gain): 1 is 0 dB, 0.5 about -6.02 dB, 0.0001 -80 dB, 0 -infinity.
  static float GainToDecibels(float gain);

  // Sets an exposed parameter. Minus infinity is allowed (silence); false, and
  // nothing changes, for a name the mixer does not expose or a NaN.
  bool SetFloat(std::string_view parameter, float decibels);
  // False for a name the mixer does not expose.
  bool GetFloat(std::string_view parameter, float& decibels) const;

  float Decibels(MixerGroup group) const { return decibels[Index(group)]; }
  float Gain(MixerGroup group) const { return DecibelsToGain(Decibels(group)); }

  // The device hears every change of a group's gain, so it applies it at once.
  void SetGainListener(GainListener listener) { gainListener = std::move(listener); }

 private:
  static std::size_t Index(MixerGroup group) { return static_cast<std::size_t>(group); }

  // Both groups start at full volume.
  std::array<float, 2> decibels{0.0f, 0.0f};
  GainListener gainListener;
};

}  // namespace platform
