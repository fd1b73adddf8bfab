/*
 * Sends a source's clips to the engine's audio device by its group: music takes the one shared
 * voice, while effects overlap and can be panned by where an object stands on screen.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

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
  // A source that has not started music leaves the shared voice alone.
  if (!playingMusic) return;
  playingMusic = false;
  GetEngine().GetAudio().StopMusic();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
  PlayOneShotAt(oneShot, 0.0f);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, const GameObject& at) {
  PlayOneShotAt(oneShot, PanOf(at, GetEngine().GetCamera()));
}

float AudioSource::PanOf(const GameObject& at, const Camera& camera) {
  float x = at.IsUi() ? at.ScreenRect().Centre().x
                      : camera.WorldToScreen({at.Position().x, at.Position().y}).x;
  // Guards the division below. On a width of 1920, x = 1440 gives 1.5 - 1 = 0.5, half of kSpread
  // to the right; points off screen are held at the full spread.
  if (camera.width <= 0.0f) return 0.0f;
  return kSpread * std::clamp(x / camera.width * 2.0f - 1.0f, -1.0f, 1.0f);
}

void AudioSource::PlayOneShotAt(const AudioClip& oneShot, float pan) {
  if (output == MixerGroup::Music) {
    GetEngine().GetLog().Error("AudioSource '" + Object().Path() + "': a one-shot of '" +
                               oneShot.name + "' needs a source on the sound group");
    return;
  }
  GetEngine().GetAudio().PlayEffect(oneShot, pan);
}

}  // namespace platform
