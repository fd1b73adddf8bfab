/*
 * Stores each written line with its level, so that Contains can search the text later, and echoes
 * it to stderr when echoToStderr is set.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}

void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

bool Log::Contains(std::string_view fragment) const {
  for (const LogLine& line : lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

void Log::Write(LogLevel level, std::string_view text) {
  lines.push_back({level, std::string(text)});
  if (echoToStderr) {
    // The length is passed because a string_view need not end in a null.
    std::fprintf(stderr, "noodlecart: %s%.*s\n", level == LogLevel::Error ? "error: " : "",
                 static_cast<int>(text.size()), text.data());
  }
}

}  // namespace platform
