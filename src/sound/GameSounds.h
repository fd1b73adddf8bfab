// The game's sound bank: its effects from ClipSynth and its background tune
// from TuneSynth, handed to whichever sound device plays them.
#pragma once

#include "platform/audio/SoundBank.h"

namespace sound {

class GameSounds final : public platform::SoundBank {
 public:
  std::vector<std::string> EffectNames() const override;
  std::vector<float> Render(std::string_view name, int sampleRate) const override;
  std::unique_ptr<platform::SoundStream> Stream(std::string_view name, int sampleRate,
                                                bool loop) const override;
};

}  // namespace sound
