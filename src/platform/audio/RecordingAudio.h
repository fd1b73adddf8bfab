// The sound device of headless runs and tests: remembers what was asked, with
// the group's volume and the effect's position at that moment. Handed a sound
// bank, it also plays: Render mixes what sounds into stereo frames as a device
// would, so a test can hear the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundBank.h"

namespace platform {

class RecordingAudio final : public Audio {
 public:
  struct Played {
    std::string clip;
    MixerGroup group;
    bool loop;
    float decibels;  // of the group, when it started
    float pan = 0.0f;
  };

  RecordingAudio() = default;
  // Plays the clips of `sounds` at `sampleRate`; `sounds` must outlive it.
  RecordingAudio(const SoundBank& sounds, int sampleRate);

  void PlayMusic(const AudioClip& clip, bool loop) override;
  void StopMusic() override;
  using Audio::PlayEffect;
  void PlayEffect(const AudioClip& clip, float pan) override;

  // The effects played so far, oldest first.
  std::vector<Played> Effects() const;

  // Writes the next `frames` stereo frames (left, right) of everything that
  // sounds, at the groups' gains now; silence without a bank. Not clipped, so a
  // test sees a mix that would go over full scale.
  void Render(float* stereo, int frames);

  // Every start, oldest first.
  std::vector<Played> played;
  // The clip on the music voice now; empty when none plays.
  std::string music;

 private:
  struct Voice {
    std::vector<float> samples;
    std::size_t position = 0;
    AudioMixer::StereoGains gains{1.0f, 1.0f};
  };

  void RenderMusic(float* stereo, int frames);
  void RenderEffects(float* stereo, int frames);

  const SoundBank* sounds = nullptr;
  int sampleRate = 0;
  std::unique_ptr<SoundStream> tune;
  Voice loopClip;  // music made of an effect clip
  bool loopRepeats = false;
  std::vector<Voice> voices;
  std::vector<float> mono;
};

}  // namespace platform
