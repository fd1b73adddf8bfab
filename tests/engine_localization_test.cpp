// Looking up a text-table entry in a chosen locale.
#include <gtest/gtest.h>

#include "platform/Localization.h"

namespace {

TEST(EngineLocalization, GetInReadsTheGivenLocaleWhateverIsSelected) {
  platform::Localization localization;
  localization.SetEntry("Text", "mie", {"Noodles", "Mie"});
  // Texts are listed by locale index. An empty one counts as not translated, so asking for locale
  // 0 falls back to "Sawi".
  localization.SetEntry("Text", "onlyId", {"", "Sawi"});
  localization.SelectLocale(1);
  EXPECT_EQ(localization.Get("Text", "mie"), "Mie");
  EXPECT_EQ(localization.GetIn("Text", "mie", 0), "Noodles");
  EXPECT_EQ(localization.GetIn("Text", "mie", 1), "Mie");
  EXPECT_EQ(localization.GetIn("Text", "onlyId", 0), "Sawi");
  // An unknown key, or an unknown table as in the next check, gives back the key itself.
  EXPECT_EQ(localization.GetIn("Text", "absent", 0), "absent");
  EXPECT_EQ(localization.GetIn("Quest", "mie", 0), "mie");
}

}  // namespace
