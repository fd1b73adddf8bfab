// Plays a range of seeds on several threads at once, each seed on its own
// game, with a progress line (seeds done, time left) on a terminal. The
// results come back in seed order whatever the number of threads.
#pragma once

#include <vector>

#include "sim/LabOptions.h"
#include "sim/SeedRun.h"

namespace sim {

struct PoolOptions {
  int days = 0;
  Bot bot = Bot::Steady;
  platform::AdNetwork ads = platform::AdNetwork::Online;
  int jobs = 1;
  bool progress = false;
  // Names the data set on the progress line ("" for the only one).
  std::string label;
};

// Stops taking new seeds on Ctrl-C; the seeds not begun are left out.
std::vector<SeedResult> PlaySeeds(const SeedRange& seeds, const PoolOptions& options);

// One per core, at least one.
int DefaultJobs();

}  // namespace sim
