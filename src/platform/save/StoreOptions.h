// Tuning of a file-backed save store; the defaults are what the game uses.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

struct StoreOptions {
  // Shortest time between two backups written by Flush; a missing backup is always written.
  std::chrono::seconds backupInterval = std::chrono::minutes(5);
  // Whether Flush writes backups at all. A save thrown away when the process ends (a
  // simulation's own, in a temporary folder) has nothing a backup would keep.
  bool backups = true;
  // Caps the database at this many pages so a test can fill the "disk" for real; 0 keeps
  // SQLite's own limit.
  std::uint32_t maxPageCount = 0;
  // Called after a commit, checkpoint or backup has changed the files, on the writer's side
  // (its thread, where it has one). The browser copies the save to lasting storage then.
  std::function<void()> afterWrite;
  // Shortest real time between two commits of Saves; the Saves meanwhile go into the next
  // commit, which still leaves the file as of the latest one. A Flush commits at once. The
  // game keeps 0 (each Save commits as soon as the writer is free); a simulation that plays
  // days in seconds sets a gap, so the file is written at a game's pace, not thousands of
  // times a second.
  std::chrono::milliseconds commitGap{0};
};

}  // namespace platform
