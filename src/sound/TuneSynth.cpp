#include "sound/TuneSynth.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// More voices than the busiest bar ever needs; past it the oldest goes.
constexpr std::size_t kMaxVoices = 64;
constexpr std::size_t kBusiestBar = 96;

// Straight below half scale, rounding off above it, so that a crowded moment
// never clips.
float SoftLimit(float x) {
  constexpr float kKnee = 0.5f;
  float size = std::fabs(x);
  if (size <= kKnee) return x;
  float limited = kKnee + (1.0f - kKnee) * std::tanh((size - kKnee) / (1.0f - kKnee));
  return std::copysign(limited, x);
}

// The tune's level in the mix: the notes' velocities give its shape, this sets
// it where the game's effects sit comfortably on top of it at the first volumes.
constexpr float kLevel = 1.9f;

}  // namespace

TuneSynth::TuneSynth(int sampleRate, bool loop, std::uint64_t seed)
    : composer(seed),
      sampleRate(sampleRate),
      loop(loop),
      samplesPerBeat(sampleRate * 60.0 / TuneComposer::kBeatsPerMinute) {
  bar.reserve(kBusiestBar);
  voices.reserve(kMaxVoices);
  WriteNextBar();
}

void TuneSynth::WriteNextBar() {
  if (!loop && composer.BarsWritten() >= TuneComposer::kFirstPassBars) {
    composing = false;
    bar.clear();
  } else {
    composer.NextBar(bar);
  }
  nextNote = 0;
}

// Starts the notes of the current bar (and of the bars after it) that begin
// before sample `until`.
void TuneSynth::StartDueNotes(std::int64_t until) {
  const auto barSamples =
      static_cast<std::int64_t>(std::llround(samplesPerBeat * TuneComposer::kBeatsPerBar));
  while (composing) {
    if (nextNote == bar.size()) {
      if (barStart + barSamples > until) return;
      barStart += barSamples;
      WriteNextBar();
      continue;
    }
    const TuneNote& note = bar[nextNote];
    auto start = barStart + static_cast<std::int64_t>(std::llround(note.beat * samplesPerBeat));
    if (start > until) return;
    float seconds = static_cast<float>(note.beats * 60.0 / TuneComposer::kBeatsPerMinute);
    if (voices.size() == kMaxVoices) voices.erase(voices.begin());
    voices.emplace_back(InstrumentVoice(note.instrument, static_cast<float>(note.pitch),
                                        note.velocity, seconds, noiseSeed++),
                        sampleRate);
    ++nextNote;
  }
}

int TuneSynth::Render(float* out, int frames) {
  std::fill(out, out + frames, 0.0f);
  if (ended) return 0;
  // One sample at a time would be simplest; starting notes at the sample they
  // are due, in runs between them, keeps the timing exact at the same cost.
  int done = 0;
  while (done < frames) {
    StartDueNotes(position);
    int run = 1;
    if (composing && nextNote < bar.size()) {
      auto due =
          barStart + static_cast<std::int64_t>(std::llround(bar[nextNote].beat * samplesPerBeat));
      run = static_cast<int>(std::clamp<std::int64_t>(due - position, 1, frames - done));
    } else {
      run = frames - done;
      if (composing) {
        auto barEnd = barStart + static_cast<std::int64_t>(
                                     std::llround(samplesPerBeat * TuneComposer::kBeatsPerBar));
        run = static_cast<int>(std::clamp<std::int64_t>(barEnd - position, 1, frames - done));
      }
    }
    for (SynthVoice& voice : voices) voice.MixInto(out + done, run);
    std::erase_if(voices, [](const SynthVoice& voice) { return voice.Ended(); });
    done += run;
    position += run;
    if (!composing && voices.empty()) {
      ended = true;
      break;
    }
  }
  for (int i = 0; i < done; ++i) out[i] = SoftLimit(kLevel * out[i]);
  return done;
}

}  // namespace sound
