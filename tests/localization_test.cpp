// The shipped text tables are complete in both languages and fit the way the
// screens join them to numbers; lookups fall back as promised.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/Localization.h"
#include "scenes/TextEntries.h"
#include "support/TempFolder.h"

namespace {

using platform::Localization;

// These two numbers index the list that Locales() returns, which a test below pins as en, then id.
// A change in that order makes each check here read the other language's text.
constexpr int kEnglish = 0;
constexpr int kIndonesian = 1;

// Each caller gets tables of its own, read afresh from the assets. Load throws a DataError on a
// bad table, so a test that starts here fails before its own checks run.
Localization ShippedTables() {
  Localization localization;
  localization.Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
  return localization;
}

// Takes the name of a folder below the test data, not a path. No locale is selected here, so the
// tables come back with English selected.
Localization Fixture(const char* folder) {
  Localization localization;
  localization.Load(std::string(NOODLECART_TEST_DATA) + "/" + folder);
  return localization;
}

// Every entry the game's code asks for by a literal key.
const std::vector<std::pair<const char*, const char*>> kLookedUp = {
    {"Text", "ribu"},
    {"Text", "total"},
    {"Text", "levelmaks"},
    {"Text", "juta"},
    {"Text", "milyar"},
    {"Text", "mie"},
    {"Text", "bumbu"},
    {"Text", "ayam"},
    {"Text", "sawi"},
    {"Text", "gerobak"},
    {"Text", "meja"},
    {"Text", "bangku"},
    {"Text", "alatmakan"},
    {"Text", "terbuka"},
    {"Text", "kesabaran"},
    {"Text", "jampasir"},
    {"Text", "detik"},
    {"Text", "kartuMangkok"},
    {"Text", "kartuMakan"},
    {"Text", "kartuBatasStok"},
    {"Text", "kartuKesabaran"},
    {"Text", "kartuJedaPembeli"},
    {"Text", "dapatuangijo"},
    {"Text", "dapatuangemas"},
    {"Text", "dapatbahan"},
    {"Text", "dapatsumpit"},
    {"Text", "dapatkeberuntungan"},
    {"Text", "dapatkegigihan"},
    {"Text", "uangkurang"},
    {"Text", "habis_mie"},
    {"Text", "habis_bumbu"},
    {"Text", "habis_ayam"},
    {"Text", "habis_sawi"},
    {"Text", "ringkasanHari"},
    {"Text", "ringkasanTerjual"},
    {"Text", "ringkasanUang"},
    {"Text", "ringkasanHabis"},
    {"Text", "ringkasanSabar"},
    {"Text", "ringkasanRating"},
    {"Text", "ringkasanRatingKe"},
    {"Main Menu", "terjual"},
    {"Main Menu", "gameover"},
    {"Main Menu", "menangmemory"},
    {"Main Menu", "sisaspin"},
    {"Main Menu", "ronde"},
    {"Main Menu", "menangronde"},
    {"Main Menu", "rondeimbang"},
    {"Main Menu", "kalahronde"},
    {"Main Menu", "kamumenang"},
    {"Main Menu", "kamukalah"},
    {"Main Menu", "imbang"},
};

// Words a screen writes directly after a number ("12.5 ribu") and words it
// writes directly before one ("Terjual: 12"); the screens add no space.
const std::set<std::string> kAfterNumber = {
    "ribu", "juta", "milyar", "detik", "kemajuanMangkok", "kemajuanIklan"};
// A text listed here must end with a space, so that "Terjual: " joined to 12 reads "Terjual: 12".
// The keys belong to more than one table, so the test matches them by key and leaves out only the
// Quest table.
const std::set<std::string> kBeforeNumber = {
    "kemajuanLevel",   "terjual",           "sisaspin",      "ronde",          "uangkurang",
    "ringkasanHari",   "ringkasanTerjual",  "ringkasanUang", "ringkasanHabis", "ringkasanSabar",
    "ringkasanRating", "ringkasanRatingKe", "total"};

// Looks at a single byte, so only these plain blanks count. A no-break space takes two bytes in
// UTF-8 and is treated as part of the word.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

// The keys come from the tables themselves, so a new entry is covered without an edit here. The
// list of table names is written out, so adding or removing a table means changing it.
TEST(Localization, ShippedTablesHaveEveryEntryInBothLanguages) {
  const Localization tables = ShippedTables();
  EXPECT_EQ(tables.TableNames(), (std::vector<std::string>{"Main Menu", "Quest", "Text", "UI"}));
  for (const std::string& table : tables.TableNames()) {
    for (const std::string& key : tables.Keys(table)) {
      for (int locale : {kEnglish, kIndonesian}) {
        SCOPED_TRACE(table + "/" + key + " in " + tables.Locales()[locale]);
        const auto text = tables.Find(table, key, locale);
        // Stops before the dereference below, which an empty optional would make undefined.
        ASSERT_TRUE(text.has_value());
        // The search finds nothing both in an empty text and in one made only of spaces, so either
        // one fails.
        EXPECT_NE(text->find_first_not_of(" "), std::string_view::npos);
      }
    }
  }
}

TEST(Localization, EveryEntryTheCodeLooksUpIsShipped) {
  const Localization tables = ShippedTables();
  for (const auto& [table, key] : kLookedUp) {
    SCOPED_TRACE(std::string(table) + "/" + key);
    // Find is asked rather than Get, because Get answers a missing entry with its key and would
    // hide the gap.
    EXPECT_TRUE(tables.Find(table, key, kEnglish).has_value());
    EXPECT_TRUE(tables.Find(table, key, kIndonesian).has_value());
  }
}

// The check works both ways: a listed key must have its space and an unlisted one must not. "ribu"
// has to start with a space, to give "12.5 ribu", and must not end with one.
TEST(Localization, SpacesSitWhereNumbersJoinTheWords) {
  const Localization tables = ShippedTables();
  for (const std::string& table : tables.TableNames()) {
    for (const std::string& key : tables.Keys(table)) {
      const bool after = table == "Text" && kAfterNumber.count(key) > 0;
      const bool before = kBeforeNumber.count(key) > 0 && table != "Quest";
      for (int locale : {kEnglish, kIndonesian}) {
        SCOPED_TRACE(table + "/" + key + " in " + tables.Locales()[locale]);
        // A missing entry becomes an empty text, which the assertion below stops at, since front()
        // and back() are undefined on an empty string.
        const std::string text(tables.Find(table, key, locale).value_or(""));
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(IsSpace(text.front()), after) << '"' << text << '"';
        EXPECT_EQ(IsSpace(text.back()), before) << '"' << text << '"';
        EXPECT_EQ(text.find("  "), std::string::npos) << '"' << text << '"';
      }
    }
  }
}

// The entries a screen fills with a figure hold its place once in each
// language: a translation that drops or repeats it would lose or double the figure.
TEST(Localization, EachFilledEntryHoldsThePlaceOfItsFigureOnceInEachLanguage) {
  const Localization tables = ShippedTables();
  for (const char* key : {"sisa_mie", "sisa_bumbu", "sisa_ayam", "sisa_sawi", "kartuMangkok",
                          "kartuMakan", "kartuBatasStok", "kartuKesabaran", "kartuJedaPembeli"}) {
    for (int locale : {kEnglish, kIndonesian}) {
      SCOPED_TRACE(std::string(key) + " in " + tables.Locales()[locale]);
      const std::string text(tables.Find("Text", key, locale).value_or(""));
      // The later search starts one character past this place, so it can't find the same mark
      // again: with "{n}" at 4 it looks from 5 on.
      const std::size_t first = text.find("{n}");
      // This has to stop the test: npos + 1 wraps round to 0, and the second search would then run
      // over the whole text and report nothing wrong.
      ASSERT_NE(first, std::string::npos) << '"' << text << '"';
      EXPECT_EQ(text.find("{n}", first + 1), std::string::npos) << '"' << text << '"';
    }
  }
}

// Ties the quest file to the Quest table in both directions: each key a quest names has a text,
// and each text is named by a quest.
TEST(Localization, QuestListNamesItsEntriesInOrder) {
  const Localization tables = ShippedTables();
  const platform::DataNode quests =
      platform::LoadDataFile(NOODLECART_SOURCE_ASSETS, "scenes/quests.json");
  // One target for each of the 18 quests, in the order of the file. Adding, removing or moving a
  // quest means changing this list and the 18 below together.
  const std::vector<int> targets = {100, 1000, 5000, 1, 3, 5, 1000000, 5000000, 10000000,
                                    5,   10,   15,   2, 4, 5, 10,      25,      50};
  std::set<std::string> used;
  std::vector<int> read;
  for (const platform::DataNode& quest : quests.Array("quest", 18)) {
    for (const std::string& key : {quest.String("keyName"), quest.String("deskripsiKey")}) {
      SCOPED_TRACE(key);
      // insert reports false for a key already in the set, so this catches two quests sharing a
      // key as well as one quest using the same key for its name and its description.
      EXPECT_TRUE(used.insert(key).second) << "named twice";
      EXPECT_TRUE(tables.Find("Quest", key, kEnglish).has_value());
      EXPECT_TRUE(tables.Find("Quest", key, kIndonesian).has_value());
    }
    read.push_back(quest.Int("target"));
  }
  EXPECT_EQ(read, targets);
  const std::vector<std::string> keys = tables.Keys("Quest");
  // Compared as sets, so the order of the table's keys doesn't matter. With 18 quests naming two
  // different keys each, the table must hold exactly 36 entries.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), used) << "entries no quest uses";
}

TEST(Localization, AnEntryOrTableThatIsNotThereGivesTheKey) {
  Localization words = Fixture("text_fallback");
  struct Case {
    int locale;
    const char* table;
    const char* key;
    const char* text;
  };
  // "both" stands in two tables with different texts, which shows that a lookup keeps to the table
  // it is given. The last two cases name a missing key and a missing table, and each gives back
  // the key.
  const Case cases[] = {
      {kEnglish, "Words", "both", "both in English"},
      {kIndonesian, "Words", "both", "keduanya dalam bahasa Indonesia"},
      {kEnglish, "Other", "both", "the other table"},
      {kIndonesian, "Words", "absent", "absent"},
      {kEnglish, "Absent", "both", "both"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.table) + "/" + c.key);
    // Get takes no locale and reads the selected one, so each case selects its own first.
    words.SelectLocale(c.locale);
    EXPECT_EQ(words.Get(c.table, c.key), c.text);
  }
  EXPECT_FALSE(words.Find("Words", "absent", kEnglish).has_value());
  EXPECT_EQ(words.TableNames(), (std::vector<std::string>{"Other", "Words"}));
}

