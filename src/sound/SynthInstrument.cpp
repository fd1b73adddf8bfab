/*
 * Turns a note into the settings of a synthesiser voice, without making any sound itself.
 * InstrumentVoice converts the pitch to hertz and passes it to the builder for the instrument,
 * which sets partials, envelope and noise, mostly on top of Tone. Velocity scales the gain of each
 * instrument, but the note's duration matters only to Bass and Gong, and the seed only to the
 * drums and the shaker. No state is kept, so equal arguments give equal settings.
 */
#include "sound/SynthInstrument.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

VoiceSettings Tone(float hz, float gain, std::initializer_list<SynthPartial> partials) {
  VoiceSettings settings;
  settings.frequency = hz;
  settings.gain = gain;
  for (const SynthPartial& partial : partials) {
    // At most four partials are kept; further ones are dropped so that the index stays below 4.
    if (settings.partialCount == 4) break;
    settings.partials[settings.partialCount++] = partial;
  }
  return settings;
}

// Wooden bars: a strong fundamental and the tuned fourth partial of a marimba
// bar; high notes die sooner.
VoiceSettings Marimba(float hz, float velocity) {
  // Exactly 1 at 440 Hz. An octave higher it is about 0.81, cutting the fundamental's 1.1 s to
  // 0.89 s; an octave lower it is about 1.23. Only the fundamental is scaled, and `hz` must be
  // above zero.
  float shorten = std::pow(440.0f / hz, 0.3f);
  VoiceSettings settings =
      Tone(hz, 0.22f * velocity,
           {{1.0f, 1.0f, 1.1f * shorten}, {3.93f, 0.3f, 0.22f}, {9.2f, 0.08f, 0.05f}});
  settings.attack = 0.003f;
  settings.length = 1.4f;
  settings.release = 0.2f;
  return settings;
}

// A bronze keyed bell, bright and long.
VoiceSettings Bell(float hz, float velocity) {
  VoiceSettings settings =
      Tone(hz, 0.14f * velocity,
           {{1.0f, 1.0f, 1.8f}, {2.76f, 0.35f, 0.7f}, {5.4f, 0.18f, 0.3f}, {8.93f, 0.08f, 0.15f}});
  settings.length = 2.0f;
  settings.release = 0.3f;
  return settings;
}

// The partials are whole multiples of the pitch, as on a string, unlike the bell's uneven ones.
VoiceSettings Pluck(float hz, float velocity) {
  VoiceSettings settings =
      Tone(hz, 0.11f * velocity,
           {{1.0f, 1.0f, 0.7f}, {2.0f, 0.45f, 0.45f}, {3.0f, 0.25f, 0.3f}, {4.0f, 0.12f, 0.2f}});
  settings.attack = 0.004f;
  settings.length = 0.9f;
  settings.release = 0.15f;
  return settings;
}

VoiceSettings Bass(float hz, float velocity, float seconds) {
  VoiceSettings settings = Tone(hz, 0.3f * velocity, {{1.0f, 1.0f, 1.6f}, {2.0f, 0.25f, 0.6f}});
  settings.attack = 0.01f;
  settings.release = 0.08f;
  // The release is added after the held time, so a 0.5 s note lasts 0.58 s; very short or zero
  // durations are raised to 0.1 s first.
  settings.length = std::max(seconds, 0.1f) + settings.release;
  return settings;
}

// Two partials a few cents apart beat slowly, the shimmer of a hanging gong.
VoiceSettings Gong(float hz, float velocity, float seconds) {
  // The beat follows the pitch: at 100 Hz the first two partials differ by 0.7 Hz, one swell in
  // about 1.4 s.
  VoiceSettings settings =
      Tone(hz, 0.16f * velocity,
           {{1.0f, 1.0f, 5.0f}, {1.007f, 0.8f, 5.0f}, {2.0f, 0.3f, 2.5f}, {2.76f, 0.15f, 1.2f}});
  settings.attack = 0.02f;
  settings.release = 1.0f;
  // A gong rings for at least 4 s with its release, however short the written note is.
  settings.length = std::max(seconds, 3.0f) + settings.release;
  return settings;
}

// Tuned to a fixed 105 Hz, so the note's pitch has no effect; the glide starts at 157.5 Hz.
VoiceSettings DrumLow(float velocity, std::uint32_t seed) {
  VoiceSettings settings =
      Tone(105.0f, 0.35f * velocity, {{1.0f, 1.0f, 0.35f}, {1.5f, 0.3f, 0.15f}});
  settings.glideFrom = 1.5f;
  settings.glideTime = 0.04f;
  settings.attack = 0.001f;
  settings.length = 0.4f;
  settings.release = 0.1f;
  settings.noiseLevel = 0.3f;
  settings.noiseDecay = 0.03f;
  settings.noiseFromHz = settings.noiseToHz = 300.0f;
  settings.noiseSeed = seed;
  return settings;
}

// Also of fixed pitch, but led by noise at full level, with one weak, quickly fading partial for
// body.
VoiceSettings DrumHigh(float velocity, std::uint32_t seed) {
  VoiceSettings settings = Tone(420.0f, 0.22f * velocity, {{1.0f, 0.6f, 0.08f}});
  settings.glideFrom = 1.3f;
  settings.glideTime = 0.01f;
  settings.attack = 0.001f;
  settings.length = 0.15f;
  settings.release = 0.04f;
  settings.noiseLevel = 1.0f;
  settings.noiseDecay = 0.05f;
  settings.noiseFromHz = 1800.0f;
  settings.noiseToHz = 1500.0f;
  settings.noiseQ = 1.5f;
  settings.noiseSeed = seed;
  return settings;
}

// Noise alone, with no partials, so it skips Tone and sets the gain directly.
VoiceSettings Shaker(float velocity, std::uint32_t seed) {
  VoiceSettings settings;
  settings.gain = 0.07f * velocity;
  settings.attack = 0.006f;
  settings.length = 0.1f;
  settings.release = 0.03f;
  settings.noiseLevel = 1.0f;
  settings.noiseDecay = 0.06f;
  settings.noiseFromHz = settings.noiseToHz = 6500.0f;
  settings.noiseQ = 1.2f;
  settings.noiseSeed = seed;
  return settings;
}

}  // namespace

float MidiToHz(float note) {
  // Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 Hz and 60 about 261.6 Hz.
  // Fractional notes fall in between.
  return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

VoiceSettings InstrumentVoice(Instrument instrument, float pitch, float velocity, float seconds,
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
  // Reached only by a value outside the enumeration, which gets default settings.
  return {};
}

}  // namespace sound
