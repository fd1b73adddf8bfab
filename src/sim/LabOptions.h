// The balance lab's command-line options: many seeds at once (--seeds A-B,
// --jobs N), a second data set beside the first (--compare DIR), one slice of
// a sweep (--shard K/N) and the report of slices played elsewhere (--merge).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct SeedRange {
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  std::uint64_t Count() const { return std::uint64_t{last} - first + 1; }
};

struct Shard {
  int k = 1;  // 1 to n
  int n = 1;
};

struct LabOptions {
  std::optional<SeedRange> seeds;
  int jobs = 0;  // 0: one per core
  std::string compare;
  std::optional<Shard> shard;
  std::vector<std::string> merge;

  bool Active() const { return seeds.has_value() || !merge.empty(); }
};

// Reads the lab option at argv[i], moving i past its values. False when argv[i]
// is no lab option; true with `error` set when its value is wrong.
bool ParseLabOption(int argc, char** argv, int& i, LabOptions& options, std::string& error);

// What the rest of the command line must (not) hold beside the lab options;
// empty when it fits.
struct LabContext {
  bool simulating = false;
  bool seedGiven = false;
  bool saveGiven = false;
  bool csvGiven = false;
};
std::string LabConflict(const LabOptions& options, const LabContext& context);

// The seeds of slice k of n: equal slices in order, the first ones shorter by
// at most one seed.
SeedRange ShardSeeds(const SeedRange& all, const Shard& shard, bool& empty);

}  // namespace sim
