// The instruments of the game's sound, each a setting of SynthVoice: a marimba
// and a bronze bell for tunes, a plucked string for chords, a soft bass, a gong,
// two hand-drum strokes and a shaker.
#pragma once

#include <cstdint>

#include "sound/SynthVoice.h"

namespace sound {

enum class Instrument { Marimba, Bell, Pluck, Bass, Gong, DrumLow, DrumHigh, Shaker };

// Hz of a MIDI note number (69 is A4, 440 Hz).
float MidiToHz(float note);

// A note of `instrument` at MIDI `pitch`, `velocity` 0..1, held `seconds` (only
// the bass and the gong hold; the others ring out by themselves). Drums and the
// shaker take their pitch from the instrument; `seed` varies their noise.
VoiceSettings InstrumentVoice(Instrument instrument, float pitch, float velocity, float seconds,
                              std::uint32_t seed);

}  // namespace sound
