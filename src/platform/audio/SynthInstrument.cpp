/*
 * Turns a note into the VoiceSpec that describes its sound. InstrumentVoice converts the pitch to
 * hertz and picks one builder; the tonal builders start from Tone, which fills in frequency, gain
 * and partials, and then set the envelope. The drums and the shaker ignore the pitch and take the
 * seed for their noise instead. The note's duration matters only to the bass and the gong; the
 * other voices have fixed lengths.
 */
#include "platform/audio/SynthInstrument.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

VoiceSpec Tone(float hz, float gain, std::initializer_list<SynthPartial> partials) {
  VoiceSpec spec;
  spec.frequency = hz;
  spec.gain = gain;
  for (const SynthPartial& partial : partials) {
    // At most four partials are copied; the rest of a longer list is dropped without an error.
    if (spec.partialCount == 4) break;
    spec.partials[spec.partialCount++] = partial;
  }
  return spec;
}

// Wooden bars: a strong fundamental and the tuned fourth partial of a marimba
// bar; high notes die sooner.
VoiceSpec Marimba(float hz, float velocity) {
  // The factor is 1 at 440 Hz, about 0.81 at 880 Hz and 1.23 at 220 Hz. It scales the fundamental
  // alone, from 1.1 to about 0.89 an octave up. The frequency must be above zero, since it is the
  // divisor.
  float shorten = std::pow(440.0f / hz, 0.3f);
  VoiceSpec spec = Tone(hz, 0.22f * velocity,
                        {{1.0f, 1.0f, 1.1f * shorten}, {3.93f, 0.3f, 0.22f}, {9.2f, 0.08f, 0.05f}});
  spec.attack = 0.003f;
  spec.length = 1.4f;
  spec.release = 0.2f;
  return spec;
}

// A bronze keyed bell, bright and long.
VoiceSpec Bell(float hz, float velocity) {
  VoiceSpec spec =
      Tone(hz, 0.14f * velocity,
           {{1.0f, 1.0f, 1.8f}, {2.76f, 0.35f, 0.7f}, {5.4f, 0.18f, 0.3f}, {8.93f, 0.08f, 0.15f}});
  // The attack is not set here, so the bell keeps the default of VoiceSpec.
  spec.length = 2.0f;
  spec.release = 0.3f;
  return spec;
}

VoiceSpec Pluck(float hz, float velocity) {
  VoiceSpec spec =
      Tone(hz, 0.11f * velocity,
           {{1.0f, 1.0f, 0.7f}, {2.0f, 0.45f, 0.45f}, {3.0f, 0.25f, 0.3f}, {4.0f, 0.12f, 0.2f}});
  spec.attack = 0.004f;
  spec.length = 0.9f;
  spec.release = 0.15f;
  return spec;
}

VoiceSpec Bass(float hz, float velocity, float seconds) {
  VoiceSpec spec = Tone(hz, 0.3f * velocity, {{1.0f, 1.0f, 1.6f}, {2.0f, 0.25f, 0.6f}});
  spec.attack = 0.01f;
  spec.release = 0.08f;
  // The length includes the release, so it is added to the held time. A note of 0.02 s is raised
  // to 0.1 s and gets a length of 0.18 s.
  spec.length = std::max(seconds, 0.1f) + spec.release;
  return spec;
}

// Two partials a few cents apart beat slowly, the shimmer of a hanging gong.
VoiceSpec Gong(float hz, float velocity, float seconds) {
  VoiceSpec spec =
      Tone(hz, 0.16f * velocity,
           {{1.0f, 1.0f, 5.0f}, {1.007f, 0.8f, 5.0f}, {2.0f, 0.3f, 2.5f}, {2.76f, 0.15f, 1.2f}});
  spec.attack = 0.02f;
  spec.release = 1.0f;
  // Short notes still ring: one of 1 s is raised to 3 s and gets a length of 4 s with the release.
  spec.length = std::max(seconds, 3.0f) + spec.release;
  return spec;
}

VoiceSpec DrumLow(float velocity, std::uint32_t seed) {
  VoiceSpec spec = Tone(105.0f, 0.35f * velocity, {{1.0f, 1.0f, 0.35f}, {1.5f, 0.3f, 0.15f}});
  spec.glideFrom = 1.5f;
  spec.glideTime = 0.04f;
  spec.attack = 0.001f;
  spec.length = 0.4f;
  spec.release = 0.1f;
  spec.noiseLevel = 0.3f;
  spec.noiseDecay = 0.03f;
  spec.noiseFromHz = spec.noiseToHz = 300.0f;
  spec.noiseSeed = seed;
  return spec;
}

VoiceSpec DrumHigh(float velocity, std::uint32_t seed) {
  VoiceSpec spec = Tone(420.0f, 0.22f * velocity, {{1.0f, 0.6f, 0.08f}});
  spec.glideFrom = 1.3f;
  spec.glideTime = 0.01f;
  spec.attack = 0.001f;
  spec.length = 0.15f;
  spec.release = 0.04f;
  spec.noiseLevel = 1.0f;
  spec.noiseDecay = 0.05f;
  spec.noiseFromHz = 1800.0f;
  spec.noiseToHz = 1500.0f;
  spec.noiseQ = 1.5f;
  spec.noiseSeed = seed;
  return spec;
}

VoiceSpec Shaker(float velocity, std::uint32_t seed) {
  // Does not go through Tone, so the frequency and the partials keep their defaults and the noise
  // settings shape the sound.
  VoiceSpec spec;
  spec.gain = 0.07f * velocity;
  spec.attack = 0.006f;
  spec.length = 0.1f;
  spec.release = 0.03f;
  spec.noiseLevel = 1.0f;
  spec.noiseDecay = 0.06f;
  spec.noiseFromHz = spec.noiseToHz = 6500.0f;
  spec.noiseQ = 1.2f;
  spec.noiseSeed = seed;
  return spec;
}

}  // namespace

// Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz and 60 about 261.6 Hz.
// Fractions give pitches between the keys.
float MidiToHz(float note) {
  return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

VoiceSpec InstrumentVoice(Instrument instrument, float pitch, float velocity, float seconds,
                          std::uint32_t seed) {
  float hz = MidiToHz(pitch);
  switch (instrument) {
    case Instrument::Marimba:
      return Marimba(hz, velocity);
    case Instrument::Bell:
      return Bell(hz, velocity);
    case Instrument::Pluck:
      return Pluck(hz, velocity);
    case Instrument::Bass:
      return Bass(hz, velocity, seconds);
    case Instrument::Gong:
      return Gong(hz, velocity, seconds);
    case Instrument::DrumLow:
      return DrumLow(velocity, seed);
    case Instrument::DrumHigh:
      return DrumHigh(velocity, seed);
    case Instrument::Shaker:
      return Shaker(velocity, seed);
  }
  // Reached only with a value that no case names; the caller then gets a default VoiceSpec.
  return {};
}

}  // namespace platform
