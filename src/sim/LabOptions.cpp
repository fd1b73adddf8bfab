/*
 * Turns the lab's option texts into values, checks that they fit together and with the rest of the
 * command line, and works out which seeds a slice plays. Each reader stores its value only once it
 * is valid, so a refused text leaves the options as they were. LabConflict needs the options
 * already read, and ShardSeeds relies on the 1 <= K <= N that ReadShard enforces.
 */
#include "sim/LabOptions.h"

#include <string_view>

#include "platform/data/WholeNumber.h"

namespace sim {

namespace {

constexpr int kMostJobs = 1024;
constexpr int kMostShards = 1000000;

// "A<sep>B" as two whole numbers of at most `most`.
bool Pair(std::string_view text, char separator, std::uint64_t most, std::uint64_t& a,
          std::uint64_t& b) {
  // Splits at the first separator; `a` and `b` are set only when both halves are good.
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return false;
  const std::optional<std::uint64_t> first = platform::ReadWholeNumber(text.substr(0, at), most);
  const std::optional<std::uint64_t> second = platform::ReadWholeNumber(text.substr(at + 1), most);
  if (!first || !second) return false;
  a = *first;
  b = *second;
  return true;
}

}  // namespace

std::string ReadSeeds(LabOptions& options, const std::string& value) {
  std::uint64_t first = 0, last = 0;
  // The UINT32_MAX limit makes the casts below lossless. A range of one seed, such as 7-7, is
  // fine.
  if (!Pair(value, '-', UINT32_MAX, first, last) || first > last) {
    return "--seeds needs a range A-B of whole numbers with A <= B, not '" + value + "'";
  }
  options.seeds = SeedRange{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last)};
  return "";
}

std::string ReadJobs(LabOptions& options, const std::string& value) {
  const std::optional<std::uint64_t> jobs = platform::ReadWholeNumber(value, kMostJobs);
  // 0 is refused because in LabOptions it stands for no --jobs given.
  if (!jobs || *jobs < 1) {
    return "--jobs needs a number from 1 to " + std::to_string(kMostJobs) + ", not '" + value + "'";
  }
  options.jobs = static_cast<int>(*jobs);
  return "";
}

std::string ReadShard(LabOptions& options, const std::string& value) {
  std::uint64_t k = 0, n = 0;
  if (!Pair(value, '/', kMostShards, k, n) || k < 1 || k > n) {
    return "--shard needs K/N with 1 <= K <= N, not '" + value + "'";
  }
  options.shard = Shard{static_cast<int>(k), static_cast<int>(n)};
  return "";
}

std::string LabConflict(const LabOptions& options, const LabContext& context) {
  // These options mean nothing without a sweep; `jobs` counts as given when it isn't 0.
  const bool extras = options.jobs != 0 || !options.compare.empty() || options.shard;
  // Merging is settled first, as it plays nothing and so must not reach the demand for --simulate
  // below.
  if (options.Merging()) {
    if (context.simulating || options.seeds || extras) {
      return "--merge only reads tables: leave out --simulate, --seeds, --jobs, --compare and "
             "--shard";
    }
    return "";
  }
  if (!options.seeds) {
    return extras ? "--jobs, --compare and --shard go with --seeds A-B" : "";
  }
  if (!context.simulating) return "--seeds goes with --simulate DAYS";
  if (context.seedGiven || context.saveGiven) {
    return "--seeds plays every seed on a fresh save of its own: leave out --seed and --save";
  }
  if (options.shard && !context.csvGiven) return "--shard needs --csv FILE for its slice";
  return "";
}

// Slices meet exactly, since one's end is the next one's begin. Seeds 1-10 in 3 slices cut at 0,
// 3, 6 and 10, giving 1-3, 4-6 and 7-10. The products stay within 64 bits: at most 2^32 seeds
// times a million slices.
SeedRange ShardSeeds(const SeedRange& all, const Shard& shard, bool& empty) {
  const std::uint64_t count = all.Count();
  const std::uint64_t begin = count * (shard.k - 1) / shard.n;
  const std::uint64_t end = count * shard.k / shard.n;
  empty = begin == end;
  // With more slices than seeds some are empty: 2 seeds in 3 slices leave the first without any.
  // The range returned is then only a filler, so callers must look at `empty` first.
  if (empty) return all;
  return {static_cast<std::uint32_t>(all.first + begin),
          static_cast<std::uint32_t>(all.first + end - 1)};
}

}  // namespace sim
