// The mixer, the audio source, and the game's sound components as the main
// scene builds them: the music at creation, overlapping effects, the volume
// sliders with their keys, and the click of every button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/data/DataError.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "scenes/AudioObjects.h"
#include "sound/ClipSynth.h"
#include "sound/TuneSynth.h"
#include "support/TestWorld.h"

namespace {

using platform::AudioMixer;
using platform::Button;
using platform::GameObject;
using platform::MixerGroup;
using platform::RecordingAudio;
using platform::Scene;
using platform::Slider;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::FloatNear;
using testing::HasSubstr;
using testing_support::TestWorld;

// Measured in decibels, so it is a relative tolerance on volume: 0.001 dB is a change of about
// 0.01 percent in gain at every level.
constexpr float kDecibelTolerance = 0.001f;

// The tests' own statement of the volume law: 1 gives 0 dB, 0.5 gives about -6.0206, 0.0001 gives
// -80. Zero gives minus infinity, so a volume that must stay finite has to be above zero.
float Decibels(float volume) {
  return 20.0f * std::log10(volume);
}

// --- Mixer and source -------------------------------------------------------

struct GainCase {
  float decibels;
  float gain;
};

TEST(AudioMixer, DecibelsTurnIntoGainAndBack) {
  const float minusInfinity = -std::numeric_limits<float>::infinity();
  for (GainCase c : {GainCase{0.0f, 1.0f}, GainCase{-6.0206f, 0.5f}, GainCase{-20.0f, 0.1f},
                     GainCase{-80.0f, 0.0001f}, GainCase{minusInfinity, 0.0f}}) {
    SCOPED_TRACE(c.decibels);
    // The tolerance scales with the gain, so -80 dB is checked as strictly as 0 dB. For minus
    // infinity it becomes zero, and the gain must be exactly 0.
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, c.gain * 1e-4f);
    // The way back starts from the gain, not from the converted value, and is compared with the
    // formula because -6.0206 in the table is itself rounded.
    EXPECT_FLOAT_EQ(AudioMixer::GainToDecibels(c.gain),
                    c.decibels == minusInfinity ? minusInfinity : Decibels(c.gain));
  }
}

TEST(AudioMixer, OnlyTheExposedParametersChangeAndTheDeviceHearsThem) {
  AudioMixer mixer;
  std::vector<std::pair<MixerGroup, float>> heard;
  // Registered before the first SetFloat, so the vector holds every gain the mixer reports during
  // this test, in order.
  mixer.SetGainListener([&](MixerGroup group, float gain) { heard.emplace_back(group, gain); });

  EXPECT_TRUE(mixer.SetFloat("sound", -6.0206f));
  EXPECT_TRUE(mixer.SetFloat("music", -std::numeric_limits<float>::infinity()));
  // A name that is not exposed and a value that is not a number are both refused with false. The
  // count of two entries in heard further down proves that neither refusal reached the listener.
  EXPECT_FALSE(mixer.SetFloat("master", -20.0f));
  EXPECT_FALSE(mixer.SetFloat("sound", std::nanf("")));

  float value = 1.0f;
  EXPECT_FALSE(mixer.GetFloat("master", value));
  ASSERT_TRUE(mixer.GetFloat("sound", value));
  EXPECT_FLOAT_EQ(value, -6.0206f);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].first, MixerGroup::Sound);
  EXPECT_NEAR(heard[0].second, 0.5f, 1e-4f);
  EXPECT_EQ(heard[1].first, MixerGroup::Music);
  EXPECT_EQ(heard[1].second, 0.0f);
}

