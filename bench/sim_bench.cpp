// The balance simulator's cost: the steady bot playing the real main scene,
// from a fresh save, on the real store.
//
// A day as a whole process, start, fresh save and quit included, is timed
// from outside: the release build's `noodlecart --simulate 1` run ten times
// (`hyperfine -N --runs 10`, or bash's `time` in a loop), the median. Target:
// at least 15,000 times real time, so the day's 908 game seconds in at most
// 60 ms. The save's syncs are much of it on a busy disk.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Engine.h"
#include "platform/data/AssetsDir.h"
#include "scenes/SceneList.h"
#include "sim/Simulator.h"

namespace {

// Target: `--simulate 100 --bot steady` in at most 4 s on one core, so under
// 40 ms a simulated day on average; and a frame's cost linear in what is on
// the street, so that days 91-100 cost no more per customer on the street than
// days 1-10 (`per_customer_last_over_first` at most 1). The counters give the
// sums of both spans, the customers on the street (the mean of the bot's
// looks), and both ratios; the time of the run is the benchmark's own.
// Booting is left out.
//
// `last_over_first`, the whole days' ratio, once had a target of 1.5. It is
// shown, not held: by day 91 the street sells some seven times as many bowls a
// day and holds over three times the customers at any moment, so even a
// linear frame costs more; 1.5 would need a customer to cost a twentieth of
// the frame's fixed work, and each cut of that fixed work raises the ratio.
void BM_SteadyHundredDays(benchmark::State& state) {
  const int dayCount = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    BenchFolder folder;
    std::string notice;
    platform::StoreOptions storeOptions;
    storeOptions.commitGap = sim::kCommitGap;
    std::unique_ptr<platform::Store> store =
        platform::Store::Open(folder / "save.db", notice, storeOptions);
    if (!store) throw std::runtime_error("cannot open the bench save: " + notice);
    platform::Localization localization;
    localization.Load(platform::AssetsDir() / "text");
    platform::SeededRandom random{1};
    platform::Log log;
    log.SetEcho(false);
    platform::RecordingAudio audio;
    platform::Engine engine({store.get(), &localization, &random, &log, &audio},
                            scenes::MakeSceneList());
    engine.SetDeterministicLoads(true);
    engine.Boot(0);
    sim::SimOptions options;
    options.days = dayCount;
    options.printDays = false;
    std::vector<sim::DayFigures> days;
    std::string problem;
    state.ResumeTiming();
    const bool played = sim::Play(engine, options, days, problem);
    state.PauseTiming();
    if (!played || static_cast<int>(days.size()) != dayCount) {
      state.SkipWithError(("the bot stopped: " + problem).c_str());
      break;
    }
    double first = 0.0, last = 0.0, crowdFirst = 0.0, crowdLast = 0.0;
    const int span = dayCount < 10 ? dayCount : 10;
    for (int i = 0; i < span; ++i) {
      first += days[i].seconds;
      last += days[days.size() - 1 - i].seconds;
      crowdFirst += days[i].crowd / span;
      crowdLast += days[days.size() - 1 - i].crowd / span;
    }
    state.counters["days_1_10_s"] = first;
    state.counters["last_10_days_s"] = last;
    state.counters["last_over_first"] = first > 0.0 ? last / first : 0.0;
    state.counters["customers_days_1_10"] = crowdFirst;
    state.counters["customers_last_10"] = crowdLast;
    state.counters["per_customer_last_over_first"] =
        first > 0.0 && crowdLast > 0.0 ? (last / crowdLast) / (first / crowdFirst) : 0.0;
    state.counters["bowls_last_day"] = days.back().bowls;
    engine.Shutdown();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SteadyHundredDays)->Arg(100)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
