// The game's short sounds, made by its own synthesiser when the sound device
// opens instead of being read from files: a soft click for buttons, a happy
// chime for rewards, the whoosh of a turning card and the comic bonk of a
// struck thief spirit. Each is a few notes of SynthVoice, rendered once.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace sound {

// The names RenderClip makes: "button", "reward", "memoryWoosh", "tuyulDipukul".
std::span<const std::string_view> EffectClipNames();

// Mono samples within [-1, 1] at `sampleRate`, rising from and falling back to
// silence; empty for a name it does not make.
std::vector<float> RenderClip(std::string_view name, int sampleRate);

}  // namespace sound
