// The batch of keys that the crash child writes before each Save and the crash test checks
// after each kill: every value follows from one counter, and a checksum covers them all.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace crashbatch {

constexpr int kSlotCount = 40;
constexpr const char* kCounterKey = "n";
constexpr const char* kFloatKey = "rating";
constexpr const char* kChecksumKey = "checksum";

// Long names spread one batch over several pages, so a torn commit would show.
inline std::string SlotKey(int slot) {
  return "slot_" + std::to_string(slot) + "_" + std::string(96, 'k');
}

inline std::int32_t SlotValue(std::int32_t counter, int slot) {
  return counter * 131 + slot * 7 + (counter % (slot + 2));
}

inline float FloatValue(std::int32_t counter) {
  return static_cast<float>(counter) * 0.005f;
}

// FNV-1a over the counter, the slots in order and the float's bits.
inline std::int32_t Checksum(std::int32_t counter, const std::vector<std::int32_t>& slots,
                             float rating) {
  std::uint32_t hash = 2166136261u;
  auto mix = [&](std::uint32_t word) {
    for (int byte = 0; byte < 4; ++byte) {
      hash = (hash ^ ((word >> (8 * byte)) & 0xffu)) * 16777619u;
    }
  };
  mix(static_cast<std::uint32_t>(counter));
  for (std::int32_t slot : slots) mix(static_cast<std::uint32_t>(slot));
  mix(std::bit_cast<std::uint32_t>(rating));
  return static_cast<std::int32_t>(hash);
}

}  // namespace crashbatch