// Each number outside the list is asked for while Indonesian is selected. An answer of 0 after 2
// or -1 therefore shows a real move to English, not a selection left as it was.
TEST(Localization, SelectingALocaleOutsideTheListSelectsEnglish) {
  Localization words = Fixture("text_fallback");
  EXPECT_EQ(words.Locales(), (std::vector<std::string>{"en", "id"}));
  EXPECT_EQ(words.SelectedLocale(), kEnglish);
  for (const auto& [asked, selected] :
       std::vector<std::pair<int, int>>{{1, 1}, {0, 0}, {1, 1}, {2, 0}, {1, 1}, {-1, 0}}) {
    words.SelectLocale(asked);
    EXPECT_EQ(words.SelectedLocale(), selected) << "asked for " << asked;
  }
}

TEST(Localization, BadTableStopsTheLoadAndKeepsTheTablesBefore) {
  // The same object goes through each failing load in turn, so tables damaged by one failure would
  // show in the checks that follow.
  Localization words = Fixture("text_fallback");
  const std::pair<const char*, const char*> cases[] = {
      {"text_bad_locale",
       "text_bad_locale/Text.json: at /juta/in: expected a locale en or id, "
       "found \"in\""},
      {"broken",
       "broken/duplicate.json: at /tables/1/juta: expected each key once in an object, "
       "found \"juta\" again"},
      {"no_such_folder", "no_such_folder: expected a folder of text tables, found none"},
      // Without its English text the money label would read "12.5" for 12.5 thousand.
      {"text_one_language",
       "text_one_language/Words.json: at /onlyEnglish: expected a text in each of en and id, "
       "found none in id"},
      {"text_no_language",
       "text_no_language/Words.json: at /neither: expected a text in each of en and id, "
       "found none in en"},
  };
  for (const auto& [folder, message] : cases) {
    SCOPED_TRACE(folder);
    try {
      words.Load(std::string(NOODLECART_TEST_DATA) + "/" + folder);
      // Reached only when Load accepts the folder; without it, a load that wrongly succeeds would
      // pass unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const platform::DataError& error) {
      EXPECT_EQ(error.Message(), message);
    }
    EXPECT_EQ(words.Get("Words", "both"), "both in English");
  }
}

