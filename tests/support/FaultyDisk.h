// A disk that fails on purpose, for the save store's tests: a SQLite file layer over the real
// one that, while it is installed as the default, can run out of space after a number of
// written bytes or turn read-only. No root and no real full disk needed.
#pragma once

#include <cstdint>

namespace testsupport {

class FaultyDisk {
 public:
  // Installs the layer as SQLite's default; connections opened from now on go through it.
  FaultyDisk();
  // Puts the real layer back. Every connection opened through this one must be closed first.
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  // Writes fail with SQLITE_FULL once `bytes` more have been written (0: at once).
  void FillAfter(std::int64_t bytes);
  // The disk is full for the -shm too, as a real one is: it cannot grow (ENOSPC), so even
  // reading a WAL file without its -shm fails.
  void FillSharedMemory();
  // Files open read-only, and a file that does not exist cannot be made, as on read-only media.
  void MakeReadOnly();
  // The disk takes writes again.
  void Heal();
  // Writes refused since the last Heal.
  std::int64_t RefusedWrites() const;
};

}  // namespace testsupport
