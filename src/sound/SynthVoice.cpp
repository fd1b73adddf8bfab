/*
 * Turns one note's settings into samples, mixed on top of whatever the caller's buffer already
 * holds. The constructor converts seconds and hertz into per-sample steps and factors, so the
 * rendering loop has little left to work out. Phases, levels, glide and filter memory live on
 * between calls to MixInto, so a note can be rendered in runs of different lengths without a seam.
 * A voice plays once: age only grows, and at lengthSamples it is over.
 */
#include "sound/SynthVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// ln(1000): a fall of 60 dB.
constexpr double kSixtyDecibels = 6.907755278982137;
constexpr int kFilterRetune = 16;

// Multiplied once per sample, the factor comes to 1/1000 after `seconds`. A time of zero gives 0,
// so the sound is gone after its first sample.
float DecayFactor(float seconds, double sampleRate) {
  if (seconds <= 0.0f) return 0.0f;
  return static_cast<float>(std::exp(-kSixtyDecibels / (seconds * sampleRate)));
}

std::int64_t Samples(float seconds, double sampleRate) {
  return std::max<std::int64_t>(0, std::llround(seconds * sampleRate));
}

}  // namespace

SynthVoice::SynthVoice(const VoiceSettings& settings, int rate)
    : settings(settings),
      sampleRate(rate),
      lengthSamples(Samples(settings.length, rate)),
      attackSamples(std::max<std::int64_t>(1, Samples(settings.attack, rate))),
      releaseSamples(std::max<std::int64_t>(1, Samples(settings.release, rate))),
      glide(settings.glideFrom - 1.0),
      glideFall(settings.glideTime > 0.0f ? std::exp(-1.0 / (settings.glideTime * sampleRate))
                                          : 0.0),
      noiseAmplitude(settings.noiseLevel),
      noiseFall(DecayFactor(settings.noiseDecay, sampleRate)),
      noiseCentre(settings.noiseFromHz),
      noiseSweep(lengthSamples > 0 && settings.noiseFromHz > 0.0f
                     ? std::pow(settings.noiseToHz / settings.noiseFromHz, 1.0 / lengthSamples)
                     : 1.0),
      noiseState(settings.noiseSeed == 0 ? 1u : settings.noiseSeed) {
  int count = std::clamp(settings.partialCount, 0, 4);
  this->settings.partialCount = count;
  for (int k = 0; k < count; ++k) {
    const SynthPartial& partial = settings.partials[k];
    step[k] = kTwoPi * settings.frequency * partial.ratio / sampleRate;
    // A partial above half the sample rate would fold back as a false tone.
    bool audible =
        settings.frequency * partial.ratio * std::max(settings.glideFrom, 1.0f) < 0.5 * rate;
    amplitude[k] = audible ? partial.level : 0.0f;
    fall[k] = DecayFactor(partial.decay, sampleRate);
  }
  RetuneNoiseFilter();
}

float SynthVoice::Envelope() const {
  // Both ramps multiply, so a note shorter than attack plus release just peaks lower. The
  // constructor makes each ramp at least one sample long, which keeps these divisions valid.
  float rise = age < attackSamples ? static_cast<float>(age) / attackSamples : 1.0f;
  std::int64_t left = lengthSamples - age;
  float fade = left < releaseSamples ? static_cast<float>(left) / releaseSamples : 1.0f;
  return rise * fade;
}

// xorshift32: cheap, and the same noise every time.
float SynthVoice::NextNoise() {
  // A state of 0 would stay 0 for good, which is why the constructor turns seed 0 into 1.
  noiseState ^= noiseState << 13;
  noiseState ^= noiseState >> 17;
  noiseState ^= noiseState << 5;
  return static_cast<float>(noiseState) / 2147483648.0f - 1.0f;
}

void SynthVoice::RetuneNoiseFilter() {
  // The tangent runs off to infinity at half the sample rate, so the centre stops short of it: at
  // 21600 Hz for a rate of 48000.
  double centre = std::clamp(noiseCentre, 20.0, 0.45 * sampleRate);
  double g = std::tan(std::numbers::pi * centre / sampleRate);
  double k = 1.0 / std::max(settings.noiseQ, 0.1f);
  double a1 = 1.0 / (1.0 + g * (g + k));
  filterA1 = static_cast<float>(a1);
  filterA2 = static_cast<float>(g * a1);
  filterA3 = static_cast<float>(g * g * a1);
}

bool SynthVoice::MixInto(float* out, int frames) {
  const int count = settings.partialCount;
  const bool noisy = settings.noiseLevel > 0.0f;
  for (int i = 0; i < frames && !Ended(); ++i, ++age) {
    double pitch = 1.0 + glide;
    glide *= glideFall;
    float tone = 0.0f;
    for (int k = 0; k < count; ++k) {
      tone += amplitude[k] * static_cast<float>(std::sin(phase[k]));
      phase[k] += step[k] * pitch;
      while (phase[k] >= kTwoPi) phase[k] -= kTwoPi;
      amplitude[k] *= fall[k];
    }
    float noise = 0.0f;
    if (noisy) {
      // Counting by age, not by i, puts the retunes at the same samples however the caller splits
      // its runs.
      if (age % kFilterRetune == 0) RetuneNoiseFilter();
      float v3 = NextNoise() - filterS2;
      float band = filterA1 * filterS1 + filterA2 * v3;
      float low = filterS2 + filterA2 * filterS1 + filterA3 * v3;
      filterS1 = 2.0f * band - filterS1;
      filterS2 = 2.0f * low - filterS2;
      noise = band * noiseAmplitude;
      // The noise keeps its full level through the attack, while the partials decay from the first
      // sample.
      if (age >= attackSamples) noiseAmplitude *= noiseFall;
      // An equal ratio per sample: a sweep from 1000 to 4000 Hz passes 2000 halfway through the
      // note.
      noiseCentre *= noiseSweep;
    }
    out[i] += settings.gain * Envelope() * (tone + noise);
  }
  return !Ended();
}

}  // namespace sound
