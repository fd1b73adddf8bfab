// Plays the game's background tune as a stream of samples: TuneComposer writes
// the notes a bar ahead, SynthVoice sounds them. Nothing is stored, so the tune
// costs no memory however long it plays.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/SoundBank.h"
#include "sound/SynthVoice.h"
#include "sound/TuneComposer.h"

namespace sound {

class TuneSynth final : public platform::SoundStream {
 public:
  // The clip name that stands for this tune.
  static constexpr std::string_view kClipName = "background";
  static constexpr std::uint64_t kSeed = 0x6E6F6F646C65ull;

  // `loop` false plays the intro and one round, then lets the last notes ring out.
  TuneSynth(int sampleRate, bool loop, std::uint64_t seed = kSeed);

  // Writes the next `frames` mono samples into `out`, within [-1, 1]. Returns
  // the number written: `frames`, or fewer once a tune that does not loop ends.
  // Allocates nothing after the first bars.
  int Render(float* out, int frames) override;
  bool Ended() const { return ended; }

 private:
  void StartDueNotes(std::int64_t until);
  void WriteNextBar();

  TuneComposer composer;
  int sampleRate;
  bool loop;
  double samplesPerBeat;
  std::int64_t position = 0;  // samples rendered so far
  std::int64_t barStart = 0;  // sample at which the bar in `bar` starts
  std::vector<TuneNote> bar;
  std::size_t nextNote = 0;
  std::vector<SynthVoice> voices;
  std::uint32_t noiseSeed = 1;
  bool composing = true;
  bool ended = false;
};

}  // namespace sound
