/*
 * Turns a clip name into finished mono samples. RenderClip finds the name in a fixed table, calls
 * that row's function for a list of voices with their start times, mixes them into one buffer and
 * scales the buffer to the row's peak. Since the scaling comes last, the gains inside a clip set
 * only the balance between its voices, not how loud it ends up. Nothing is kept between calls, so
 * each call renders the clip afresh.
 */
#include "sound/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sound/SynthInstrument.h"
#include "sound/SynthVoice.h"

namespace sound {

namespace {

struct Strike {
  float at;  // seconds from the start of the clip
  VoiceSettings voice;
};

// A wooden "tok": a high sine that drops a little, and a breath of noise.
std::vector<Strike> Button() {
  VoiceSettings tok;
  tok.frequency = 700.0f;
  tok.gain = 1.0f;
  // The three numbers are ratio, level and decay: the second partial sounds at 2.3 × 700 = 1610
  // Hz, a quarter as strong, and dies away in half the time.
  tok.partials[0] = {1.0f, 1.0f, 0.06f};
  tok.partials[1] = {2.3f, 0.25f, 0.03f};
  tok.partialCount = 2;
  // The pitch starts at 1.6 × 700 = 1120 Hz and settles towards 700 within a few hundredths of a
  // second.
  tok.glideFrom = 1.6f;
  tok.glideTime = 0.006f;
  tok.attack = 0.001f;
  tok.length = 0.09f;
  tok.release = 0.02f;
  // partialCount stays 0 here, so this voice is noise alone and its frequency does not matter.
  VoiceSettings click;
  click.gain = 0.5f;
  click.attack = 0.0005f;
  click.length = 0.02f;
  click.release = 0.01f;
  click.noiseLevel = 1.0f;
  click.noiseDecay = 0.008f;
  click.noiseFromHz = click.noiseToHz = 3500.0f;
  click.noiseQ = 1.2f;
  return {{0.0f, tok}, {0.0f, click}};
}

// Four bells rising through a major chord over a soft marimba root.
std::vector<Strike> Reward() {
  std::vector<Strike> strikes{{0.0f, InstrumentVoice(Instrument::Marimba, 72, 0.6f, 0, 1)}};
  constexpr std::array<int, 4> kChord{84, 88, 91, 96};
  // The bells start 0.08 s apart, at 0, 0.08, 0.16 and 0.24 s, with velocities rising from 0.7 to
  // 1.0; a fainter one follows at 0.34 s.
  for (std::size_t i = 0; i < kChord.size(); ++i) {
    float velocity = 0.7f + 0.1f * static_cast<float>(i);
    strikes.push_back(
        {0.08f * static_cast<float>(i),
         InstrumentVoice(Instrument::Bell, static_cast<float>(kChord[i]), velocity, 0, 1)});
  }
  strikes.push_back({0.34f, InstrumentVoice(Instrument::Bell, 103, 0.35f, 0, 1)});
  // Bells may ring longer than an effect should. The cap keeps the clip within 0.34 + 1.3 = 1.64
  // s, and because a release ends at `length`, a shortened voice still fades out instead of being
  // cut off.
  for (Strike& strike : strikes) strike.voice.length = std::min(strike.voice.length, 1.3f);
  return strikes;
}

// Air rushing past a card: a band of noise sweeping upwards as it swells and
// fades, and the small flap of the card landing.
std::vector<Strike> MemoryWoosh() {
  VoiceSettings air;
  air.gain = 1.0f;
  air.attack = 0.09f;
  air.length = 0.26f;
  air.release = 0.08f;
  air.noiseLevel = 1.0f;
  air.noiseDecay = 0.25f;
  air.noiseFromHz = 500.0f;
  air.noiseToHz = 3500.0f;
  air.noiseQ = 1.4f;
  air.noiseSeed = 7;
  VoiceSettings flap;
  flap.frequency = 1200.0f;
  flap.gain = 0.5f;
  flap.partials[0] = {1.0f, 0.3f, 0.03f};
  flap.partialCount = 1;
  flap.glideFrom = 1.3f;
  flap.glideTime = 0.005f;
  flap.attack = 0.0005f;
  flap.length = 0.04f;
  flap.release = 0.015f;
  flap.noiseLevel = 1.0f;
  flap.noiseDecay = 0.015f;
  flap.noiseFromHz = flap.noiseToHz = 2500.0f;
  flap.noiseQ = 2.0f;
  flap.noiseSeed = 11;
  // The flap starts at 0.2 s and ends at 0.24 s, inside the 0.26 s of air, so the air alone sets
  // the clip's length.
  return {{0.0f, air}, {0.2f, flap}};
}

// A hollow knock whose pitch falls fast, a thump under it, and a rising
// "doink" just after: the cartoon sound of a head being hit.
std::vector<Strike> TuyulDipukul() {
  VoiceSettings knock;
  knock.frequency = 180.0f;
  knock.gain = 1.0f;
  knock.partials[0] = {1.0f, 1.0f, 0.45f};
  knock.partials[1] = {2.4f, 0.35f, 0.15f};
  knock.partials[2] = {3.9f, 0.15f, 0.08f};
  knock.partialCount = 3;
  // The knock falls from 2.5 × 180 = 450 Hz to 180 Hz.
  knock.glideFrom = 2.5f;
  knock.glideTime = 0.035f;
  knock.attack = 0.001f;
  knock.length = 0.5f;
  knock.release = 0.08f;
  VoiceSettings thump;
  thump.gain = 1.0f;
  thump.attack = 0.001f;
  thump.length = 0.1f;
  thump.release = 0.03f;
  thump.noiseLevel = 1.0f;
  thump.noiseDecay = 0.06f;
  thump.noiseFromHz = 250.0f;
  thump.noiseToHz = 120.0f;
  thump.noiseQ = 0.8f;
  thump.noiseSeed = 5;
  VoiceSettings doink;
  doink.frequency = 600.0f;
  doink.gain = 0.35f;
  doink.partials[0] = {1.0f, 1.0f, 0.25f};
  doink.partials[1] = {2.0f, 0.3f, 0.15f};
  doink.partialCount = 2;
  // A start below 1 turns the glide upwards: from 0.55 × 600 = 330 Hz up to 600 Hz.
  doink.glideFrom = 0.55f;
  doink.glideTime = 0.06f;
  doink.attack = 0.005f;
  doink.length = 0.3f;
  doink.release = 0.1f;
  return {{0.0f, knock}, {0.0f, thump}, {0.05f, doink}};
}

struct Recipe {
  std::string_view name;
  std::vector<Strike> (*strikes)();
  float peak;  // loudest sample after rendering
};

constexpr std::array<Recipe, 4> kRecipes{{
    {"button", &Button, 0.5f},
    {"reward", &Reward, 0.6f},
    {"memoryWoosh", &MemoryWoosh, 0.45f},
    {"tuyulDipukul", &TuyulDipukul, 0.6f},
}};

// Written out by hand, so a new row in kRecipes needs its entry here too; without it the array
// grows but the last name stays empty.
constexpr std::array<std::string_view, kRecipes.size()> kNames{kRecipes[0].name, kRecipes[1].name,
                                                               kRecipes[2].name, kRecipes[3].name};

std::vector<float> Render(const std::vector<Strike>& strikes, int sampleRate) {
  auto startOf = [sampleRate](const Strike& strike) {
    return static_cast<std::size_t>(std::lround(strike.at * sampleRate));
  };
  // The buffer must reach the end of the voice that finishes last, which need not be the last in
  // the list: in "tuyulDipukul" the first voice ends at 0.5 s and the last at 0.35 s.
  std::size_t total = 0;
  for (const Strike& strike : strikes) {
    auto length = static_cast<std::size_t>(std::lround(strike.voice.length * sampleRate));
    total = std::max(total, startOf(strike) + length);
  }
  std::vector<float> samples(total, 0.0f);
  for (const Strike& strike : strikes) {
    std::size_t start = startOf(strike);
    SynthVoice voice(strike.voice, sampleRate);
    // The offset comes from the same rounding as in the first pass, so the room left is at least
    // the voice's own length; MixInto adds nothing past its end.
    voice.MixInto(samples.data() + start, static_cast<int>(total - start));
  }
  return samples;
}

// Loudness is set by the recipe's peak, not by guessing filter gains.
void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
  // An empty or silent buffer has no peak to scale by, and dividing by it would give infinity.
  if (loudest <= 0.0f) return;
  // With a loudest sample of 1.25 and a peak of 0.5 the scale is 0.4; quiet clips are raised in
  // the same way.
  float scale = peak / loudest;
  for (float& sample : samples) sample *= scale;
}

}  // namespace

std::span<const std::string_view> EffectClipNames() {
  return kNames;
}

std::vector<float> RenderClip(std::string_view name, int sampleRate) {
  auto recipe = std::find_if(kRecipes.begin(), kRecipes.end(),
                             [name](const Recipe& entry) { return entry.name == name; });
  if (recipe == kRecipes.end() || sampleRate <= 0) return {};
  std::vector<float> samples = Render(recipe->strikes(), sampleRate);
  Normalise(samples, recipe->peak);
  return samples;
}

}  // namespace sound