// The side towards the sound keeps full gain and the other loses the size of the pan: -0.25 leaves
// the right at 1 - 0.25 = 0.75, and 0.4 leaves the left at 0.6. A pan of 3 acts like 1, and NaN
// acts like the centre.
TEST(AudioMixer, APositionTurnsDownTheFarSideOnly) {
  struct Case {
    float pan;
    float left;
    float right;
  };
  for (Case c : {Case{-1.0f, 1.0f, 0.0f}, Case{-0.25f, 1.0f, 0.75f}, Case{0.0f, 1.0f, 1.0f},
                 Case{0.4f, 0.6f, 1.0f}, Case{3.0f, 0.0f, 1.0f},
                 Case{std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f}}) {
    SCOPED_TRACE(c.pan);
    AudioMixer::StereoGains gains = AudioMixer::PanGains(c.pan);
    EXPECT_FLOAT_EQ(gains.left, c.left);
    EXPECT_FLOAT_EQ(gains.right, c.right);
  }
}

TEST(AudioSource, AOneShotIsPlacedLightlyByWhereItsObjectIsOnTheScreen) {
  TestWorld world;
  platform::AudioSource* effects = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  GameObject* button = nullptr;
  GameObject* corner = nullptr;
  world.Start([&](Scene& scene) {
    effects = &scene.CreateObject("effects").AddComponent<platform::AudioSource>();
    // Positions are taken from the camera's half width, so -edge is the left border of the view
    // whatever its size, and edge / 2 is halfway to the right one.
    float edge = world.GetEngine().GetCamera().HalfViewWidth();
    left = &scene.CreateObject("left");
    left->SetPosition({-edge, 1.0f, 0.0f});
    right = &scene.CreateObject("right");
    right->SetPosition({edge / 2.0f, -2.0f, 0.0f});
    button = &scene.CreateObject("button");
    // The centre of this rectangle is 910 + 50 = 960, the middle of a 1920 wide screen, so its pan
    // must come out as zero.
    button->SetUiRect(platform::Rect{910.0f, 500.0f, 100.0f, 80.0f});
    corner = &scene.CreateObject("corner");
    // Centred at 1800 + 60 = 1860, which is 1860 / 960 - 1 = 0.9375 of the way to the right, hence
    // the check for more than 0.9 of the spread.
    corner->SetUiRect(platform::Rect{1800.0f, 0.0f, 120.0f, 80.0f});
  });
  effects->PlayOneShot({"button"}, *left);
  effects->PlayOneShot({"button"}, *right);
  effects->PlayOneShot({"button"}, *button);
  effects->PlayOneShot({"button"}, *corner);
  // Without an object there is no place to pan to, so the effect must stay in the centre.
  effects->PlayOneShot({"button"});
  std::vector<RecordingAudio::Played> played = world.GetAudio().Effects();
  ASSERT_EQ(played.size(), 5u);
  const float spread = platform::AudioSource::kSpread;
  EXPECT_NEAR(played[0].pan, -spread, 1e-4f);
  EXPECT_NEAR(played[1].pan, spread / 2.0f, 1e-4f);
  EXPECT_NEAR(played[2].pan, (960.0f / 1920.0f * 2.0f - 1.0f) * spread, 1e-4f);
  EXPECT_GT(played[3].pan, 0.9f * spread);
  EXPECT_EQ(played[4].pan, 0.0f);
}

// Clips of steady levels, so a mix's samples can be told apart by ear.
class LevelBank final : public platform::SoundBank {
 public:
  std::vector<std::string> EffectNames() const override { return {"half", "quarter"}; }
  // The lengths matter to the mixing test: 100 samples end inside its second block of 60 frames,
  // while 10 samples have to repeat many times to fill 120 frames. An unknown name gives an empty
  // clip.
  std::vector<float> Render(std::string_view name, int) const override {
    if (name == "half") return std::vector<float>(100, 0.5f);
    if (name == "quarter") return std::vector<float>(10, 0.25f);
    return {};
  }
  // With no stream on offer, the music in the mix has to come from the samples that Render
  // returns.
  std::unique_ptr<platform::SoundStream> Stream(std::string_view, int, bool) const override {
    return nullptr;
  }
};

