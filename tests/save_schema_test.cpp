// The save's schema against what leans on it: the store notes' key table, the
// compiler (a misspelt key must not build) and the shipped scene data.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Scripts/Others/SaveSchema.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataFile.h"
#include "scenes/MainSceneValues.h"
#include "scenes/SaveBounds.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text rather than as an error, so a caller has to
// notice a missing file by what it then fails to find.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The cells stay text because they are compared as strings with what Number and Bounds print. A
// document that writes 1.0 where Number gives 1 counts as different.
struct DocRow {
  std::string type;
  std::string defaultValue;
  std::string bounds;
};

// The rows of the "Every key" table of docs/store.md, by their first column.
std::map<std::string, DocRow> DocumentedKeys() {
  const std::string doc = ReadText(fs::path(NOODLECART_SOURCE_DIR) / ".." / "docs" / "store.md");
  const std::size_t section = doc.find("## Every key");
  EXPECT_NE(section, std::string::npos) << "docs/store.md has no key table";
  // The section ends before the next second-level heading. When none follows, the length computed
  // from npos runs past the end, and substr cuts it to the rest of the text.
  std::istringstream lines(doc.substr(section, doc.find("\n## ", section + 1) - section));
  // The backticks around the first cell keep the heading and separator rows out. A row such as |
  // `K` | integer | 0 | {0, 1} | gives K, integer, 0 and {0, 1}.
  const std::regex row(R"(^\| `([^`]+)` \| (\w+) \| ([^|]*?) \| ([^|]*?) \|)");
  std::map<std::string, DocRow> rows;
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, row)) rows[m[1]] = {m[2], m[3], m[4]};
  }
  return rows;
}

// Ten significant digits print 2147483647 whole, where the default six would give 2.14748e+09. A
// whole value such as 4 comes out without a decimal point.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// A bound as the notes write it: a flag's set, else "low to high".
std::string Bounds(const keys::KeyDef& def, const keys::Limits& limits) {
  // The upper end comes from keys::High with the limits of the scene data, not straight from
  // def.high, so changed scene values can call for a changed table.
  const double high = keys::High(def, limits);
  // An integer from 0 to 1 prints as a set, while a float over the same range stays "0 to 1".
  if (def.kind == keys::Kind::Int && def.low == 0 && high == 1) return "{0, 1}";
  return Number(def.low) + " to " + Number(high);
}

