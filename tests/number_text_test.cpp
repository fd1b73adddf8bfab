// The number-to-text forms and the amount formatters, at the edges of every
// tier. The fixture's unit words have no leading space, so any character the
// code put between number and word would show.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Others/FormatAngka.h"
#include "platform/data/Localization.h"
#include "platform/data/NumberText.h"
#include "platform/data/WholeNumber.h"

namespace {

// The largest amount an int32_t holds. As a float it becomes 2147483648, one more than the
// integer.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// One row of a test table: the value handed to a formatter and the exact text expected back.
template <typename Input>
struct Case {
  Input input;
  const char* text;
};

// An amount as its callers hand it over: the stored integer converted to the
// nearest float.
float Amount(int32_t amount) {
  // A float holds every integer only up to 16777216. Above that the amount may shift before any
  // formatting: 999999999 becomes 1000000000, which puts it in the next tier.
  return static_cast<float>(amount);
}

class AmountFormat : public testing::Test {
 protected:
  // Runs before each test on a new fixture, so a language selected in one test does not carry over
  // to the next. Until a test selects another, the words are those of locale 0.
  void SetUp() override { units.Load(std::string(NOODLECART_TEST_DATA) + "/text_units"); }
  platform::Localization units;
};

TEST(NumberText, IntegerText) {
  // The smallest value has no positive counterpart in int32_t, so its digits cannot be had by
  // negating it first.
  const std::vector<Case<int32_t>> cases = {
      {0, "0"},
      {999, "999"},
      {1000000, "1000000"},
      {-20, "-20"},
      {kIntMax, "2147483647"},
      {std::numeric_limits<int32_t>::min(), "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::IntegerText(c.input), c.text) << c.input;
}

TEST(NumberText, ShortNumberTextKeepsSevenSignificantDigits) {
  // Plain notation holds from 0.0001 up to 9999999. One step outside, at 0.00001 and 10000000, the
  // exponent form takes over with at least two exponent digits. Trailing zeros are dropped and
  // negative zero loses its sign.
  const std::vector<Case<float>> cases = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {750.0f, "750"},
      {12.5f, "12.5"},
      {12.345f, "12.345"},
      {1.234567f, "1.234567"},
      {0.1f * 3, "0.3"},
      {-20.0f, "-20"},
      {1234.5678f, "1234.568"},
      {Amount(kIntMax) / 1000000.0f, "2147.484"},
      {9999999.0f, "9999999"},
      {0.0001f, "0.0001"},
      // A decimal tie of the float's exact value rounds away from zero.
      {1024.0625f, "1024.063"},
      {-1024.0625f, "-1024.063"},
      {10000000.0f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {0.00001f, "1E-05"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::ShortNumberText(c.input), c.text) << c.text;
}

TEST(NumberText, OneDecimalTextRoundsTheSevenDigitValue) {
  // Rounding happens twice: first to seven digits, then to one decimal with ties away from zero.
  // The float 4.35f is really about 4.3499999; seven digits make it 4.350000 and so "4.4", where
  // rounding it directly would give "4.3". A result that rounds to zero drops its minus sign, and
  // large values are written out without an exponent.
  const std::vector<Case<float>> cases = {
      {0.0f, "0.0"},
      {1.0f, "1.0"},
      {1.5f, "1.5"},
      {5.0f, "5.0"},
      {12.345f, "12.3"},
      {4.25f, "4.3"},
      {4.95f, "5.0"},
      {4.35f, "4.4"},
      {-4.25f, "-4.3"},
      {9.96f, "10.0"},
      {999.95f, "1000.0"},
      {999.949f, "999.9"},
      {0.05f, "0.1"},
      {0.04f, "0.0"},
      {-0.04f, "0.0"},
      {2147.4836f, "2147.5"},
      {1.0e10f, "10000000000.0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::OneDecimalText(c.input), c.text) << c.text;
}

TEST_F(AmountFormat, FormatUang) {
  // The tier is picked from the amount before it is rounded, so 999999 stays in thousands and
  // reads "1000.0thousand" rather than "1.0million". Below 1000 there is no forced decimal: 0 is
  // "0", while 999.5 keeps its half.
  const std::vector<Case<float>> cases = {
      {Amount(0), "0"},
      {Amount(-20), "-20"},
      {Amount(999), "999"},
      {Amount(1000), "1.0thousand"},
      {Amount(1500), "1.5thousand"},
      {Amount(12345), "12.3thousand"},
      {Amount(999949), "999.9thousand"},
      {Amount(999999), "1000.0thousand"},
      {Amount(1000000), "1.0million"},
      {Amount(1500000), "1.5million"},
      // The largest float below a thousand million; 999999999 itself becomes 1e9.
      {999999936.0f, "1000.0million"},
      {Amount(999999999), "1.0billion"},
      {Amount(1000000000), "1.0billion"},
      {Amount(1500000000), "1.5billion"},
      {Amount(kIntMax), "2.1billion"},
      {999.5f, "999.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatAngka::FormatUang(c.input, units), c.text) << c.text;
  }
  // Covers every amount whose quotient rounds up to 1000.0 while still below a million. It begins
  // right after 999949, which still reads 999.9.
  for (int32_t amount = 999950; amount < 1000000; ++amount) {
    EXPECT_EQ(FormatAngka::FormatUang(Amount(amount), units), "1000.0thousand") << amount;
  }
}

TEST_F(AmountFormat, FormatTerjual) {
  // Counts are cut, not rounded, so 2999999 is still "2million". There is no thousand tier:
  // everything below a million is written in full.
  const std::vector<Case<int>> cases = {
      {0, "0"},
      {-20, "-20"},
      {999999, "999999"},
      {1000000, "1million"},
      {2500000, "2million"},
      {2999999, "2million"},
      {kIntMax, "2147million"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatAngka::FormatTerjual(c.input, units), c.text) << c.input;
  }
}

TEST_F(AmountFormat, FormatHargaBulat) {
  // The integer counterpart for prices: a whole quotient stands alone, as in "500thousand", and
  // any other keeps its decimals. Millions are the highest tier here, so the largest amount reads
  // in thousands of millions.
  const std::vector<Case<int>> cases = {
      {0, "0"},
      {-20, "-20"},
      {999, "999"},
      {1000, "1thousand"},
      // A price text never shows less than the price: where the truncated
      // quotient would drop a part, the decimals stay.
      {1999, "1.999thousand"},
      {500000, "500thousand"},
      {999999, "999.999thousand"},
      {1000000, "1million"},
      {1500000, "1.5million"},
      {2500000, "2.5million"},
      {3000000, "3million"},
      {10000000, "10million"},
      {kIntMax, "2147.484million"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatAngka::FormatHargaBulat(c.input, units), c.text) << c.input;
  }
}

TEST_F(AmountFormat, FormatHargaToko) {
  // Takes the price as a float. For 12345674 the quotient is 12.345674, whose nearest seven-digit
  // form, 12.34567, would show less than the price, so 12.34568 is expected.
  const std::vector<Case<float>> cases = {
      {Amount(0), "0"},
      {Amount(-20), "-20"},
      {Amount(750), "750"},
      {Amount(999), "999"},
      {Amount(1000), "1thousand"},
      {Amount(1234), "1.234thousand"},
      {Amount(12500), "12.5thousand"},
      {Amount(100000), "100thousand"},
      {Amount(250000), "250thousand"},
      {Amount(999999), "999.999thousand"},
      {Amount(1000000), "1million"},
      {Amount(1250000), "1.25million"},
      {Amount(1500000), "1.5million"},
      // More than 7 significant digits: rounded up, never down.
      {Amount(12345674), "12.34568million"},
      {Amount(kIntMax), "2147.484million"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatAngka::FormatHargaToko(c.input, units), c.text) << c.text;
  }
}

TEST_F(AmountFormat, UnitWordFollowsTheSelectedLanguageAtEachCall) {
  // The same object is switched after loading, so a formatter that kept the first word it looked
  // up would fail here. At 1500000000 the shop price stays in millions ("1500juta") while
  // FormatUang moves on to "1.5milyar".
  units.SelectLocale(1);
  EXPECT_EQ(FormatAngka::FormatUang(Amount(1500), units), "1.5ribu");
  EXPECT_EQ(FormatAngka::FormatTerjual(2500000, units), "2juta");
  EXPECT_EQ(FormatAngka::FormatHargaBulat(500000, units), "500ribu");
  EXPECT_EQ(FormatAngka::FormatHargaToko(Amount(1500000000), units), "1500juta");
  EXPECT_EQ(FormatAngka::FormatUang(Amount(1500000000), units), "1.5milyar");
  // Switching back shows that the choice is followed in both directions.
  units.SelectLocale(0);
  EXPECT_EQ(FormatAngka::FormatUang(Amount(1500), units), "1.5thousand");
}

// What a person types as a count or a seed: digits only, up to the limit given.
TEST(WholeNumber, DigitsOnlyUpToTheLimit) {
  // An empty optional means the text is refused. The limit itself is accepted and one more is not;
  // leading zeros are fine, but signs, spaces, trailing letters and the empty text are refused.
  // The last entry is too large even for 64 bits, so it must be refused rather than wrap round to
  // a small number.
  const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
      {"0", 0},           {"007", 7},   {"4294967295", 4294967295u},
      {"4294967296", {}}, {"+5", {}},   {" 5", {}},
      {"5 ", {}},         {"-0", {}},   {"", {}},
      {"5x", {}},         {"0x10", {}}, {"99999999999999999999999", {}},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(platform::ReadWholeNumber(text, 4294967295u), value) << "'" << text << "'";
  }
}

}  // namespace
