// The sound device as the game sees it: one music voice, effect voices that
// overlap, and the mixer that sets the volume of each. The window build plays
// through SDL's audio device (sdl/SdlAudio), headless runs and tests through
// RecordingAudio.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace platform {

class Audio {
 public:
  virtual ~Audio() = default;
  Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Starts `clip` on the music voice, in the "music" group, replacing whatever
  // played there. A clip that does not loop stops at its end.
  virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;
  virtual void StopMusic() = 0;
  // Plays `clip` once on a free effect voice, in the "sound" group, on top of
  // everything that sounds already, at `pan` from -1 (left) to 1 (right)
  // (AudioMixer::PanGains).
  virtual void PlayEffect(const AudioClip& clip, float pan) = 0;
  void PlayEffect(const AudioClip& clip) { PlayEffect(clip, 0.0f); }

  AudioMixer& Mixer() { return mixer; }
  const AudioMixer& Mixer() const { return mixer; }

 protected:
  AudioMixer mixer;
};

}  // namespace platform