TEST(RecordingAudio, HandedABankItMixesMusicAndPlacedEffectsInStereo) {
  LevelBank bank;
  RecordingAudio audio(bank, 1000);
  audio.PlayMusic({"quarter"}, true);
  audio.PlayEffect({"half"}, -1.0f);
  audio.PlayEffect({"half"}, 0.5f);
  // An effect without samples adds nothing to the mix but is still recorded, which is why three
  // effects are counted at the end.
  audio.PlayEffect({"unknown"}, 0.0f);
  // Set after the effects have started, so the test also shows that a group's gain applies to
  // sounds already playing. The music group is left alone and stays at full level.
  audio.Mixer().SetFloat("sound", AudioMixer::GainToDecibels(0.5f));
  // Stereo frames are interleaved: frame i has its left sample at 2 * i and its right one at 2 * i
  // + 1, so 120 frames need 240 floats and the second call starts at float 120.
  std::vector<float> frames(2 * 120);
  audio.Render(frames.data(), 60);
  audio.Render(frames.data() + 120, 60);
  // Music 0.25 on both sides; the two effects at half gain: 0.25 left, and
  // 0.25 right plus 0.125 left.
  EXPECT_FLOAT_EQ(frames[0], 0.25f + 0.25f + 0.125f);
  EXPECT_FLOAT_EQ(frames[1], 0.25f + 0.25f);
  // Across the second call, the effects go on; then only the looping music.
  EXPECT_FLOAT_EQ(frames[2 * 99], 0.625f);
  // Frame 99 holds the last sample of the 100 sample effects, and frame 100 is the first without
  // them.
  EXPECT_FLOAT_EQ(frames[2 * 100], 0.25f);
  EXPECT_FLOAT_EQ(frames[2 * 119 + 1], 0.25f);

  audio.StopMusic();
  // Ten frames overwrite only the first 20 floats. The rest of the buffer still holds the earlier
  // mix, so the silence check stops there.
  audio.Render(frames.data(), 10);
  EXPECT_TRUE(std::all_of(frames.begin(), frames.begin() + 20, [](float s) { return s == 0.0f; }));
  EXPECT_EQ(audio.Effects().size(), 3u);
  EXPECT_EQ(audio.Effects()[0].pan, -1.0f);
}

TEST(AudioSource, MusicEndsWithItsObjectAndOneShotsNeedTheSoundGroup) {
  TestWorld world;
  platform::AudioSource* music = nullptr;
  platform::AudioSource* effects = nullptr;
  GameObject* panel = nullptr;
  world.Start([&](Scene& scene) {
    panel = &scene.CreateObject("panel");
    // The music object is a child of the panel, so switching the panel off later must reach the
    // source through its parent.
    music = &scene.CreateObject("music", panel).AddComponent<platform::AudioSource>();
    music->output = MixerGroup::Music;
    music->clip = {"background"};
    music->loop = true;
    effects = &scene.CreateObject("effects").AddComponent<platform::AudioSource>();
  });
  RecordingAudio& audio = world.GetAudio();
  music->Play();
  EXPECT_EQ(audio.music, "background");
  EXPECT_TRUE(music->IsPlaying());

  // The refusal shows in two ways: a line in the log and no recorded effect.
  music->PlayOneShot({"button"});
  EXPECT_TRUE(world.GetLog().Contains("needs a source on the sound group"));
  EXPECT_TRUE(audio.Effects().empty());

  effects->clip = {"reward"};
  // Play on a source whose output was left at its default is recorded as an effect, just like a
  // one-shot.
  effects->Play();
  effects->PlayOneShot({"button"});
  EXPECT_THAT(audio.Effects(), ElementsAre(Field(&RecordingAudio::Played::clip, "reward"),
                                           Field(&RecordingAudio::Played::clip, "button")));

  panel->SetActive(false);
  EXPECT_EQ(audio.music, "");
  EXPECT_FALSE(music->IsPlaying());
}

// --- The game's sound objects -----------------------------------------------

