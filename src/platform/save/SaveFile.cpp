#include "platform/save/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>

namespace platform {

namespace {

namespace fs = std::filesystem;

enum class FileState { Missing, Blank, Sound, Damaged, InUse };

struct Inspection {
  FileState state;
  std::unique_ptr<SqliteDatabase> connection;
  StoreBatch rows;
};

fs::path WithSuffix(const fs::path& path, const char* suffix) {
  return fs::path(path.native() + suffix);
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

Inspection Inspect(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return {FileState::Missing, nullptr, {}};
  if (fs::file_size(path, error) == 0 && !error) return {FileState::Blank, nullptr, {}};
  std::string reason;
  std::unique_ptr<SqliteDatabase> connection = SqliteDatabase::Open(path, false, reason);
  if (!connection) return {FileState::Damaged, nullptr, {}};
  connection->SetCheckpointOnClose(false);
  if (connection->QuickCheck() != "ok") {
    return {connection->LastErrorWasBusy() ? FileState::InUse : FileState::Damaged, nullptr, {}};
  }
  int prefs = connection->CountTables("prefs");
  if (prefs < 0) return {FileState::Damaged, nullptr, {}};
  // A database with no table at all is a save that was killed while being created.
  if (prefs == 0) {
    return {connection->CountTables() == 0 ? FileState::Blank : FileState::Damaged, nullptr, {}};
  }
  StoreBatch rows;
  if (!PrefsDatabase::Load(*connection, rows)) return {FileState::Damaged, nullptr, {}};
  return {FileState::Sound, std::move(connection), std::move(rows)};
}

bool SyncPath(const fs::path& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

bool SyncFile(const fs::path& path) {
  return SyncPath(path, O_RDONLY);
}

void SyncFolder(const fs::path& path) {
  fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  SyncPath(folder, O_RDONLY | O_DIRECTORY);
}

std::string FormatLocalTime(std::time_t when, const char* format) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

std::string FormatFileTime(const fs::path& path, const char* format) {
  std::error_code error;
  fs::file_time_type written = fs::last_write_time(path, error);
  if (error) return "an unknown time";
  // Through the two clocks' present moments: file_clock::to_sys is missing from the older
  // C++ library of the browser build, and a message needs seconds only.
  auto age = std::chrono::file_clock::now() - written;
  auto system = std::chrono::system_clock::now() -
                std::chrono::duration_cast<std::chrono::system_clock::duration>(age);
  return FormatLocalTime(std::chrono::system_clock::to_time_t(system), format);
}

// save.db.YYYYMMDD-HHMMSS.corrupt, with -2, -3, ... when that name is taken.
fs::path CorruptName(const fs::path& path) {
  std::string stamp = path.native() + "." + FormatLocalTime(std::time(nullptr), "%Y%m%d-%H%M%S");
  fs::path name = stamp + ".corrupt";
  for (int n = 2; Exists(name) || Exists(WithSuffix(name, "-wal")); ++n) {
    name = stamp + "-" + std::to_string(n) + ".corrupt";
  }
  return name;
}

// Gives the damaged file and its -wal and -shm the .corrupt name. With `keepMainName` the main
// file stays reachable under its own name too, so that renaming the restored copy over it
// leaves no moment without a save file.
fs::path SetAside(const fs::path& path, bool keepMainName, std::string& error) {
  fs::path aside = CorruptName(path);
  bool linked = keepMainName && ::link(path.c_str(), aside.c_str()) == 0;
  std::error_code failure;
  if (!linked) fs::rename(path, aside, failure);
  if (failure) {
    error = failure.message();
    return {};
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    if (Exists(WithSuffix(path, suffix))) {
      fs::rename(WithSuffix(path, suffix), WithSuffix(aside, suffix), failure);
    }
  }
  return aside;
}

bool CopySynced(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  return !error && SyncFile(to);
}

bool PrepareFolder(const fs::path& path, std::string& notice) {
  std::error_code error;
  fs::path folder = path.parent_path();
  if (!folder.empty()) fs::create_directories(folder, error);
  if (error) {
    notice = "Cannot use the save folder " + folder.string() + ": " + error.message();
    return false;
  }
  if (fs::is_directory(path, error)) {
    notice = "Cannot use the save " + path.string() + ": it is a folder";
    return false;
  }
  return true;
}

std::optional<OpenedSave> Finish(std::unique_ptr<SqliteDatabase> connection, StoreBatch rows,
                                 const fs::path& path, const StoreOptions& options,
                                 bool backupNeeded, std::string& notice) {
  std::string error;
  std::unique_ptr<PrefsDatabase> database =
      PrefsDatabase::Prepare(std::move(connection), options.maxPageCount, error);
  if (!database) {
    notice = "Cannot write the save " + path.string() + ": " + error;
    return std::nullopt;
  }
  return OpenedSave{std::move(database), std::move(rows), backupNeeded};
}

std::optional<OpenedSave> StartEmpty(const fs::path& path, const StoreOptions& options,
                                     bool backupNeeded, std::string& notice) {
  std::string error;
  std::unique_ptr<SqliteDatabase> connection = SqliteDatabase::Open(path, true, error);
  if (!connection) {
    notice = "Cannot use the save " + path.string() + ": " + error;
    return std::nullopt;
  }
  return Finish(std::move(connection), {}, path, options, backupNeeded, notice);
}

// Copies the backup beside the save, ready to be renamed over it; false when there is no
// backup that passes the check.
bool StageBackup(const fs::path& backup, const fs::path& staged) {
  if (Inspect(backup).state != FileState::Sound) return false;
  if (CopySynced(backup, staged)) return true;
  std::error_code ignored;
  fs::remove(staged, ignored);
  return false;
}

std::optional<OpenedSave> Recover(const fs::path& path, const StoreOptions& options,
                                  std::string& notice) {
  fs::path backup = SaveFile::BackupPath(path);
  fs::path staged = WithSuffix(path, ".restore");
  bool restorable = StageBackup(backup, staged);
  std::string error;
  fs::path aside = SetAside(path, restorable, error);
  if (aside.empty()) {
    notice = "Your save " + path.string() + " is damaged and could not be set aside: " + error;
    return std::nullopt;
  }
  std::string damaged = "Your save was damaged and has been set aside as " + aside.string();
  if (restorable) {
    std::error_code failure;
    fs::rename(staged, path, failure);
    SyncFolder(path);
    Inspection restored = Inspect(path);
    if (!failure && restored.state == FileState::Sound) {
      notice =
          damaged + "; restored the backup from " + FormatFileTime(backup, "%Y-%m-%d %H:%M") + ".";
      return Finish(std::move(restored.connection), std::move(restored.rows), path, options, false,
                    notice);
    }
    // Only a second name goes: the damaged file lives on under its .corrupt name.
    fs::remove(path, failure);
  }
  std::optional<OpenedSave> empty = StartEmpty(path, options, true, notice);
  if (empty) notice = damaged + "; there was no usable backup, so play starts from an empty save.";
  return empty;
}

}  // namespace

std::optional<OpenedSave> SaveFile::Open(const fs::path& path, const StoreOptions& options,
                                         std::string& notice) {
  notice.clear();
  if (!PrepareFolder(path, notice)) return std::nullopt;
  Inspection current = Inspect(path);
  switch (current.state) {
    case FileState::Sound:
      return Finish(std::move(current.connection), std::move(current.rows), path, options, false,
                    notice);
    case FileState::InUse:
      notice = "Cannot use the save " + path.string() + ": another program is holding it";
      return std::nullopt;
    case FileState::Missing:
      return StartEmpty(path, options, false, notice);
    case FileState::Blank:
      // An empty file beside a backup lost its contents; one without a backup is a first run
      // that was cut short.
      if (!Exists(BackupPath(path))) return StartEmpty(path, options, false, notice);
      break;
    case FileState::Damaged:
      break;
  }
  return Recover(path, options, notice);
}

fs::path SaveFile::BackupPath(const fs::path& path) {
  return WithSuffix(path, ".bak");
}

bool SaveFile::BackupDue(const fs::path& path, std::chrono::seconds interval) {
  std::error_code error;
  fs::file_time_type written = fs::last_write_time(BackupPath(path), error);
  if (error) return true;
  auto age = fs::file_time_type::clock::now() - written;
  // A backup from the future means the clock was set back; writing a new one is the safe side.
  return age < fs::file_time_type::duration::zero() || age >= interval;
}

std::string SaveFile::WriteBackup(PrefsDatabase& database, const fs::path& path) {
  fs::path backup = BackupPath(path);
  fs::path fresh = WithSuffix(backup, ".new");
  std::error_code error;
  fs::remove(fresh, error);
  fs::remove(WithSuffix(fresh, "-journal"), error);
  std::string failure = database.CopyTo(fresh);
  if (failure.empty() && !SyncFile(fresh)) failure = "could not sync the copy";
  if (failure.empty()) fs::rename(fresh, backup, error);
  if (failure.empty() && error) failure = error.message();
  if (!failure.empty()) {
    fs::remove(fresh, error);
    return failure;
  }
  SyncFolder(backup);
  return {};
}

}  // namespace platform
