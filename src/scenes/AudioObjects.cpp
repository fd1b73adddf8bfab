/*
 * Reads and checks the volume settings, then builds the sound objects from them. AudioValues
 * carries the checked numbers to the music source and the sliders, and the sliders' values go on
 * to the engine's mixer. The AudioManager must exist before the button sounds are added, because
 * each listener keeps a reference to it and a pointer to one of its clips.
 */
#include "scenes/AudioObjects.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/data/AssetsDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace scenes {

namespace {

void CheckInRange(const platform::DataNode& node, const char* path, float value, float minimum,
                  float maximum) {
  // Both limits are themselves allowed. With a range of 0.0001 to 1, a volume of 0.6 or 1 passes,
  // while 0 or 1.2 throws.
  if (value < minimum || value > maximum) {
    throw node.Error(path, "a volume from volumeSliders/minimum to volumeSliders/maximum");
  }
}

platform::Slider& MakeSlider(platform::GameObject& panel, const char* name, platform::Rect rect,
                             const AudioValues& values, float initial) {
  platform::GameObject& object = panel.GetScene().CreateUi(name, &panel, rect);
  auto& slider = object.AddComponent<platform::Slider>();
  // The range goes in before the value, so that the value is set against its final limits.
  slider.SetRange(values.sliderMinimum, values.sliderMaximum);
  slider.SetValue(initial);
  return slider;
}

// A quest card's claim button chimes the reward instead of the click.
const platform::AudioClip& ClipOf(const platform::GameObject& object, const AudioManager& audio) {
  return object.Name() == "claimButton" ? audio.reward : audio.button;
}

void PlayButtonSound(platform::GameObject& object, AudioManager& audio) {
  for (const auto& component : object.Components()) {
    if (auto* button = dynamic_cast<platform::Button*>(component.get())) {
      // The clip is chosen once, when the listener is added, from the object's name at that
      // moment; a later rename does not change the sound.
      const platform::AudioClip* clip = &ClipOf(object, audio);
      button->AddListener([&audio, clip, &object] { audio.PlaySFX(*clip, object); });
    }
  }
}

}  // namespace

AudioValues ReadAudioValues(const platform::DataNode& node) {
  AudioValues values;
  values.musicLoops = node.Bool("musicLoops");
  values.sliderMinimum = node.Float("volumeSliders/minimum");
  values.sliderMaximum = node.Float("volumeSliders/maximum");
  values.musicVolume = node.Float("volumeSliders/music");
  values.soundVolume = node.Float("volumeSliders/sound");
  // The negated comparison also refuses NaN, which a test for <= 0 would let through. By 20
  // log10(v), a minimum of 0.0001 is -80 dB and a volume of 1 is 0 dB.
  if (!(values.sliderMinimum > 0.0f)) {
    throw node.Error("volumeSliders/minimum", "a volume above 0 (0 would be -infinity dB)");
  }
  // Equal limits pass. This runs before the two range checks below, which need limits in the right
  // order.
  if (!(values.sliderMaximum >= values.sliderMinimum)) {
    throw node.Error("volumeSliders/maximum", "a volume not below volumeSliders/minimum");
  }
  CheckInRange(node, "volumeSliders/music", values.musicVolume, values.sliderMinimum,
               values.sliderMaximum);
  CheckInRange(node, "volumeSliders/sound", values.soundVolume, values.sliderMinimum,
               values.sliderMaximum);
  return values;
}

AudioValues LoadAudioValues() {
  return ReadAudioValues(platform::LoadDataFile(platform::AssetsDir(), "scenes/audio.json"));
}

AudioManager& MakeAudioManager(platform::Scene& scene, const AudioValues& values) {
  platform::GameObject& object = scene.CreateObject("AudioManager");
  // Music and effects get a source each, so that each can go to its own mixer group and have its
  // own volume.
  auto& music = scene.CreateObject("musicSource", &object).AddComponent<platform::AudioSource>();
  music.output = platform::MixerGroup::Music;
  music.loop = values.musicLoops;
  auto& effects = scene.CreateObject("SFXSource", &object).AddComponent<platform::AudioSource>();
  effects.output = platform::MixerGroup::Sound;

  auto& audio = object.AddComponent<AudioManager>();
  audio.musicSource = &music;
  audio.SFXSource = &effects;
  audio.background = {"background"};
  audio.button = {"button"};
  audio.reward = {"reward"};
  audio.memoryWoosh = {"memoryWoosh"};
  audio.tuyulDipukul = {"tuyulDipukul"};
  return audio;
}

VolumeSettings& MakeVolumeSliders(platform::GameObject& panel, const AudioValues& values,
                                  platform::Rect musicRect, platform::Rect soundRect) {
  platform::Slider& music = MakeSlider(panel, "musicSlider", musicRect, values, values.musicVolume);
  platform::Slider& sound = MakeSlider(panel, "SFXSlider", soundRect, values, values.soundVolume);

  platform::AudioMixer& mixer = panel.GetScene().GetEngine().GetAudio().Mixer();
  // Reads the value back from the slider, so mixer and slider start from the same number.
  mixer.SetFloat("music", platform::AudioMixer::GainToDecibels(music.Value()));
  mixer.SetFloat("sound", platform::AudioMixer::GainToDecibels(sound.Value()));

  auto& settings = panel.AddComponent<VolumeSettings>();
  settings.myMixer = &mixer;
  settings.musicSlider = &music;
  settings.SFXSlider = &sound;
  // Bound after the initial values are in, so building stores nothing.
  music.AddListener([&settings](float) { settings.SetMusicVolume(); });
  sound.AddListener([&settings](float) { settings.SetSFXVolume(); });
  return settings;
}

void AddButtonSounds(platform::GameObject& root, AudioManager& audio) {
  // The object itself comes first, then its children, so a button at the root gets its sound too.
  PlayButtonSound(root, audio);
  for (platform::GameObject* child : root.Children()) AddButtonSounds(*child, audio);
}

// Goes through the scene's object list without recursion. Each call adds another listener, so a
// button covered by both overloads would ask for its clip twice per press.
void AddButtonSounds(platform::Scene& scene, AudioManager& audio) {
  for (platform::GameObject* object : scene.Objects()) PlayButtonSound(*object, audio);
}

}  // namespace scenes
