#include "Scripts/Audio/VolumeSettings.h"

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"

using platform::AudioMixer;

void VolumeSettings::OnCreate() {
  if (keys::MusicVolume.Has(GetEngine().GetStore())) {
    LoadVolume();
  } else {
    SetMusicVolume();
    SetSFXVolume();
  }
}

// 20 log10 of the slider value; the sliders' range starts above 0, so the
// decibels stay finite.
void VolumeSettings::SetMusicVolume() {
  float volume = musicSlider->Value();
  myMixer->SetFloat("music", AudioMixer::GainToDecibels(volume));
  keys::MusicVolume.Set(GetEngine().GetStore(), volume);
}

void VolumeSettings::SetSFXVolume() {
  float volume = SFXSlider->Value();
  myMixer->SetFloat("sound", AudioMixer::GainToDecibels(volume));
  keys::SoundVolume.Set(GetEngine().GetStore(), volume);
}

// A stored "soundVolume" is read even when only "musicVolume" was checked; when
// it is missing it reads 0, which the slider's range lifts to its minimum.
void VolumeSettings::LoadVolume() {
  const platform::Store& store = GetEngine().GetStore();
  musicSlider->SetValue(keys::MusicVolume.Get(store));
  SFXSlider->SetValue(keys::SoundVolume.Get(store));
}
