// A file the player names for the game to read (a script, a save to import).
// Only a regular file within a size limit is opened: a FIFO or a device would
// block or never end, and a huge file would fill the memory. Standard input is
// the one stream taken as it is, with the same limit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class InputFile {
 public:
  // Opens `file`, or gives null with the reason ("No such file or directory", "it is not a
  // regular file", "it is larger than 16 MiB").
  static std::unique_ptr<InputFile> Open(const std::filesystem::path& file, std::uintmax_t limit,
                                         std::string& reason);
  static std::unique_ptr<InputFile> StandardInput(std::uintmax_t limit);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The next line without its '\n'. False at the end, or on a failure (reason set) such as
  // more bytes than the limit.
  bool ReadLine(std::string& line, std::string& reason);
  // Everything left; false with the reason on a failure.
  bool ReadAll(std::string& text, std::string& reason);

  // "it is larger than 16 MiB"
  static std::string TooLarge(std::uintmax_t limit);

 private:
  InputFile(std::FILE* stream, std::uintmax_t limit, bool owned);

  std::FILE* stream;
  std::uintmax_t limit;
  bool owned;
  std::uintmax_t read = 0;
  char* buffer = nullptr;
  std::size_t capacity = 0;
};

}  // namespace platform
