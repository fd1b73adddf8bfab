// A whole number as a person types it on the command line or in a script:
// decimal digits and nothing else, so "+5", " 5", "5 ", "-0", "0x10" and "" are
// refused rather than read as something the person may not have meant.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The value of `text`, or nothing when it is not digits only or exceeds `most`.
std::optional<std::uint64_t> ReadWholeNumber(std::string_view text, std::uint64_t most);

}  // namespace platform
