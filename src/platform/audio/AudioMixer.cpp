/*
 * Keeps one decibel value for each mixer group, reached by its exposed name, and turns it into the
 * linear gain passed to the listener.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

constexpr std::array<MixerGroup, 2> kGroups{MixerGroup::Music, MixerGroup::Sound};

std::optional<MixerGroup> GroupNamed(std::string_view parameter) {
  for (MixerGroup group : kGroups) {
    if (AudioMixer::ParameterName(group) == parameter) return group;
  }
  return std::nullopt;
}

}  // namespace

std::string_view AudioMixer::ParameterName(MixerGroup group) {
  return group == MixerGroup::Music ? "music" : "sound";
}

AudioMixer::StereoGains AudioMixer::PanGains(float pan) {
  // Tested before the clamp, which would let a NaN through.
  if (std::isnan(pan)) return {1.0f, 1.0f};
  pan = std::clamp(pan, -1.0f, 1.0f);
  // At 0.5 the left side falls to 0.5 and the right stays at 1.
  return {pan > 0.0f ? 1.0f - pan : 1.0f, pan < 0.0f ? 1.0f + pan : 1.0f};
}

float AudioMixer::DecibelsToGain(float decibels) {
  return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GainToDecibels(float gain) {
  return 20.0f * std::log10(gain);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  std::optional<MixerGroup> group = GroupNamed(parameter);
  if (!group || std::isnan(value)) return false;
  decibels[Index(*group)] = value;
  // Told only after the value is stored, since Gain reads it back from there.
  if (gainListener) gainListener(*group, Gain(*group));
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
  std::optional<MixerGroup> group = GroupNamed(parameter);
  if (!group) return false;
  value = Decibels(*group);
  return true;
}

}  // namespace platform
