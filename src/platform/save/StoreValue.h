// One value of the save store: a 32-bit integer or a 32-bit float, kept apart by kind.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct StoreValue {
  enum class Kind { Int, Float } kind;
  std::int32_t intValue;
  float floatValue;

  static StoreValue Int(std::int32_t value) { return {Kind::Int, value, 0.0f}; }
  static StoreValue Float(float value) { return {Kind::Float, 0, value}; }
};

// Keys and values handed from the frame thread to the writer, in the order they were written.
using StoreBatch = std::vector<std::pair<std::string, StoreValue>>;

}  // namespace platform
