#include "platform/data/WholeNumber.h"

#include <charconv>

namespace platform {

std::optional<std::uint64_t> ReadWholeNumber(std::string_view text, std::uint64_t most) {
  // from_chars takes no sign or space for an unsigned type, but stops quietly at the
  // first non-digit, hence the check that it read all of the text.
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value > most) return std::nullopt;
  return value;
}

}  // namespace platform
