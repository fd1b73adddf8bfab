// Looks at a save file with SQLite directly, the way an outside tool would, without the store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace testsupport {

struct SaveRow {
  std::string type;  // typeof(value)
  std::int64_t intValue = 0;
  double realValue = 0.0;
};

struct SaveProbe {
  std::string quickCheck;   // "ok" for a sound file, else the first problem or the open error
  std::string journalMode;  // "wal" or "delete"
  std::string schema;       // the CREATE statement of prefs, empty without the table
  int objects = 0;          // tables, indexes, views and triggers in the file
  std::map<std::string, SaveRow> rows;
};

// Opens the file without creating it and leaves its WAL as it was when closing, so the next
// opener meets the file exactly as a killed process left it.
SaveProbe ProbeSave(const std::filesystem::path& path);

// Runs statements on the save (as another program sharing the file would), creating the file
// only when asked; fails the test when they fail.
void ExecOnSave(const std::filesystem::path& path, const std::string& sql, bool create = false);

// The size of the database in pages.
std::int64_t PageCount(const std::filesystem::path& path);

}  // namespace testsupport
