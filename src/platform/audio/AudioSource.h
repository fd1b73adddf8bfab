// A component that plays sound into one mixer group: its own clip with Play,
// and any clip once with PlayOneShot. A scene has at most one source on the
// music group, since the device has one music voice.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Camera.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSource : public Component {
 public:
  AudioClip clip;
  // Honoured on the music group; effects always play once.
  bool loop = false;
  MixerGroup output = MixerGroup::Sound;

  // Music group: `clip` replaces the music that plays (an empty clip stops
  // this source's music). Sound group: `clip` starts once on a voice of its own.
  void Play();
  // Stops the music this source started; effects play to their end.
  void Stop();
  // Plays `oneShot` once on top of whatever sounds. Only a source on the sound
  // group has voices for it; on the music group the call is logged as an error.
  void PlayOneShot(const AudioClip& oneShot);
  // The same, placed lightly towards the side of the screen where `at` is.
  void PlayOneShot(const AudioClip& oneShot, const GameObject& at);

  // How far to a side a sound at the screen's edge is placed: a light touch,
  // so the far ear still hears it well.
  static constexpr float kSpread = 0.4f;
  // The position (AudioMixer::PanGains) of a sound made by `at`: by its
  // rectangle's centre for a UI element, by its world position otherwise.
  static float PanOf(const GameObject& at, const Camera& camera);
  // Whether this source's music plays (started and not stopped since).
  bool IsPlaying() const { return playingMusic; }

  // A source that goes away takes its music with it (a scene load, the quit).
  void OnHide() override { Stop(); }

 private:
  void PlayOneShotAt(const AudioClip& oneShot, float pan);

  bool playingMusic = false;
};

}  // namespace platform
