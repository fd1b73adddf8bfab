#include "sim/LabOptions.h"

#include <charconv>
#include <string_view>

namespace sim {

namespace {

// A whole number of [0, most] written in full, nothing else.
bool WholeNumber(std::string_view text, std::uint64_t most, std::uint64_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [last, problem] = std::from_chars(text.data(), end, out);
  return problem == std::errc() && last == end && out <= most;
}

bool ParseRange(std::string_view text, SeedRange& range) {
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  std::uint64_t first = 0, last = 0;
  if (!WholeNumber(text.substr(0, dash), 0xffffffffULL, first) ||
      !WholeNumber(text.substr(dash + 1), 0xffffffffULL, last) || first > last) {
    return false;
  }
  range = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last)};
  return true;
}

bool ParseShard(std::string_view text, Shard& shard) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  std::uint64_t k = 0, n = 0;
  if (!WholeNumber(text.substr(0, slash), 1000000, k) ||
      !WholeNumber(text.substr(slash + 1), 1000000, n) || k < 1 || k > n) {
    return false;
  }
  shard = {static_cast<int>(k), static_cast<int>(n)};
  return true;
}

}  // namespace

bool ParseLabOption(int argc, char** argv, int& i, LabOptions& options, std::string& error) {
  const std::string_view arg = argv[i];
  if (arg != "--seeds" && arg != "--jobs" && arg != "--compare" && arg != "--shard" &&
      arg != "--merge") {
    return false;
  }
  if (i + 1 >= argc) {
    error = std::string(arg) + " needs a value";
    return true;
  }
  if (arg == "--merge") {
    while (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
      options.merge.push_back(argv[++i]);
    }
    if (options.merge.empty()) error = "--merge needs one or more CSV files";
    return true;
  }
  const std::string text = argv[++i];
  if (arg == "--seeds") {
    SeedRange range;
    if (!ParseRange(text, range)) {
      error = "--seeds needs a range A-B of whole numbers with A <= B, not '" + text + "'";
    }
    options.seeds = range;
  } else if (arg == "--jobs") {
    std::uint64_t jobs = 0;
    if (!WholeNumber(text, 1024, jobs) || jobs < 1) {
      error = "--jobs needs a number from 1 to 1024, not '" + text + "'";
    }
    options.jobs = static_cast<int>(jobs);
  } else if (arg == "--compare") {
    if (text.empty()) error = "--compare needs a data folder, not an empty path";
    options.compare = text;
  } else {
    Shard shard;
    if (!ParseShard(text, shard)) {
      error = "--shard needs K/N with 1 <= K <= N, not '" + text + "'";
    }
    options.shard = shard;
  }
  return true;
}

std::string LabConflict(const LabOptions& options, const LabContext& context) {
  const bool extras = options.jobs != 0 || !options.compare.empty() || options.shard;
  if (!options.merge.empty()) {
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

SeedRange ShardSeeds(const SeedRange& all, const Shard& shard, bool& empty) {
  const std::uint64_t count = all.Count();
  const std::uint64_t begin = count * (shard.k - 1) / shard.n;
  const std::uint64_t end = count * shard.k / shard.n;
  empty = begin == end;
  if (empty) return all;
  return {static_cast<std::uint32_t>(all.first + begin),
          static_cast<std::uint32_t>(all.first + end - 1)};
}

}  // namespace sim
