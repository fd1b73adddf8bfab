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
  // Drawn only by the long soak (SoakDamage): their outcome depends on where they land.
  FlippedBytes,     // a few bytes anywhere past the header
  LostWal,          // the -wal and -shm deleted while holding commits
  LostShm,          // only the -shm deleted
  DamagedWal,       // bytes of the -wal flipped
  DamagedShm,       // the -shm overwritten with noise
  ForeignFile,      // another program's file (not SQLite) stands in place of the save
  ForeignDatabase,  // an SQLite file of another shape stands in place of the save
};

// The kinds that always leave the save unreadable, which the store must set aside.
const std::vector<Damage>& AllDamage();
// Every kind.
const std::vector<Damage>& SoakDamage();
// True for the kinds that need a save whose newest commits are still in its -wal.
bool NeedsWal(Damage damage);
std::string DamageName(Damage damage);
// True for the kinds that quick_check is known to miss.
bool QuickCheckMisses(Damage damage);

// Damages the save in place (a checkpointed file, with no -wal beside it), choosing the page,
// byte and bit from `seed`.
void DamageSave(const std::filesystem::path& path, Damage damage, std::uint32_t seed);
// Runs `sql` on the (checkpointed) save and closes it without a checkpoint, so the commit
// lives only in the -wal beside it; then damages the -wal or -shm as `damage` says.
void DamageWal(const std::filesystem::path& path, const std::string& sql, Damage damage,
               std::uint32_t seed);

// "ok" or the first problem that PRAGMA integrity_check or quick_check (with `quick`) reports.
std::string CheckSave(const std::filesystem::path& path, bool quick);

}  // namespace testsupport
