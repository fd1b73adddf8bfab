// The one random source of the game. Tests script it; the runner seeds it.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace platform {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform integer in [min, maxExclusive); min when the range is empty.
  virtual int Range(int min, int maxExclusive) = 0;
  // A uniform float in [min, max].
  virtual float Range(float min, float max) = 0;
  // Starts the sequence again from `seed`; a scripted source keeps its queue.
  virtual void Reseed(std::uint32_t seed) { (void)seed; }
};

class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine(seed) {}
  int Range(int min, int maxExclusive) override;
  float Range(float min, float max) override;
  void Reseed(std::uint32_t seed) override { engine.seed(seed); }

 private:
  std::mt19937 engine;
};

// Hands out the values a test queued, in order. An integer draw takes the next
// queued integer, a float draw the next queued float; each must lie in the
// range asked for, and running dry is a test failure reported through Failures().
class ScriptedRandom final : public Random {
 public:
  void QueueInt(int value) { ints.push_back(value); }
  void QueueFloat(float value) { floats.push_back(value); }
  int Range(int min, int maxExclusive) override;
  float Range(float min, float max) override;

  // Draws that found nothing queued or a value outside their range.
  const std::string& Failures() const { return failures; }
  std::size_t PendingInts() const { return ints.size(); }

 private:
  std::deque<int> ints;
  std::deque<float> floats;
  std::string failures;
};

}  // namespace platform
