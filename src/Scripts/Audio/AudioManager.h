// The main scene's one sound component: starts the background music when it is
// created and plays short effects on request, each on top of whatever sounds.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class AudioManager : public platform::Component {
 public:
  platform::AudioSource* musicSource = nullptr;
  platform::AudioSource* SFXSource = nullptr;
  platform::AudioClip background;
  // Bound to the buttons through PlaySFX by the scene.
  platform::AudioClip button;
  platform::AudioClip reward;
  platform::AudioClip memoryWoosh;
  platform::AudioClip tuyulDipukul;

  // Gives musicSource the background clip and starts it; whether it loops is
  // the source's setting.
  void OnCreate() override;

  // Plays `clip` once on SFXSource; effects already sounding go on.
  void PlaySFX(const platform::AudioClip& clip);
  // The same, a little towards the side of the street where `at` is.
  void PlaySFX(const platform::AudioClip& clip, const platform::GameObject& at);
};
