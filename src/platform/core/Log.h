// The application log: information and error lines, kept in memory for tests
// and written to standard error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  // Records the line and, unless silenced, writes it to standard error.
  void Info(std::string_view text);
  void Error(std::string_view text);

  // Lines written so far, oldest first.
  const std::vector<LogLine>& Lines() const { return lines; }
  bool Contains(std::string_view fragment) const;

  // Keeps lines in memory only (tests, headless runs that want a clean stderr).
  void SetEcho(bool echo) { echoToStderr = echo; }

 private:
  void Write(LogLevel level, std::string_view text);

  std::vector<LogLine> lines;
  bool echoToStderr = true;
};

}  // namespace platform
