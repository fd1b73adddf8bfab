// The sound objects of the main scene, for its builder: the audio manager with
// its two sources, the two volume sliders of the settings panel, and the click
// of every button. Their values come from assets/scenes/audio.json.
#pragma once

#include "Scripts/Audio/AudioManager.h"
#include "Scripts/Audio/VolumeSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/data/DataFile.h"

namespace scenes {

struct AudioValues {
  bool musicLoops = true;
  // The sliders' range. The minimum is above 0, so that 20 log10(v) is finite.
  float sliderMinimum = 0.0001f;
  float sliderMaximum = 1.0f;
  // The sliders' values on the first start.
  float musicVolume = 0.6f;
  float soundVolume = 0.8f;
};

// Reads the values; throws DataError for a missing value, a minimum that is not
// above 0, a maximum below the minimum or a first-start value outside the range.
AudioValues ReadAudioValues(const platform::DataNode& node);
// ReadAudioValues of scenes/audio.json in the assets folder (for Prepare).
AudioValues LoadAudioValues();

// A root object "AudioManager" with the children "musicSource" (music group)
// and "SFXSource" (sound group), and the game's five clips. Make it before the
// objects whose components look it up at creation.
AudioManager& MakeAudioManager(platform::Scene& scene, const AudioValues& values);

// The sliders "musicSlider" and "SFXSlider" under `panel` at the given
// rectangles (relative to the panel), with the range and first-start values of
// `values`, and VolumeSettings on `panel`, bound to both sliders' change
// notifications and to the engine's mixer. The mixer is set to the sliders'
// first-start values too, because a stored volume equal to a slider's value
// sends no change notification.
VolumeSettings& MakeVolumeSliders(platform::GameObject& panel, const AudioValues& values,
                                  platform::Rect musicRect, platform::Rect soundRect);

// Every button in the tree of `root` plays the `button` clip when pressed (a
// quest card's `claimButton` the `reward` clip), after its own handlers. A handler added this way
// goes with RemoveAllListeners.
void AddButtonSounds(platform::GameObject& root, AudioManager& audio);
// The same for every object of the scene; call it last in Build.
void AddButtonSounds(platform::Scene& scene, AudioManager& audio);

}  // namespace scenes
