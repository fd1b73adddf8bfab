/*
 * Loads a folder of JSON tables into nested maps and answers lookups from them. A locale's index
 * in the list of codes is also its slot in every entry's texts and the value of the selected
 * locale, so the three must agree. Load works on a separate map and swaps it in last; Get and Find
 * share one lookup but differ when it fails: Get returns the key, Find nothing.
 */
#include "platform/data/Localization.h"

#include <algorithm>
#include <system_error>

#include "platform/data/DataFile.h"

namespace platform {

namespace {

// Joins the codes for a message: "en or id" with the default, "en and id" when last is " and ".
// With more codes, a comma goes between all but the final two.
std::string LocaleChoice(const std::vector<std::string>& locales, const char* last = " or ") {
  std::string choice;
  for (std::size_t i = 0; i < locales.size(); ++i) {
    if (i > 0) choice += i + 1 == locales.size() ? last : ", ";
    choice += locales[i];
  }
  return choice;
}

std::vector<std::filesystem::path> TableFiles(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
      files.push_back(entry.path().filename());
    }
  }
  // Directory order is unspecified; sorting makes the same table's error come up first on every
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// A text missing in one language would show as the other language's, or as
// nothing where the screen joins it to a number; a table is whole or refused.
void CheckEveryLocale(
    const DataNode& entry,
    const std::array<std::optional<std::string>, Localization::kLocaleCount>& texts,
    const std::vector<std::string>& locales) {
  for (std::size_t i = 0; i < locales.size(); ++i) {
    if (texts[i]) continue;
    throw entry.Error("", "a text in each of " + LocaleChoice(locales, " and ") +
                              ", found none in " + locales[i]);
  }
}

}  // namespace

void Localization::Load(const std::filesystem::path& textDir) {
  std::filesystem::path folder = textDir.lexically_normal();
  // A path such as "assets/text/" keeps its final slash when normalised and then has an empty
  // filename. Dropping it gives the folder name "text", which messages put before the table's
  // file.
  if (folder.filename().empty()) folder = folder.parent_path();
  const std::filesystem::path folderName = folder.filename();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    throw DataError{folderName.generic_string(), "", "a folder of text tables, found none"};
  }
  // Filled aside, so a throw from any file below leaves the current tables as they were.
  std::map<std::string, Table, std::less<>> loaded;
  for (const std::filesystem::path& file : TableFiles(folder)) {
    const DataNode root = LoadDataFile(folder.parent_path(), folderName / file);
    Table& table = loaded[file.stem().string()];
    for (const auto& [key, entry] : root.Object()) {
      Texts& texts = table[key];
      for (const auto& [locale, text] : entry.Object()) {
        auto code = std::find(locales.begin(), locales.end(), locale);
        if (code == locales.end()) {
          throw text.Error("", "a locale " + LocaleChoice(locales) + ", found \"" + locale + "\"");
        }
        // The position in the list of codes picks the slot: "id" is at 1, so its text goes to
        // texts[1]. The list must never be longer than kLocaleCount.
        texts[static_cast<std::size_t>(code - locales.begin())] = text.String();
      }
      CheckEveryLocale(entry, texts, locales);
    }
  }
  // Reached only once every table has passed; views handed out earlier by Find end here.
  tables = std::move(loaded);
}

void Localization::SelectLocale(int index) {
  const bool known = index >= 0 && static_cast<std::size_t>(index) < locales.size();
  // Keeps the index in range, which Get relies on when it indexes without a check.
  selected = known ? index : 0;
}

// The pointer leads into the stored tables and holds until the next Load. The maps compare with
// std::less<>, so a string_view is looked up without building a string.
const Localization::Texts* Localization::FindEntry(std::string_view table,
                                                   std::string_view key) const {
  auto found = tables.find(table);
  if (found == tables.end()) return nullptr;
  auto entry = found->second.find(key);
  return entry == found->second.end() ? nullptr : &entry->second;
}

std::string Localization::Get(std::string_view table, std::string_view key) const {
  const Texts* texts = FindEntry(table, key);
  if (texts == nullptr || !(*texts)[selected]) return std::string(key);
  return *(*texts)[selected];
}

std::optional<std::string_view> Localization::Find(std::string_view table, std::string_view key,
                                                   int locale) const {
  const Texts* texts = FindEntry(table, key);
  if (texts == nullptr || locale < 0 || static_cast<std::size_t>(locale) >= kLocaleCount) {
    return std::nullopt;
  }
  const std::optional<std::string>& text = (*texts)[locale];
  if (!text) return std::nullopt;
  // A view of the stored text, not a copy: it must not be kept across a Load.
  return std::string_view(*text);
}

std::vector<std::string> Localization::TableNames() const {
  std::vector<std::string> names;
  for (const auto& [name, table] : tables) names.push_back(name);
  return names;
}

std::vector<std::string> Localization::Keys(std::string_view table) const {
  std::vector<std::string> keys;
  auto found = tables.find(table);
  if (found == tables.end()) return keys;
  for (const auto& [key, texts] : found->second) keys.push_back(key);
  return keys;
}

}  // namespace platform
