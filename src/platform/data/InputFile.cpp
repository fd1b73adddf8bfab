/*
 * Reads a named file or standard input under one byte limit. Open checks the file before any
 * InputFile exists; ReadLine and ReadAll then add to the same running count, so mixing them still
 * spends a single allowance.
 */
#include "platform/data/InputFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::string InputFile::TooLarge(std::uintmax_t limit) {
  // Whole mebibytes, rounded down: 16777216 / 1048576 gives "16 MiB".
  constexpr std::uintmax_t kMebibyte = 1024 * 1024;
  return "it is larger than " + std::to_string(limit / kMebibyte) + " MiB";
}

std::unique_ptr<InputFile> InputFile::Open(const std::filesystem::path& file, std::uintmax_t limit,
                                           std::string& reason) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer before the check can refuse it.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return nullptr;
  }
  // The checks ask the open descriptor, not the path, so the file measured is the file read even
  // if its name is replaced meanwhile.
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    reason = std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    reason = "it is a folder";
  } else if (!S_ISREG(status.st_mode)) {
    reason = "it is not a regular file";
  } else if (static_cast<std::uintmax_t>(status.st_size) > limit) {
    reason = TooLarge(limit);
  } else if (std::FILE* stream = ::fdopen(fd, "rb")) {
    // The stream now owns fd and the destructor closes it; the other branches fall through to the
    // close below, with errno already turned into text.
    return std::unique_ptr<InputFile>(new InputFile(stream, limit, true));
  } else {
    reason = std::strerror(errno);
  }
  ::close(fd);
  return nullptr;
}

std::unique_ptr<InputFile> InputFile::StandardInput(std::uintmax_t limit) {
  return std::unique_ptr<InputFile>(new InputFile(stdin, limit, false));
}

InputFile::InputFile(std::FILE* stream, std::uintmax_t limit, bool owned)
    : stream(stream), limit(limit), owned(owned) {}

InputFile::~InputFile() {
  // getline allocates the buffer with malloc, hence free; it is null if no line was read.
  std::free(buffer);
  if (owned) std::fclose(stream);
}

bool InputFile::ReadLine(std::string& line, std::string& reason) {
  line.clear();
  errno = 0;
  const ssize_t length = ::getline(&buffer, &capacity, stream);
  if (length < 0) {
    // getline gives -1 both at the end and on an error. At the end reason stays untouched, so a
    // caller telling the two apart passes it in empty.
    if (std::ferror(stream)) reason = std::strerror(errno ? errno : EIO);
    return false;
  }
  // A file that grew after the check, or a stream, is still held to the limit.
  read += static_cast<std::uintmax_t>(length);
  if (read > limit) {
    reason = TooLarge(limit);
    return false;
  }
  line.assign(buffer, static_cast<std::size_t>(length));
  // A last line without '\n' still counts as a line, and a blank line gives true with empty text.
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return true;
}

bool InputFile::ReadAll(std::string& text, std::string& reason) {
  text.clear();
  char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
    read += got;
    if (read > limit) {
      reason = TooLarge(limit);
      return false;
    }
    text.append(chunk, got);
  }
  if (std::ferror(stream)) {
    reason = std::strerror(errno ? errno : EIO);
    return false;
  }
  return true;
}

}  // namespace platform
