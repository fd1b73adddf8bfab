// One note of the game's own synthesiser: up to four sine partials, each with
// its own decay, an optional downward pitch glide, and an optional band of
// noise whose centre sweeps. Marimba, bells, plucks, bass, drums, clicks and
// whooshes are all made of this one voice with different settings.
#pragma once

#include <array>
#include <cstdint>

namespace sound {

struct SynthPartial {
  float ratio = 1.0f;  // frequency, as a multiple of the voice's
  float level = 0.0f;  // peak amplitude
  float decay = 1.0f;  // seconds to fall by 60 dB
};

struct VoiceSettings {
  float frequency = 440.0f;  // Hz of a partial of ratio 1
  float gain = 0.5f;         // multiplies partials and noise
  float attack = 0.002f;     // seconds of linear rise
  float length = 1.0f;       // seconds from the start to the end of the release
  float release = 0.03f;     // seconds of fade that end at `length`
  // The pitch starts at glideFrom × frequency and falls towards it with this
  // time constant in seconds (a drum's thump, a comic bonk).
  float glideFrom = 1.0f;
  float glideTime = 0.02f;
  std::array<SynthPartial, 4> partials{};
  int partialCount = 0;
  // Band-passed white noise.
  float noiseLevel = 0.0f;
  float noiseDecay = 0.1f;  // seconds to fall by 60 dB after the attack
  float noiseFromHz = 1000.0f;
  float noiseToHz = 1000.0f;  // the band's centre sweeps there over `length`
  float noiseQ = 1.0f;
  std::uint32_t noiseSeed = 1;
};

class SynthVoice {
 public:
  SynthVoice(const VoiceSettings& settings, int sampleRate);

  // Adds the next `frames` samples into `out`; false once the voice has ended
  // (it then adds nothing more).
  bool MixInto(float* out, int frames);
  bool Ended() const { return age >= lengthSamples; }

 private:
  float Envelope() const;
  float NextNoise();
  void RetuneNoiseFilter();

  VoiceSettings settings;
  double sampleRate;
  std::int64_t age = 0;
  std::int64_t lengthSamples;
  std::int64_t attackSamples;
  std::int64_t releaseSamples;
  std::array<double, 4> phase{};
  std::array<double, 4> step{};  // radians per sample at the voice's pitch
  std::array<float, 4> amplitude{};
  std::array<float, 4> fall{};  // per-sample decay factor
  double glide;                 // glideFrom - 1, falling to 0
  double glideFall;
  float noiseAmplitude;
  float noiseFall;
  double noiseCentre;
  double noiseSweep;  // per-sample factor of the centre
  std::uint32_t noiseState;
  // State-variable band-pass (trapezoidal), retuned every few samples.
  float filterA1 = 0, filterA2 = 0, filterA3 = 0;
  float filterS1 = 0, filterS2 = 0;
};

}  // namespace sound
