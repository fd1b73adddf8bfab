// One running copy per save: an exclusive lock on a file beside it, and one on the save file
// itself, which the system lets go when the process ends, however it ends. The lock file is
// named after the save with its symbolic links followed, and the lock on the file holds
// through a hard link too. The browser build takes no file lock: its page holds the browser's
// lock on the save instead, one tab at a time.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class SaveLock {
 public:
  enum class Result { Taken, HeldElsewhere, Unavailable };

  // Locks save.db.lock beside the file `savePath` names (links followed) and the save file
  // when there is one, without waiting. Unavailable (lock file cannot be made or read, as on
  // a read-only disk) still returns a lock that holds what it could: such a disk takes no
  // writes from either copy.
  static std::unique_ptr<SaveLock> Take(const std::filesystem::path& savePath, Result& result,
                                        std::string& error);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  // Locks the file now at `savePath`, after a new one was renamed into place (a first save, a
  // restored backup, a migrated or imported file). The files held before stay locked until
  // the lock goes: closing a descriptor of a file SQLite has open would drop SQLite's own
  // locks on it. False when another process holds the new file.
  bool HoldFile(const std::filesystem::path& savePath);

  static std::filesystem::path LockPath(const std::filesystem::path& savePath);
  // The file a path names once its symbolic links are followed; the save's companions
  // (-wal, .bak, .lock) and every rename go beside that file, never over the link.
  static std::filesystem::path FollowLinks(const std::filesystem::path& savePath);

 private:
  SaveLock() = default;
  // 0 when the file is held (or cannot be opened at all), else the errno of the refusal.
  int LockFile(const std::filesystem::path& file);

  std::mutex mutex;
  std::vector<int> fds;
  std::vector<std::pair<dev_t, ino_t>> held;
};

}  // namespace platform
