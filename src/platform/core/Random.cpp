/*
 * One source draws from a seeded engine; the other takes values from queues filled beforehand, and
 * notes a bad draw as text while still returning a value.
 */
#include "platform/core/Random.h"

namespace platform {

int SeededRandom::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The library's integer distribution includes both ends, hence the minus one: Range(0, 3) gives
  // 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine);
}

float SeededRandom::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(engine);
}

int ScriptedRandom::Range(int min, int maxExclusive) {
  if (ints.empty()) {
    failures += "integer draw in [" + std::to_string(min) + ", " + std::to_string(maxExclusive) +
                ") with nothing queued\n";
    return min;
  }
  int value = ints.front();
  ints.pop_front();
  // For an empty range such as [5, 5) only the lower bound is checked, so a queued 5 passes.
  if (value < min || (maxExclusive > min && value >= maxExclusive)) {
    failures += "queued " + std::to_string(value) + " outside [" + std::to_string(min) + ", " +
                std::to_string(maxExclusive) + ")\n";
  }
  return value;
}

float ScriptedRandom::Range(float min, float max) {
  if (floats.empty()) {
    failures += "float draw with nothing queued\n";
    return min;
  }
  float value = floats.front();
  floats.pop_front();
  if (value < min || value > max) failures += "queued float outside its range\n";
  return value;
}

}  // namespace platform
