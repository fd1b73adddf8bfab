// The save file on disk: opening it with its check, setting a damaged file aside, restoring
// the newest good backup, moving a foreign file into the game's shape, and writing backups.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/save/PrefsDatabase.h"
#include "platform/save/SaveNotice.h"
#include "platform/save/StoreOptions.h"
#include "platform/save/StoreValue.h"

namespace platform {

struct OpenedSave {
  // Null while the disk takes no writes: play goes on from `rows` and the writer tries again.
  std::unique_ptr<PrefsDatabase> database;
  LoadedRows rows;
  // Set when the backup could not be used, so the next Flush replaces it whatever its age.
  bool backupNeeded = false;
  // The notice already told the player that progress is not being saved.
  bool notSavingReported = false;
  // The save was restored from save.db.bak: the next backup replaces that one instead of
  // moving it to save.db.bak.1, which keeps the older generation a distinct good copy.
  bool keepOlderBackup = false;
  // What the player is to be shown, oldest first; the notice line says the same for the log.
  std::vector<SaveNotice> notices;
};

class SaveFile {
 public:
  // Opens the save at `path` (creating it and its folders), checks it with integrity_check,
  // and when it is damaged or missing restores the newest good backup; a damaged file is moved
  // aside, never overwritten. A disk that cannot be written is never damage: the save opens
  // without a database and `notice` says progress is not being saved. `notice` gets the log's
  // line, with paths, empty when all was fine; the player's notices come in the result.
  // Returns nothing only when the folder cannot be used or the save cannot be read at all,
  // with the reason in `notice`.
  static std::optional<OpenedSave> Open(const std::filesystem::path& path,
                                        const StoreOptions& options, std::string& notice);
  // For the writer while it has no database: opens the save for writing again, setting aside
  // a file that is damaged or foreign and making a new one when needed; `fresh` tells the
  // caller to write everything it holds into the new file. `notice` says what was set aside.
  static std::unique_ptr<PrefsDatabase> Reconnect(const std::filesystem::path& path,
                                                  const StoreOptions& options, bool& fresh,
                                                  std::string& notice, SaveError& error);
  // For the writer when a commit found the open file damaged: sets it aside and makes a new,
  // empty save in its place for the caller to fill.
  static std::unique_ptr<PrefsDatabase> Replace(const std::filesystem::path& path,
                                                const StoreOptions& options, std::string& notice,
                                                SaveError& error);

  static std::filesystem::path BackupPath(const std::filesystem::path& path);
  static std::filesystem::path OlderBackupPath(const std::filesystem::path& path);
  // save.db.YYYYMMDD-HHMMSS<ending>, a name beside the save that is not taken yet.
  static std::filesystem::path StampedName(const std::filesystem::path& path, const char* ending);
  // True when there is no backup or the one there is older than `interval`.
  static bool BackupDue(const std::filesystem::path& path, std::chrono::seconds interval);
  // Copies the database next to `path` as a new file, checks it, and only then moves the last
  // backup to save.db.bak.1 (with `rotate`; else the last one is replaced) and the new one to
  // save.db.bak, so a kill at any moment leaves a whole good backup. A backup that fails its
  // check is set aside under a time-stamped name, never replaced, and `notice` says so. A copy
  // that fails its check comes back as damage of the open file.
  static SaveError WriteBackup(PrefsDatabase& database, const std::filesystem::path& path,
                               bool rotate, std::string& notice);
  // The player's notice and the log's line for a disk that refuses writes; `path` is the save
  // the line names, or empty during play.
  static SaveNotice NotSavingNotice(const SaveError& error);
  static std::string NotSavingLine(const std::filesystem::path& path, const SaveError& error);
};

}  // namespace platform