TEST(SaveSchema, TheStoreNotesListEveryKeyWithItsKindDefaultAndBoundsAndNoOther) {
  const std::map<std::string, DocRow> documented = DocumentedKeys();
  const scenes::MainSceneValues values = scenes::MainSceneValues::Read(
      platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json"));
  const keys::Limits limits = scenes::SaveLimits(values);
  std::set<std::string> declared;
  for (const keys::KeyDef& def : keys::Schema()) {
    // Members of a family share the one row under the family's name. Each member is still compared
    // with that row, so a member with its own default or bounds fails here.
    const std::string name(def.family.empty() ? def.name.View() : def.family);
    declared.insert(name);
    auto row = documented.find(name);
    if (row == documented.end()) {
      ADD_FAILURE() << name << " is in the schema but not in docs/store.md";
      // There is no row to compare after a miss, but the loop goes on so that one run reports each
      // missing key.
      continue;
    }
    EXPECT_EQ(row->second.type, def.kind == keys::Kind::Int ? "integer" : "float") << name;
    EXPECT_EQ(row->second.defaultValue, Number(def.defaultValue)) << name;
    EXPECT_EQ(row->second.bounds, Bounds(def, limits)) << name;
  }
  // The other direction catches a row left behind after its key was removed or renamed.
  for (const auto& [name, row] : documented) {
    EXPECT_TRUE(declared.count(name)) << name << " is in docs/store.md but not in the schema";
  }
}

TEST(SaveSchema, NamesAreUniqueAndFamiliesAreWhole) {
  std::set<std::string_view> names;
  for (const keys::KeyDef& def : keys::Schema()) {
    // insert reports false in its second member when the name is already in the set, which would
    // mean two definitions share one stored value.
    EXPECT_TRUE(names.insert(def.name.View()).second) << def.name.View() << " twice";
    EXPECT_LE(def.low, def.high) << def.name.View();
  }
  // These pin where the indices start and which index gives which name: tables are asked from 1,
  // quests from 0. Values are stored under these names, so a reordered list would make an index
  // read another item's value.
  EXPECT_EQ(keys::Meja(1).Name(), "Meja1");
  EXPECT_EQ(keys::Meja(4).Name(), "Meja4");
  EXPECT_EQ(keys::QuestCompleted(17).Name(), "Quest_17_Completed");
  EXPECT_EQ(keys::QuestClaimed(0).Name(), "Quest_0_Claimed");
  EXPECT_EQ(keys::LevelBahan(3).Name(), "LevelBahan_sawi");
  EXPECT_EQ(keys::LevelPeralatan(2).Name(), "LevelPeralatan_alatmakan");
  EXPECT_EQ(keys::Stok(2).Name(), "StokAyam");
  EXPECT_EQ(keys::Koleksi(8).Name(), "KoleksiSumpit");
  EXPECT_FALSE(keys::KoleksiNamed("KoleksiLain"));
  EXPECT_TRUE(keys::IsOldLevelKey("LevelBahan_Noodles"));
  EXPECT_FALSE(keys::IsOldLevelKey("LevelBahan_mie"));
  EXPECT_FALSE(keys::IsOldLevelKey("Uang"));
}

// Runs the compiler on `source` for syntax only; its diagnostics in `errors`.
bool Compiles(const fs::path& folder, const std::string& source, std::string& errors) {
  const fs::path file = folder / "twin.cpp";
  const fs::path log = folder / "errors.txt";
  // The temporary stream is destroyed at the end of this statement, which closes the file before
  // the compiler reads it.
  std::ofstream(file) << source;
  const std::string command = std::string("\"") + NOODLECART_CXX +
                              "\" -std=c++20 -fsyntax-only -I\"" + NOODLECART_SOURCE_DIR + "\" \"" +
                              file.string() + "\" 2>\"" + log.string() + "\"";
  const int status = std::system(command.c_str());
  errors = ReadText(log);
  // A compiler that cannot be started also gives a nonzero status, so a false result means little
  // unless a good source passed in the same setup.
  return status == 0;
}

TEST(SaveSchema, AMisspeltKeyDoesNotCompileAndTheErrorNamesIt) {
  const std::string head =
      "#include \"Scripts/Others/SaveSchema.h\"\n"
      "int Money(platform::Store& store) {\n";
  // The good source differs from the bad one in the key or how it is read. Its success shows that
  // the include path and the surrounding code work, so the failure of the bad one comes from the
  // key.
  struct Twin {
    const char* good;
    const char* bad;
    const char* named;
  };
  const Twin twins[] = {
      {"  return keys::Uang.Get(store);\n}\n", "  return keys::Uangg.Get(store);\n}\n", "Uangg"},
      {"  return keys::IntNamed(\"Terjual\").Get(store);\n}\n",
       "  return keys::IntNamed(\"Terjuall\").Get(store);\n}\n", "Terjuall"},
      // A float key read as an integer does not build either.
      {"  return static_cast<int>(keys::Rating.Get(store));\n}\n",
       "  return keys::IntNamed(\"Rating\").Get(store);\n}\n", "IntNamed"},
  };
  testsupport::TempFolder folder;
  for (const Twin& twin : twins) {
    std::string errors;
    EXPECT_TRUE(Compiles(folder.Path(), head + twin.good, errors)) << errors;
    EXPECT_FALSE(Compiles(folder.Path(), head + twin.bad, errors)) << twin.bad;
    EXPECT_THAT(errors, testing::HasSubstr(twin.named));
  }
}

}  // namespace
