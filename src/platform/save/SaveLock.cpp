#include "platform/save/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

namespace fs = std::filesystem;

fs::path SaveLock::LockPath(const fs::path& savePath) {
  return fs::path(savePath.native() + ".lock");
}

fs::path SaveLock::FollowLinks(const fs::path& savePath) {
  fs::path current = savePath;
  // The system's own limit on a chain of links.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!fs::is_symlink(current, error)) return current;
    fs::path target = fs::read_symlink(current, error);
    if (error) return current;
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  return current;
}

std::unique_ptr<SaveLock> SaveLock::Take(const fs::path& savePath, Result& result,
                                         std::string& error) {
  std::unique_ptr<SaveLock> lock(new SaveLock());
#if defined(__EMSCRIPTEN__)
  // In the page flock always says yes and the lock file would only travel into IndexedDB: the
  // browser's lock on the save, taken by the page before the game starts (pre.js), keeps a
  // second tab off it instead.
  (void)savePath;
  (void)error;
  result = Result::Taken;
  return lock;
#else
  const fs::path real = FollowLinks(savePath);
  result = Result::Taken;
  fs::path path = LockPath(real);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // flock works on a descriptor opened for reading too, which a read-only lock file allows.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result = Result::Unavailable;
    error = std::strerror(errno);
  } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int failure = errno;
    ::close(fd);
    if (failure == EWOULDBLOCK) {
      result = Result::HeldElsewhere;
      return nullptr;
    }
    result = Result::Unavailable;
    error = std::strerror(failure);
  } else {
    lock->fds.push_back(fd);
  }
  // The file itself: a copy started through a hard link names another lock file.
  if (lock->LockFile(real) == EWOULDBLOCK) {
    result = Result::HeldElsewhere;
    return nullptr;
  }
  return lock;
#endif
}

int SaveLock::LockFile(const fs::path& file) {
#if defined(__EMSCRIPTEN__)
  (void)file;
  return 0;
#else
  std::lock_guard guard(mutex);
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return 0;
  std::pair<dev_t, ino_t> identity{status.st_dev, status.st_ino};
  if (std::find(held.begin(), held.end(), identity) != held.end()) return 0;
  // Without waiting, should a pipe have taken the file's place since the look above.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return 0;
  int refusal = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
  // Kept open even when refused, for the sake of SQLite's locks (see HoldFile).
  fds.push_back(fd);
  if (refusal == 0) held.push_back(identity);
  return refusal;
#endif
}

bool SaveLock::HoldFile(const fs::path& savePath) {
  return LockFile(FollowLinks(savePath)) == 0;
}

SaveLock::~SaveLock() {
  for (int fd : fds) ::close(fd);
}

}  // namespace platform