// A small main scene: the audio manager, a settings panel with the two
// sliders, a few buttons and a component that asks for two effects at once.
class TwoEffectsAtOnce : public platform::Component {
 public:
  AudioManager* audio = nullptr;
  bool armed = false;
  // The flag is cleared before the effects are asked for, so arming it once gives exactly one
  // pair, both within a single frame. The audio pointer must be set before arming, since it is
  // used unchecked.
  void Update() override {
    if (!armed) return;
    armed = false;
    audio->PlaySFX(audio->reward);
    audio->PlaySFX(audio->memoryWoosh);
  }
};

constexpr platform::Rect kMusicRect{100, 100, 600, 40};
constexpr platform::Rect kSoundRect{100, 200, 600, 40};
// Centred on the 1920 by 1080 canvas and starting at x 560, so it stays clear of the test buttons,
// which lie at x 0 to 200.
constexpr platform::Rect kPanelRect{560, 240, 800, 600};

class SoundScene : public platform::SceneBuilder {
 public:
  void Build(Scene& scene) override {
    scenes::AudioValues values;
    AudioManager& audio = scenes::MakeAudioManager(scene, values);
    GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    GameObject& panel = scene.CreateUi("panelSetting", &canvas, kPanelRect);
    scenes::MakeVolumeSliders(panel, values, kMusicRect, kSoundRect);
    // Notes how many effects had been played when the button's own handler ran. The listener
    // touches only members of the builder, because the locals of Build are gone by the time of a
    // press.
    scene.CreateUi("Order", &canvas, {0, 0, 200, 100}).AddComponent<Button>().AddListener([&] {
      pressesSeen.push_back(static_cast<int>(effectsAtPress()));
    });
    scene.CreateUi("Locked", &canvas, {0, 200, 200, 100}).AddComponent<Button>().interactable =
        false;
    GameObject& hidden = scene.CreateUi("panelQuit", &canvas, {0, 400, 400, 400});
    scene.CreateUi("Quit", &hidden, {0, 0, 200, 100}).AddComponent<Button>();
    // Hidden before the button sounds are added, so that step has to find buttons under inactive
    // objects too.
    hidden.SetActive(false);
    scene.CreateObject("twoEffects").AddComponent<TwoEffectsAtOnce>().audio = &audio;
    // Comes last because it works on the buttons already in the scene, and so that the click
    // follows the listeners added above.
    scenes::AddButtonSounds(scene, audio);
  }

  // Must be filled in before the Order button is pressed, as calling an empty std::function
  // throws.
  std::function<std::size_t()> effectsAtPress;
  std::vector<int> pressesSeen;
};

// Construction only prepares the scene list, and Start runs it. The gap lets a test put volumes
// into the store before the scene reads them.
class SoundWorld {
 public:
  SoundWorld() {
    auto builder = std::make_unique<SoundScene>();
    // Taken before the builder is moved into the list. Moving the unique_ptr does not move the
    // object it owns, so the pointer still reaches the same builder.
    scene = builder.get();
    scene->effectsAtPress = [this] { return world.GetAudio().Effects().size(); };
    list.push_back(std::move(builder));
  }
  // Gives the list away, so it is meant to be called once for each SoundWorld.
  void Start() { world.StartList(std::move(list)); }
  // A new main scene in the same run, as a change of language makes one.
  void Restart() {
    world.GetEngine().LoadScene(0);
    world.Frames(1);
  }

  // Looked up by name on each call, so after Restart it finds the slider of the new scene. A
  // reference kept from before Restart would belong to the old one.
  Slider& MusicSlider() { return *world.GetScene().Find("musicSlider")->GetComponent<Slider>(); }
  Slider& SoundSlider() { return *world.GetScene().Find("SFXSlider")->GetComponent<Slider>(); }
  float MixerDecibels(MixerGroup group) { return world.GetAudio().Mixer().Decibels(group); }
  platform::Store& Store() { return world.GetStore(); }

