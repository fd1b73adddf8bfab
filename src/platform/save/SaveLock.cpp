#include "platform/save/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::filesystem::path SaveLock::LockPath(const std::filesystem::path& savePath) {
  return std::filesystem::path(savePath.native() + ".lock");
}

std::unique_ptr<SaveLock> SaveLock::Take(const std::filesystem::path& savePath, Result& result,
                                         std::string& error) {
#if defined(__EMSCRIPTEN__)
  // In the page flock always says yes and the lock file would only travel into IndexedDB: the
  // browser's lock on the save, taken by the page before the game starts (pre.js), keeps a
  // second tab off it instead.
  (void)savePath;
  (void)error;
  result = Result::Taken;
  return std::unique_ptr<SaveLock>(new SaveLock(-1));
#else
  std::filesystem::path path = LockPath(savePath);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // flock works on a descriptor opened for reading too, which a read-only lock file allows.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result = Result::Unavailable;
    error = std::strerror(errno);
    return std::unique_ptr<SaveLock>(new SaveLock(-1));
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int failure = errno;
    ::close(fd);
    result = failure == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
    error = std::strerror(failure);
    if (result == Result::HeldElsewhere) return nullptr;
    return std::unique_ptr<SaveLock>(new SaveLock(-1));
  }
  result = Result::Taken;
  return std::unique_ptr<SaveLock>(new SaveLock(fd));
#endif
}

SaveLock::~SaveLock() {
  if (fd >= 0) ::close(fd);
}

}  // namespace platform
