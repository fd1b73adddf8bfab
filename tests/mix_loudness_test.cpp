// The loudness of the mix a player hears: a minute of a busy street, the tune
// at the sliders' first values with the effects of taps, thieves and rewards on
// top, placed where they happen, measured as broadcast meters do.
#include <ebur128.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/RecordingAudio.h"
#include "scenes/AudioObjects.h"
#include "sound/GameSounds.h"
#include "sound/TuneSynth.h"

namespace {

using platform::AudioMixer;

constexpr int kRate = 48000;
constexpr int kStepsPerSecond = 10;
constexpr int kSeconds = 60;

struct Event {
  int step;  // tenth of a second
  const char* clip;
  float pan;
};

// The street at its busiest: a button every few seconds, a thief struck five
// times in a row now and then on either side, rewards and turned cards.
std::vector<Event> BusyStreet() {
  std::vector<Event> events;
  for (int s = 5; s < kSeconds * kStepsPerSecond; s += 30) events.push_back({s, "button", 0.1f});
  for (int s = 40; s < kSeconds * kStepsPerSecond; s += 100) {
    float side = (s / 100) % 2 ? -0.3f : 0.35f;
    for (int hit = 0; hit < 5; ++hit) events.push_back({s + 2 * hit, "tuyulDipukul", side});
  }
  for (int s = 70; s < kSeconds * kStepsPerSecond; s += 80) events.push_back({s, "reward", 0.0f});
  for (int s = 120; s < kSeconds * kStepsPerSecond; s += 150) {
    events.push_back({s, "memoryWoosh", -0.2f});
    events.push_back({s + 6, "memoryWoosh", 0.2f});
  }
  return events;
}

struct Loudness {
  double integratedLufs;
  double truePeakDbtp;
};

Loudness MeasureBusyStreet() {
  sound::GameSounds sounds;
  platform::RecordingAudio audio(sounds, kRate);
  scenes::AudioValues values = scenes::LoadAudioValues();
  audio.Mixer().SetFloat("music", AudioMixer::GainToDecibels(values.musicVolume));
  audio.Mixer().SetFloat("sound", AudioMixer::GainToDecibels(values.soundVolume));
  audio.PlayMusic({std::string(sound::TuneSynth::kClipName)}, true);

  std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
      ebur128_init(2, kRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
      [](ebur128_state* state) { ebur128_destroy(&state); });
  std::vector<Event> events = BusyStreet();
  constexpr int kFrames = kRate / kStepsPerSecond;
  std::vector<float> frames(2 * kFrames);
  for (int step = 0; step < kSeconds * kStepsPerSecond; ++step) {
    for (const Event& event : events) {
      if (event.step == step) audio.PlayEffect({event.clip}, event.pan);
    }
    audio.Render(frames.data(), kFrames);
    ebur128_add_frames_float(meter.get(), frames.data(), kFrames);
  }
  Loudness loudness{};
  ebur128_loudness_global(meter.get(), &loudness.integratedLufs);
  double peak = 0.0;
  for (unsigned channel = 0; channel < 2; ++channel) {
    double channelPeak = 0.0;
    ebur128_true_peak(meter.get(), channel, &channelPeak);
    peak = std::max(peak, channelPeak);
  }
  loudness.truePeakDbtp = 20.0 * std::log10(peak);
  return loudness;
}

TEST(Mix, ABusyStreetAtTheFirstVolumesSitsAtCasualLoudnessWithoutClipping) {
  Loudness loudness = MeasureBusyStreet();
  RecordProperty("integratedLufs", std::to_string(loudness.integratedLufs));
  RecordProperty("truePeakDbtp", std::to_string(loudness.truePeakDbtp));
  EXPECT_NEAR(loudness.integratedLufs, -18.0, 1.0);
  EXPECT_LE(loudness.truePeakDbtp, -1.0);
}

}  // namespace
