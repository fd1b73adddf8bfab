// One seed of the balance lab: a game of its own (engine, fresh save in a
// temporary folder that is removed afterwards, random source, log, text
// tables), set up as a single `--simulate` run sets up its own, so that its
// days are exactly those of `--simulate DAYS --seed N`. Nothing is shared with
// another seed, so seeds can play on several threads at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdService.h"
#include "platform/core/SceneBuilder.h"
#include "platform/data/Localization.h"
#include "sim/Simulator.h"

namespace sim {

struct SeedResult {
  std::uint32_t seed = 0;
  std::vector<DayFigures> days;
  bool ok = false;
  std::string problem;
  double cpuSeconds = 0.0;  // of the thread that played it
};

SeedResult PlaySeed(std::uint32_t seed, int days, Bot bot, platform::AdNetwork ads);

// The language a fresh save starts in, as the game chooses it: Indonesian for a
// system set to it, else English.
int FreshSaveLocale();

}  // namespace sim