  TestWorld world;
  SoundScene* scene;

 private:
  std::vector<std::unique_ptr<platform::SceneBuilder>> list;
};

TEST(AudioManager, MusicStartsAtCreationLoopingAndAgainWithANewScene) {
  SoundWorld sound;
  sound.Start();
  RecordingAudio& audio = sound.world.GetAudio();
  ASSERT_FALSE(audio.played.empty());
  EXPECT_EQ(audio.played[0].clip, "background");
  EXPECT_EQ(audio.played[0].group, MixerGroup::Music);
  EXPECT_TRUE(audio.played[0].loop);
  EXPECT_EQ(audio.music, "background");

  sound.Restart();
  // The record of played clips carries on across scenes, so two music entries mean one start for
  // each scene.
  auto musicStarts = std::count_if(audio.played.begin(), audio.played.end(), [](const auto& entry) {
    return entry.group == MixerGroup::Music;
  });
  EXPECT_EQ(musicStarts, 2);
  EXPECT_EQ(audio.music, "background");
}

TEST(AudioManager, TwoEffectsInTheSameFrameBothSoundOverTheMusic) {
  SoundWorld sound;
  sound.Start();
  RecordingAudio& audio = sound.world.GetAudio();
  // Armed from outside and followed by one frame, so both requests fall into the same Update.
  sound.world.GetScene().FindComponent<TwoEffectsAtOnce>()->armed = true;
  sound.world.Frames(1);
  using Played = RecordingAudio::Played;
  // The sound group stands at its first-start volume of 0.8, about -1.94 dB, and each effect is
  // recorded with that level.
  float effectDecibels = Decibels(0.8f);
  EXPECT_THAT(audio.Effects(),
              ElementsAre(AllOf(Field(&Played::clip, "reward"),
                                Field(&Played::decibels, FloatNear(effectDecibels, 1e-3f))),
                          AllOf(Field(&Played::clip, "memoryWoosh"),
                                Field(&Played::decibels, FloatNear(effectDecibels, 1e-3f)))));
  EXPECT_EQ(audio.music, "background");
}

TEST(AudioManager, EveryClipItHoldsIsOneTheDeviceCanMake) {
  TestWorld world;
  AudioManager* audio = nullptr;
  world.Start([&](Scene& scene) { audio = &scenes::MakeAudioManager(scene, {}); });
  // The background music is made by the tune synth and the other clips by the effect synth, so the
  // names are checked against two different sources.
  EXPECT_EQ(audio->background.name, sound::TuneSynth::kClipName);
  auto names = sound::EffectClipNames();
  for (const platform::AudioClip* clip :
       {&audio->button, &audio->reward, &audio->memoryWoosh, &audio->tuyulDipukul}) {
    EXPECT_NE(std::find(names.begin(), names.end(), clip->name), names.end()) << clip->name;
  }
}

TEST(ButtonSounds, EveryInteractableButtonClicksAfterItsOwnHandlers) {
  SoundWorld sound;
  sound.Start();
  RecordingAudio& audio = sound.world.GetAudio();
  // Fetches the effects anew on each call and counts only the button clip, so other effects would
  // not disturb the totals.
  auto clicks = [&] {
    auto effects = audio.Effects();
    return std::count_if(effects.begin(), effects.end(),
                         [](const auto& entry) { return entry.clip == "button"; });
  };

  sound.world.Tap({100, 50});
  EXPECT_EQ(clicks(), 1);
  // A zero means no effect had been played when the handler ran, so the click came after it.
  EXPECT_THAT(sound.scene->pressesSeen, ElementsAre(0));

  // The centre of the Locked button. It is not interactable, so the count stays at one.
  sound.world.Tap({100, 250});
  EXPECT_EQ(clicks(), 1);

  // A button of a panel hidden at the start clicks once the panel shows.
  sound.world.GetScene().Find("panelQuit")->SetActive(true);
  sound.world.Tap({100, 450});
  EXPECT_EQ(clicks(), 2);
}

