// The volume sliders of the settings panel: each slider value v sets its mixer
// parameter to 20 log10(v) decibels and is kept under its key, so both volumes
// survive a restart.
#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"

class VolumeSettings : public platform::Component {
 public:
  platform::AudioMixer* myMixer = nullptr;
  platform::Slider* musicSlider = nullptr;
  platform::Slider* SFXSlider = nullptr;

  // With a stored "musicVolume", moves the stored values into the sliders,
  // whose change notifications apply them; on the first start, applies and
  // stores the sliders' initial values.
  void OnCreate() override;

  // Apply the slider's value to the mixer ("music", "sound") and store it
  // ("musicVolume", "soundVolume"). Bound to the sliders' change notifications.
  void SetMusicVolume();
  void SetSFXVolume();

 private:
  void LoadVolume();
};
