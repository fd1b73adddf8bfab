// The balance lab's cost: one seed of 30 steady days as the lab plays it
// (its own game and fresh save, booting included), and many seeds on several
// threads at once.
#include <benchmark/benchmark.h>

#include <thread>

#include "sim/SeedPool.h"
#include "sim/SeedRun.h"

namespace {

// Target: at most 0.3 CPU seconds for one seed of 30 steady days; the
// benchmark's CPU time is that figure.
void BM_SteadySeedOfThirtyDays(benchmark::State& state) {
  std::uint32_t seed = 1;
  for (auto _ : state) {
    const sim::SeedResult result =
        sim::PlaySeed(seed++, 30, sim::Bot::Steady, platform::AdNetwork::Online);
    if (!result.ok) {
      state.SkipWithError(("the bot stopped: " + result.problem).c_str());
      break;
    }
    state.counters["thread_cpu_s"] = result.cpuSeconds;
  }
}
BENCHMARK(BM_SteadySeedOfThirtyDays)->Unit(benchmark::kSecond)->Iterations(3);

// Target: with N jobs at least 0.7 × N times the seeds a second of one job, up
// to the number of cores; on 15 cores 200 seeds of 30 days in under a minute.
// `seeds_per_s` of each N against that of N = 1 gives the scaling; every job
// plays three seeds, so that the slowest seed weighs less on the figure.
void BM_SeedsOfThirtyDaysOnJobs(benchmark::State& state) {
  const int jobs = static_cast<int>(state.range(0));
  const std::uint32_t count = 3 * jobs;
  for (auto _ : state) {
    sim::PoolOptions options;
    options.days = 30;
    options.jobs = jobs;
    // Seeds from 100 on: none of them gets stuck on a day that will not close.
    const std::vector<sim::SeedResult> results = sim::PlaySeeds({100, 100 + count - 1}, options);
    benchmark::DoNotOptimize(results.data());
  }
  state.counters["seeds_per_s"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeedsOfThirtyDaysOnJobs)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
