// The save file on disk: opening it with its check, setting a damaged file aside, restoring
// the backup, and writing a new backup.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/save/PrefsDatabase.h"
#include "platform/save/StoreOptions.h"
#include "platform/save/StoreValue.h"

namespace platform {

struct OpenedSave {
  std::unique_ptr<PrefsDatabase> database;
  StoreBatch rows;
  // Set when the backup could not be used, so the next Flush replaces it whatever its age.
  bool backupNeeded = false;
};

class SaveFile {
 public:
  // Opens the save at `path` (creating it and its folders), checks it, and when it is damaged
  // moves it aside and restores the backup. `notice` gets one line for the player, empty when
  // all was fine. Returns nothing only when the folder cannot be used, with the reason in
  // `notice`.
  static std::optional<OpenedSave> Open(const std::filesystem::path& path,
                                        const StoreOptions& options, std::string& notice);

  static std::filesystem::path BackupPath(const std::filesystem::path& path);
  // True when there is no backup or the one there is older than `interval`.
  static bool BackupDue(const std::filesystem::path& path, std::chrono::seconds interval);
  // Copies the database next to `path` as a new file and renames it over the old backup, so
  // a kill at any moment leaves either the old or the new backup whole. Empty on success.
  static std::string WriteBackup(PrefsDatabase& database, const std::filesystem::path& path);
};

}  // namespace platform
