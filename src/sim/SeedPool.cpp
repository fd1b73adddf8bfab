/*
 * Spreads the seeds over threads that draw their indices from one shared atomic counter, so a
 * thread that finishes early simply takes more of them. Each result goes into the slot of its
 * seed's index, which keeps seed order without sorting and needs no lock. Only the progress count
 * and its line are shared under a mutex. The results are read after all threads have been joined.
 */
#include "sim/SeedPool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "platform/core/QuitSignal.h"

namespace sim {

namespace {

class Progress {
 public:
  Progress(const PoolOptions& options, std::uint64_t total)
      : shown(options.progress), label(options.label), total(total) {}

  void SeedDone() {
    // The lock covers both the count and the printing, so lines from two workers cannot mix.
    std::lock_guard<std::mutex> lock(mutex);
    ++done;
    if (!shown) return;
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // Wall time per finished seed times the seeds left: 10 of 40 done after 20 s makes 2 s each,
    // so 60 s left. The count was raised above, so it is never zero here.
    const double left = elapsed / static_cast<double>(done) * static_cast<double>(total - done);
    std::fprintf(stderr, "\r\033[K%sseeds done %llu of %llu, about %.0f s left", label.c_str(),
                 static_cast<unsigned long long>(done), static_cast<unsigned long long>(total),
                 left);
    std::fflush(stderr);
  }
  ~Progress() {
    if (shown) std::fprintf(stderr, "\r\033[K");
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::mutex mutex;
  bool shown;
  std::string label;
  std::uint64_t total;
  std::uint64_t done = 0;
  Clock::time_point start = Clock::now();
};

}  // namespace

int DefaultJobs() {
  // The library may report 0 when the number of cores is unknown.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

std::vector<SeedResult> PlaySeeds(const SeedRange& seeds, const PoolOptions& options) {
  const std::uint64_t count = seeds.Count();
  std::vector<SeedResult> results(count);
  std::atomic<std::uint64_t> next{0};
  Progress progress(options, count);
  // Each worker takes the next seed not yet begun; every slot is written by one worker only.
  const auto work = [&] {
    // An index drawn after the quit signal is not played, and its slot keeps the default result
    // that is filtered out at the end.
    for (std::uint64_t i = next++; i < count && !platform::QuitSignalled(); i = next++) {
      results[i] = PlaySeed(static_cast<std::uint32_t>(seeds.first + i), options.days, options.bot,
                            options.ads);
      progress.SeedDone();
    }
  };
  // No more threads than seeds. An empty range gives 0 jobs, and the call to work below then ends
  // at once.
  const int jobs = static_cast<int>(std::min<std::uint64_t>(std::max(1, options.jobs), count));
  std::vector<std::thread> workers;
  // Counting starts at 1 because the calling thread is a worker too.
  for (int j = 1; j < jobs; ++j) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  // A seed not begun has no figures and is left out.
  std::vector<SeedResult> done;
  for (SeedResult& result : results) {
    if (result.ok || !result.problem.empty() || !result.days.empty()) {
      done.push_back(std::move(result));
    }
  }
  return done;
}

}  // namespace sim