// The shipped tables with one of them replaced by `table`, loaded and checked as
// the game does before it opens the save; the message, or "" when accepted.
std::string LoadWith(const std::string& name, const nlohmann::ordered_json& table) {
  // The other tables are copied unchanged, so a message can be traced to the one table that was
  // replaced.
  testsupport::TempFolder folder;
  std::filesystem::copy(std::string(NOODLECART_SOURCE_ASSETS) + "/text", folder / "text");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before Load reads it.
  std::ofstream(folder / "text" / (name + ".json")) << table.dump(2);
  try {
    Localization localization;
    localization.Load(folder / "text");
    // Runs only once Load has accepted the tables. It takes the folder above "text", while Load
    // takes "text" itself.
    scenes::CheckTextEntries(folder.Path());
  } catch (const platform::DataError& error) {
    return error.Message();
  }
  return "";
}

// Every shipped entry is one the game shows, and is shown in both languages:
// taking out the entry or either text stops the load, naming the entry.
TEST(Localization, EachEntryOrTextTakenOutStopsTheLoadNamingIt) {
  const Localization shipped = ShippedTables();
  // The unchanged table has to pass first. Otherwise a message further down could come from the
  // copying and rewriting rather than from what was taken out.
  ASSERT_EQ(LoadWith("Text", nlohmann::ordered_json::parse(std::ifstream(
                                 std::string(NOODLECART_SOURCE_ASSETS) + "/text/Text.json"))),
            "");
  for (const scenes::TextTableEntries& shown : scenes::TextEntriesShown()) {
    const std::string name = shown.table;
    const std::string file = "text/" + name + ".json";
    const auto table = nlohmann::ordered_json::parse(
        std::ifstream(std::string(NOODLECART_SOURCE_ASSETS) + "/" + file));
    // Only the numbers are compared here; the loop below shows for each key in the file that the
    // game asks for it.
    EXPECT_EQ(shipped.Keys(name).size(), shown.entries.size()) << name << " has entries unshown";
    for (const auto& [key, texts] : table.items()) {
      SCOPED_TRACE(file + " " + key);
      // For the key "ribu" this gives "text/Text.json: at /ribu: expected ", the start shared by
      // both kinds of message.
      const std::string place = file + ": at /" + key + ": expected ";
      // Each round alters a fresh copy, so exactly one entry or one text is missing at a time.
      nlohmann::ordered_json without = table;
      without.erase(key);
      EXPECT_THAT(LoadWith(name, without), testing::StartsWith(place + "an entry the game shows"));
      for (const char* locale : {"en", "id"}) {
        nlohmann::ordered_json oneLanguage = table;
        oneLanguage[key].erase(locale);
        EXPECT_EQ(LoadWith(name, oneLanguage),
                  place + "a text in each of en and id, found none in " + locale);
      }
    }
  }
}

}  // namespace
