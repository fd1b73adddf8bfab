// The entries of the text tables that the game's screens and components show,
// stated here rather than taken from the tables, so a deleted entry stops the
// load instead of putting its key (or nothing) on screen. The "Quest" table is
// checked against the quest list by the quest values.
#pragma once

#include <filesystem>
#include <vector>

namespace scenes {

struct TextTableEntries {
  const char* table;  // file "text/<table>.json"
  std::vector<const char*> entries;
};

const std::vector<TextTableEntries>& TextEntriesShown();

// Throws platform::DataError naming the table file and the first entry missing.
void CheckTextEntries(const std::filesystem::path& assetsDir);

}  // namespace scenes