// --- Volumes ------------------------------------------------------------------

TEST(VolumeSettings, FirstStartStoresTheSliderValuesAndSetsTheMixer) {
  SoundWorld sound;
  sound.Start();
  // The fallback of -1 can't be a real volume, so a missing key would fail here instead of passing
  // for a stored value.
  EXPECT_FLOAT_EQ(sound.Store().GetFloat("musicVolume", -1.0f), 0.6f);
  EXPECT_FLOAT_EQ(sound.Store().GetFloat("soundVolume", -1.0f), 0.8f);
  EXPECT_NEAR(sound.MixerDecibels(MixerGroup::Music), Decibels(0.6f), kDecibelTolerance);
  EXPECT_NEAR(sound.MixerDecibels(MixerGroup::Sound), Decibels(0.8f), kDecibelTolerance);
}

TEST(VolumeSettings, HalfVolumeIsAboutMinusSixDecibelsAndIsStored) {
  SoundWorld sound;
  sound.Start();
  sound.MusicSlider().SetValue(0.5f);
  EXPECT_NEAR(sound.MixerDecibels(MixerGroup::Music), -6.0206f, kDecibelTolerance);
  EXPECT_FLOAT_EQ(sound.Store().GetFloat("musicVolume"), 0.5f);
  // Moving the music slider must leave the effects group at its own level.
  EXPECT_NEAR(sound.MixerDecibels(MixerGroup::Sound), Decibels(0.8f), kDecibelTolerance);

  // Dragging the effects slider to its middle goes the same way.
  platform::Rect track = sound.world.GetScene().Find("SFXSlider")->ScreenRect();
  sound.world.Tap(track.Centre());
  float dragged = sound.SoundSlider().Value();
  // With a range from 0.0001 to 1 the middle is 0.50005, not exactly 0.5, so the store and the
  // mixer are compared with the value the slider really took.
  EXPECT_NEAR(dragged, 0.5f, 0.001f);
  EXPECT_FLOAT_EQ(sound.Store().GetFloat("soundVolume"), dragged);
  EXPECT_NEAR(sound.MixerDecibels(MixerGroup::Sound), Decibels(dragged), kDecibelTolerance);
}

