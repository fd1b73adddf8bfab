// The three ways the game writes a number. None inserts a digit-grouping
// separator, and the decimal separator is always '.', whatever the C library's
// locale says, so every screen writes numbers alike.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Decimal digits, a minus sign before negative values: 0, 999, 1000000, -20.
std::string IntegerText(int32_t value);

// The value rounded to 7 significant digits, in fixed notation with trailing
// zeros and a trailing point removed: 750, 12.5, 1.234567; 0.1f * 3 gives 0.3.
// A decimal exponent of 7 or more, or of -5 or less, is written as 1.5E+07.
std::string ShortNumberText(float value);

// The value rounded to 7 significant digits, then to exactly one digit after
// the point, a 5 rounding away from zero: 1.0, 12.3, 1000.0. Both roundings work
// on decimal digits, so the float nearest 4.95 (4.9499998...) gives 5.0.
std::string OneDecimalText(float value);

}  // namespace platform
