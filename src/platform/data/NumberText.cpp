#include "platform/data/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

constexpr int kSignificantDigits = 7;
constexpr int kFixedExponentLimit = 7;
constexpr int kFixedExponentFloor = -5;
// Enough digits to write any float's binary value exactly.
constexpr int kExactDigits = 120;

// A finite value as decimal digits d0 d1 d2 ... meaning d0.d1d2... x 10^exponent.
// Zero is the single digit 0.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool IsZero() const { return digits == "0"; }
};

void TrimTrailingZeros(Decimal& decimal) {
  const std::size_t last = decimal.digits.find_last_not_of('0');
  if (last == std::string::npos) {
    decimal.digits.assign(1, '0');
    decimal.exponent = 0;
    return;
  }
  decimal.digits.resize(last + 1);
}

// std::to_chars ignores the C locale and, given enough digits, is exact.
Decimal ExactDecimal(float value) {
  char buffer[kExactDigits + 16];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                     std::chars_format::scientific, kExactDigits);
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  Decimal decimal;
  std::size_t position = 0;
  if (text[position] == '-') {
    decimal.negative = true;
    ++position;
  }
  const std::size_t exponentMark = text.find('e');
  // d.ddd...: the first digit, then those after the point up to the last that
  // is not a zero (the long tail of zeros is only padding).
  decimal.digits.assign(1, text[position]);
  const std::size_t point = position + 1;
  if (point < exponentMark && text[point] == '.') {
    const std::string_view fraction = text.substr(point + 1, exponentMark - point - 1);
    decimal.digits.append(fraction.substr(0, fraction.find_last_not_of('0') + 1));
  }
  std::from_chars(text.data() + exponentMark + 1 + (text[exponentMark + 1] == '+'),
                  text.data() + text.size(), decimal.exponent);
  TrimTrailingZeros(decimal);
  return decimal;
}

// Keeps the first `count` digits (count may be 0 or less: a digit before the
// first one), rounding a 5 or more in the next digit away from zero.
Decimal RoundToDigits(Decimal decimal, int count) {
  if (decimal.IsZero() || count >= static_cast<int>(decimal.digits.size())) return decimal;
  if (count < 0) return Decimal{};
  const bool up = decimal.digits[static_cast<std::size_t>(count)] >= '5';
  decimal.digits.resize(static_cast<std::size_t>(count));
  if (up) {
    std::size_t i = decimal.digits.size();
    while (i > 0 && decimal.digits[i - 1] == '9') decimal.digits[--i] = '0';
    if (i == 0) {
      decimal.digits.insert(decimal.digits.begin(), '1');
      ++decimal.exponent;
    } else {
      ++decimal.digits[i - 1];
    }
  }
  TrimTrailingZeros(decimal);
  if (decimal.IsZero()) decimal.negative = false;
  return decimal;
}

std::string Sign(const Decimal& decimal) {
  return decimal.negative ? "-" : "";
}

// Digits as they stand in fixed notation, `fractionDigits` of them after the
// point (the digits run out into zeros).
std::string Fixed(const Decimal& decimal, int fractionDigits) {
  std::string integer;
  std::string fraction;
  for (int place = std::max(decimal.exponent, 0); place >= -fractionDigits; --place) {
    const int index = decimal.exponent - place;
    const char digit = index >= 0 && index < static_cast<int>(decimal.digits.size())
                           ? decimal.digits[static_cast<std::size_t>(index)]
                           : '0';
    (place >= 0 ? integer : fraction) += digit;
  }
  return Sign(decimal) + integer + (fraction.empty() ? "" : "." + fraction);
}

std::string Scientific(const Decimal& decimal) {
  std::string text = Sign(decimal) + decimal.digits.substr(0, 1);
  if (decimal.digits.size() > 1) {
    text += '.';
    text.append(decimal.digits, 1);
  }
  const int magnitude = std::abs(decimal.exponent);
  text += decimal.exponent < 0 ? "E-" : "E+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

std::string NotFinite(float value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string IntegerText(int32_t value) {
  return std::to_string(value);
}

std::string ShortNumberText(float value) {
  if (!std::isfinite(value)) return NotFinite(value);
  const Decimal decimal = RoundToDigits(ExactDecimal(value), kSignificantDigits);
  if (decimal.IsZero()) return "0";
  if (decimal.exponent >= kFixedExponentLimit || decimal.exponent <= kFixedExponentFloor) {
    return Scientific(decimal);
  }
  const int fractionDigits = static_cast<int>(decimal.digits.size()) - 1 - decimal.exponent;
  return Fixed(decimal, std::max(fractionDigits, 0));
}

std::string OneDecimalText(float value) {
  if (!std::isfinite(value)) return NotFinite(value);
  const Decimal significant = RoundToDigits(ExactDecimal(value), kSignificantDigits);
  // Digits up to and including the first one after the point.
  const int kept = significant.exponent + 2;
  const Decimal rounded = RoundToDigits(significant, kept);
  if (rounded.IsZero()) return "0.0";
  return Fixed(rounded, 1);
}

}  // namespace platform
