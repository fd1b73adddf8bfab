// The cost of the sound the game makes itself: one device buffer of the tune,
// which the audio thread renders while the game runs, and the effect clips
// rendered when the device opens.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "sound/ClipSynth.h"
#include "sound/TuneSynth.h"

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

// Target: under 2.3 ms, a tenth of the buffer's own length.
// One buffer of 1024 frames lasts 23.2 ms; the time per iteration against
// that is the share of one core the music takes.
void BM_TuneBuffer(benchmark::State& state) {
  sound::TuneSynth tune(kRate, true);
  std::vector<float> buffer(kBufferFrames);
  for (auto _ : state) {
    tune.Render(buffer.data(), kBufferFrames);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["realtime_share"] = benchmark::Counter(
      static_cast<double>(kBufferFrames) / kRate,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TuneBuffer)->Unit(benchmark::kMicrosecond);

// Target: under 200 ms; it runs once, when the sound device opens.
void BM_RenderEveryEffect(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view name : sound::EffectClipNames()) {
      benchmark::DoNotOptimize(sound::RenderClip(name, kRate));
    }
  }
}
BENCHMARK(BM_RenderEveryEffect)->Unit(benchmark::kMillisecond);

}  // namespace
