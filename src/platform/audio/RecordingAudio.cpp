/*
 * Turns each request for a non-empty clip into an entry of one list, which music and effects share
 * in call order. An entry copies the group's level, so later volume changes leave it as it was.
 */
#include "platform/audio/RecordingAudio.h"

#include <algorithm>
#include <iterator>

namespace platform {

void RecordingAudio::PlayMusic(const AudioClip& clip, bool loop) {
  // Returns before the current name is touched, so an empty clip does not count as a stop.
  if (clip.Empty()) return;
  played.push_back({clip.name, MixerGroup::Music, loop, mixer.Decibels(MixerGroup::Music)});
  music = clip.name;
}

void RecordingAudio::PlayEffect(const AudioClip& clip) {
  if (clip.Empty()) return;
  played.push_back({clip.name, MixerGroup::Sound, false, mixer.Decibels(MixerGroup::Sound)});
}

std::vector<RecordingAudio::Played> RecordingAudio::Effects() const {
  std::vector<Played> effects;
  std::copy_if(played.begin(), played.end(), std::back_inserter(effects),
               [](const Played& entry) { return entry.group == MixerGroup::Sound; });
  return effects;
}

}  // namespace platform
