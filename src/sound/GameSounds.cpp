/*
 * Forwards the sound bank's requests: short effects are rendered whole by ClipSynth, while the
 * tune is handed out as a stream.
 */
#include "sound/GameSounds.h"

#include "sound/ClipSynth.h"
#include "sound/TuneSynth.h"

namespace sound {

std::vector<std::string> GameSounds::EffectNames() const {
  std::vector<std::string> names;
  for (std::string_view name : EffectClipNames()) names.emplace_back(name);
  return names;
}

std::vector<float> GameSounds::Render(std::string_view name, int sampleRate) const {
  return RenderClip(name, sampleRate);
}

std::unique_ptr<platform::SoundStream> GameSounds::Stream(std::string_view name, int sampleRate,
                                                          bool loop) const {
  // Only the tune can be streamed; any other name, effects included, gets null. The caller owns
  // the returned stream.
  if (name != TuneSynth::kClipName) return nullptr;
  return std::make_unique<TuneSynth>(sampleRate, loop);
}

}  // namespace sound