struct StoredVolumes {
  float music;
  float sound;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoredVolumes. It makes a failing parameter readable instead of a dump of bytes.
void PrintTo(const StoredVolumes& volumes, std::ostream* out) {
  *out << "music " << volumes.music << ", sound " << volumes.sound;
}

class VolumeRestart : public testing::TestWithParam<StoredVolumes> {
 protected:
  // Slider, mixer and store must all agree. The store is checked too because a scene that wrote
  // its defaults while loading would overwrite the volumes it should restore.
  void ExpectRestored(SoundWorld& sound) {
    StoredVolumes stored = GetParam();
    EXPECT_FLOAT_EQ(sound.MusicSlider().Value(), stored.music);
    EXPECT_FLOAT_EQ(sound.SoundSlider().Value(), stored.sound);
    EXPECT_NEAR(sound.MixerDecibels(MixerGroup::Music), Decibels(stored.music), kDecibelTolerance);
    EXPECT_NEAR(sound.MixerDecibels(MixerGroup::Sound), Decibels(stored.sound), kDecibelTolerance);
    EXPECT_FLOAT_EQ(sound.Store().GetFloat("musicVolume"), stored.music);
    EXPECT_FLOAT_EQ(sound.Store().GetFloat("soundVolume"), stored.sound);
  }
};

// A new run: the mixer starts at its own values, the store holds the volumes.
TEST_P(VolumeRestart, ANewRunRestoresBothSlidersAndTheMixer) {
  SoundWorld sound;
  // Stored before Start, because the scene reads the volumes while it starts.
  sound.Store().SetFloat("musicVolume", GetParam().music);
  sound.Store().SetFloat("soundVolume", GetParam().sound);
  sound.Start();
  ExpectRestored(sound);
}

// The same run: the mixer still holds whatever the last scene left in it.
TEST_P(VolumeRestart, ANewSceneRestoresBothSlidersAndTheMixer) {
  SoundWorld sound;
  sound.Start();
  // Nothing is written to the store by hand here: the sliders have to save their values themselves
  // for the next scene to find them.
  sound.MusicSlider().SetValue(GetParam().music);
  sound.SoundSlider().SetValue(GetParam().sound);
  sound.Restart();
  ExpectRestored(sound);
}

// The first-start values themselves send no change notification when loaded.
INSTANTIATE_TEST_SUITE_P(Volumes, VolumeRestart,
                         testing::Values(StoredVolumes{0.5f, 0.25f}, StoredVolumes{0.6f, 0.8f},
                                         StoredVolumes{1.0f, 0.0001f}));

TEST(VolumeSettings, AMissingSoundVolumeGoesToTheSliderMinimumAndStaysFinite) {
  SoundWorld sound;
  // One stored volume is enough for this not to count as a first start, so the effects volume does
  // not get its usual 0.8. It lands on the slider minimum, 20 * log10(0.0001) = -80 dB, where a
  // plain zero would give minus infinity.
  sound.Store().SetFloat("musicVolume", 0.7f);
  sound.Start();
  EXPECT_FLOAT_EQ(sound.SoundSlider().Value(), 0.0001f);
  float decibels = sound.MixerDecibels(MixerGroup::Sound);
  EXPECT_TRUE(std::isfinite(decibels));
  EXPECT_NEAR(decibels, -80.0f, kDecibelTolerance);
  EXPECT_FLOAT_EQ(sound.Store().GetFloat("soundVolume", -1.0f), 0.0001f);
  EXPECT_NEAR(sound.MixerDecibels(MixerGroup::Music), Decibels(0.7f), kDecibelTolerance);
}

// --- Scene values -------------------------------------------------------------

TEST(AudioValues, TheShippedFileReads) {
  scenes::AudioValues values = scenes::LoadAudioValues();
  // A minimum above zero is what keeps the logarithm finite at the bottom of the slider.
  EXPECT_GT(values.sliderMinimum, 0.0f);
  EXPECT_TRUE(std::isfinite(Decibels(values.sliderMinimum)));
}

TEST(AudioValues, ARangeThatWouldReachMinusInfinityIsRefusedAtLoad) {
  // Builds the text with three numbers passed as strings, keeping the effects volume at 0.8, so
  // each case can spoil a single value.
  auto file = [](const std::string& minimum, const std::string& maximum, const std::string& music) {
    return R"({"musicLoops": true, "volumeSliders": {"minimum": )" + minimum + R"(, "maximum": )" +
           maximum + R"(, "music": )" + music + R"(, "sound": 0.8}})";
  };
  struct Case {
    std::string text;
    std::string where;
  };
  // The cases are a zero minimum, a negative one, a maximum below the minimum, a music volume
  // above the maximum, and no slider block at all. The error must name the path of the value at
  // fault.
  for (const Case& c : {Case{file("0", "1", "0.6"), "/volumeSliders/minimum"},
                        Case{file("-0.5", "1", "0.6"), "/volumeSliders/minimum"},
                        Case{file("0.5", "0.1", "0.6"), "/volumeSliders/maximum"},
                        Case{file("0.0001", "1", "1.5"), "/volumeSliders/music"},
                        Case{R"({"musicLoops": true})", "/volumeSliders"}}) {
    SCOPED_TRACE(c.text);
    try {
      scenes::ReadAudioValues(platform::ParseDataText(c.text, "scenes/audio.json"));
      // Reached only if reading did not throw. It is a non-fatal failure, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const platform::DataError& error) {
      EXPECT_THAT(error.Message(), HasSubstr(c.where));
    }
  }
}

}  // namespace
