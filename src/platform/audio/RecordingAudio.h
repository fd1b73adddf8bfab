// The sound device of headless runs and tests: plays nothing and remembers
// what was asked, with the group's volume at that moment.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace platform {

class RecordingAudio final : public Audio {
 public:
  struct Played {
    std::string clip;
    MixerGroup group;
    bool loop;
    float decibels;  // of the group, when it started
  };

  void PlayMusic(const AudioClip& clip, bool loop) override;
  void StopMusic() override { music.clear(); }
  void PlayEffect(const AudioClip& clip) override;

  // The effects played so far, oldest first.
  std::vector<Played> Effects() const;

  // Every start, oldest first.
  std::vector<Played> played;
  // The clip on the music voice now; empty when none plays.
  std::string music;
};

}  // namespace platform
