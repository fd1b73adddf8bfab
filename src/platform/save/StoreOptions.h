// Tuning of a file-backed save store; the defaults are what the game uses.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

struct StoreOptions {
  // Shortest time between two backups written by Flush; a missing backup is always written.
  std::chrono::seconds backupInterval = std::chrono::minutes(5);
  // Caps the database at this many pages so a test can fill the "disk" for real; 0 keeps
  // SQLite's own limit.
  std::uint32_t maxPageCount = 0;
  // Called after a commit, checkpoint or backup has changed the files, on the writer's side
  // (its thread, where it has one). The browser copies the save to lasting storage then.
  std::function<void()> afterWrite;
};

}  // namespace platform
