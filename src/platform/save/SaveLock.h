// One running copy per save: an exclusive lock on a file beside it, which the system lets go
// when the process ends, however it ends. The browser build takes no file lock: its page holds
// the browser's lock on the save instead, one tab at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class SaveLock {
 public:
  enum class Result { Taken, HeldElsewhere, Unavailable };

  // Locks save.db.lock beside `savePath` without waiting. Unavailable (lock file cannot be made
  // or read, as on a read-only disk) still returns a lock that holds nothing: such a disk takes
  // no writes from either copy.
  static std::unique_ptr<SaveLock> Take(const std::filesystem::path& savePath, Result& result,
                                        std::string& error);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  static std::filesystem::path LockPath(const std::filesystem::path& savePath);

 private:
  explicit SaveLock(int fd) : fd(fd) {}

  int fd;
};

}  // namespace platform
