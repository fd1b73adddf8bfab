/*
 * Routes a source's sound to the engine's audio device by its group. Effects are handed over and
 * forgotten, while started music is remembered in a flag that Stop consults.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

void AudioSource::Play() {
  Audio& audio = GetEngine().GetAudio();
  if (output == MixerGroup::Sound) {
    audio.PlayEffect(clip);
    return;
  }
  if (clip.Empty()) {
    Stop();
    return;
  }
  audio.PlayMusic(clip, loop);
  playingMusic = true;
}

void AudioSource::Stop() {
  // OnHide calls this on every source, so without the check hiding an effect source would cut off
  // music started by another.
  if (!playingMusic) return;
  playingMusic = false;
  GetEngine().GetAudio().StopMusic();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
  if (output == MixerGroup::Music) {
    GetEngine().GetLog().Error("AudioSource '" + Object().Path() + "': a one-shot of '" +
                               oneShot.name + "' needs a source on the sound group");
    return;
  }
  GetEngine().GetAudio().PlayEffect(oneShot);
}

}  // namespace platform
