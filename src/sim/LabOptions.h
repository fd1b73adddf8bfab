// The balance lab's command-line options: many seeds at once (--seeds A-B,
// --jobs N), a second data set beside the first (--compare DIR), one slice of
// a sweep (--shard K/N) and the report of slices played elsewhere (--merge).
// The command line's table reads them through the readers below.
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
  bool Merging() const { return !merge.empty(); }
};

// Each stores its option's value and gives "" or the line that says what was
// expected instead.
std::string ReadSeeds(LabOptions& options, const std::string& value);
std::string ReadJobs(LabOptions& options, const std::string& value);
std::string ReadShard(LabOptions& options, const std::string& value);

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
// at most one seed; `empty` when the slice holds none.
SeedRange ShardSeeds(const SeedRange& all, const Shard& shard, bool& empty);

}  // namespace sim
