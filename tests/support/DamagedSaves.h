// A seeded maker of damaged saves for the store's tests, including the damage that
// PRAGMA quick_check does not see: a flipped bit in a row's key (the key index no longer
// matches its rows) and a page of the key index copied over another.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

enum class Damage {
  FlippedKeyBit,    // quick_check passes
  CopiedIndexPage,  // quick_check passes
  ZeroedPage,
  ZeroedIndexLeaves,
  Truncated,
  GarbledHeader,
};

const std::vector<Damage>& AllDamage();
std::string DamageName(Damage damage);
// True for the kinds that quick_check is known to miss.
bool QuickCheckMisses(Damage damage);

// Damages the save in place (a checkpointed file, with no -wal beside it), choosing the page,
// byte and bit from `seed`.
void DamageSave(const std::filesystem::path& path, Damage damage, std::uint32_t seed);

// "ok" or the first problem that PRAGMA integrity_check or quick_check (with `quick`) reports.
std::string CheckSave(const std::filesystem::path& path, bool quick);

}  // namespace testsupport
