#include "platform/save/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Sound: the game's own table, checked. Foreign: checked, readable, but a prefs table of
// another shape. Damaged: readable and fails the checks. Unreadable: the disk or permissions
// would not let us read it, which says nothing about the file.
enum class FileState { Missing, Blank, Sound, Foreign, Damaged, Unreadable, InUse };

struct Inspection {
  FileState state;
  std::unique_ptr<SqliteDatabase> connection;
  LoadedRows rows;
  std::string reason;
};

fs::path WithSuffix(const fs::path& path, const char* suffix) {
  return fs::path(path.native() + suffix);
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

FileState StateFor(SqliteFailure failure) {
  switch (failure) {
    case SqliteFailure::Busy:
      return FileState::InUse;
    case SqliteFailure::Disk:
      return FileState::Unreadable;
    default:
      return FileState::Damaged;
  }
}

Inspection Failed(SqliteFailure failure, std::string reason) {
  return {StateFor(failure), nullptr, {}, std::move(reason)};
}

Inspection InspectWith(const fs::path& path, SqliteDatabase::Mode mode) {
  std::string reason;
  int code = 0;
  std::unique_ptr<SqliteDatabase> connection = SqliteDatabase::Open(path, mode, reason, code);
  if (!connection) return Failed(ClassifySqlite(code), reason);
  connection->SetCheckpointOnClose(false);
  std::string check = connection->IntegrityCheck();
  if (check != "ok") return Failed(connection->LastFailure(), check);
  int prefs = connection->CountTables("prefs");
  if (prefs < 0) return Failed(connection->LastFailure(), connection->LastError());
  // A database with no table at all is a save that was killed while being created.
  if (prefs == 0) {
    return {connection->CountTables() == 0 ? FileState::Blank : FileState::Damaged,
            nullptr,
            {},
            "no prefs table"};
  }
  Inspection sound{FileState::Sound, nullptr, {}, {}};
  SaveError loadError;
  if (!PrefsDatabase::Load(*connection, sound.rows, loadError)) {
    return Failed(loadError.failure, loadError.message);
  }
  if (!PrefsDatabase::HasOwnShape(*connection)) sound.state = FileState::Foreign;
  sound.connection = std::move(connection);
  return sound;
}

Inspection Inspect(const fs::path& path) {
  std::error_code error;
  bool exists = fs::exists(path, error);
  if (error) return Failed(SqliteFailure::Disk, error.message());
  if (!exists) return {FileState::Missing, nullptr, {}, {}};
  if (fs::file_size(path, error) == 0 && !error) return {FileState::Blank, nullptr, {}, {}};
  Inspection inspection = InspectWith(path, SqliteDatabase::Mode::ReadWrite);
  if (inspection.state != FileState::Unreadable) return inspection;
  // Read-only media cannot take the -wal and -shm that reading a WAL file needs; read it as
  // it stands (a -wal that exists would have opened above).
  Inspection readOnly = InspectWith(path, SqliteDatabase::Mode::Immutable);
  if (readOnly.state == FileState::Unreadable) return inspection;
  return readOnly;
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

// save.db.YYYYMMDD-HHMMSS.corrupt (or another ending), with -2, -3, ... when that name is taken.
fs::path AsideName(const fs::path& path, const char* ending) {
  std::string stamp = path.native() + "." + FormatLocalTime(std::time(nullptr), "%Y%m%d-%H%M%S");
  fs::path name = stamp + ending;
  for (int n = 2; Exists(name) || Exists(WithSuffix(name, "-wal")); ++n) {
    name = stamp + "-" + std::to_string(n) + ending;
  }
  return name;
}

// Gives the file and its -wal and -shm the new name. With `keepMainName` the main file stays
// reachable under its own name too, so that renaming a new file over it leaves no moment
// without a save file.
fs::path SetAside(const fs::path& path, const char* ending, bool keepMainName, std::string& error) {
  fs::path aside = AsideName(path, ending);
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
  SyncFolder(path);
  return aside;
}

bool CopySynced(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (!error && SyncFile(to)) return true;
  fs::remove(to, error);
  return false;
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

std::string NotSaving(const fs::path& path, const std::string& reason) {
  return "Progress is not being saved: cannot write the save " + path.string() + " (" + reason +
         "); play goes on and each save tries again.";
}

std::string Join(const std::string& first, const std::string& second) {
  return first.empty() ? second : first + " " + second;
}

// Play goes on from `rows` without a database; the writer makes the file when the disk lets it.
OpenedSave Unsaved(LoadedRows rows, const fs::path& path, const std::string& reason,
                   std::string& notice) {
  notice = Join(notice, NotSaving(path, reason));
  OpenedSave opened{nullptr, std::move(rows), true, true};
  return opened;
}

OpenedSave Finish(Inspection inspection, const fs::path& path, const StoreOptions& options,
                  bool backupNeeded, std::string& notice) {
  SaveError error;
  std::unique_ptr<PrefsDatabase> database =
      PrefsDatabase::Prepare(std::move(inspection.connection), options.maxPageCount, error);
  if (!database) return Unsaved(std::move(inspection.rows), path, error.message, notice);
  return OpenedSave{std::move(database), std::move(inspection.rows), backupNeeded, false};
}

// Opens the file just put in place at `path` for writing.
std::unique_ptr<PrefsDatabase> OpenWritable(const fs::path& path, const StoreOptions& options,
                                            SaveError& error) {
  int code = 0;
  std::unique_ptr<SqliteDatabase> connection =
      SqliteDatabase::Open(path, SqliteDatabase::Mode::ReadWrite, error.message, code);
  if (!connection) {
    error.failure = ClassifySqlite(code);
    return nullptr;
  }
  return PrefsDatabase::Prepare(std::move(connection), options.maxPageCount, error);
}

// Writes `rows` to a new file beside the save and renames it into place: a disk that gives out
// part way leaves the old save (or none), never an empty or half-made one.
std::unique_ptr<PrefsDatabase> CreateFresh(const fs::path& path, const StoreOptions& options,
                                           const StoreBatch& rows, SaveError& error) {
  fs::path staged = WithSuffix(path, ".new");
  std::error_code failure;
  fs::remove(staged, failure);
  fs::remove(WithSuffix(staged, "-journal"), failure);
  error = PrefsDatabase::WriteNew(staged, rows);
  if (!error && !SyncFile(staged)) error = {"could not sync the new save", SqliteFailure::Disk};
  if (!error) fs::rename(staged, path, failure);
  if (!error && failure) error = {failure.message(), SqliteFailure::Disk};
  if (error) {
    fs::remove(staged, failure);
    fs::remove(WithSuffix(staged, "-journal"), failure);
    return nullptr;
  }
  SyncFolder(path);
  return OpenWritable(path, options, error);
}

OpenedSave StartFresh(const fs::path& path, const StoreOptions& options, bool backupNeeded,
                      std::string& notice) {
  SaveError error;
  std::unique_ptr<PrefsDatabase> database = CreateFresh(path, options, {}, error);
  if (!database) return Unsaved({}, path, error.message, notice);
  return OpenedSave{std::move(database), {}, backupNeeded, false};
}

struct Backup {
  fs::path file;
  Inspection inspection;
  std::string described;  // "the backup from 2025-01-01 09:12"
  // A newer generation failed its check, so a new backup is due at once.
  bool newerSkipped = false;
};

// The newest backup generation that passes the check.
std::optional<Backup> NewestBackup(const fs::path& path) {
  const std::pair<fs::path, const char*> generations[] = {
      {SaveFile::BackupPath(path), "the backup from "},
      {SaveFile::OlderBackupPath(path), "the older backup from "}};
  bool newerSkipped = false;
  for (const auto& [file, words] : generations) {
    Inspection inspection = Inspect(file);
    if (inspection.state != FileState::Sound) {
      newerSkipped = newerSkipped || inspection.state != FileState::Missing;
      continue;
    }
    inspection.connection.reset();
    return Backup{file, std::move(inspection), words + FormatFileTime(file, "%Y-%m-%d %H:%M"),
                  newerSkipped};
  }
  return std::nullopt;
}

// Puts the staged copy of a backup in place of the save and opens it; `backup` goes on from
// memory when that fails.
OpenedSave PutInPlace(const fs::path& staged, Backup& backup, const fs::path& path,
                      const StoreOptions& options, std::string& notice) {
  std::error_code failure;
  fs::rename(staged, path, failure);
  if (!failure) {
    SyncFolder(path);
    Inspection restored = Inspect(path);
    if (restored.state == FileState::Sound)
      return Finish(std::move(restored), path, options, false, notice);
    failure = std::make_error_code(std::errc::io_error);
  }
  // Only a second name goes: whatever was there lives on under its set-aside name.
  fs::remove(staged, failure);
  fs::remove(path, failure);
  return Unsaved(std::move(backup.inspection.rows), path, "could not put the backup in place",
                 notice);
}

OpenedSave Recover(const fs::path& path, const StoreOptions& options, std::string& notice) {
  std::optional<Backup> backup = NewestBackup(path);
  fs::path staged = WithSuffix(path, ".restore");
  bool copied = backup && CopySynced(backup->file, staged);
  std::string error;
  fs::path aside = SetAside(path, ".corrupt", copied, error);
  if (aside.empty()) {
    // The disk will not even rename: play from the backup until it lets us set the file aside.
    std::error_code ignored;
    fs::remove(staged, ignored);
    notice = "Your save " + path.string() + " is damaged and could not be set aside (" + error +
             "); " +
             (backup ? "playing from " + backup->described + "."
                     : "playing from an "
                       "empty save.");
    return Unsaved(backup ? std::move(backup->inspection.rows) : LoadedRows{}, path, error, notice);
  }
  std::string damaged = "Your save was damaged and has been set aside as " + aside.string();
  if (!backup) {
    notice = damaged + "; there was no usable backup, so play starts from an empty save.";
    return StartFresh(path, options, true, notice);
  }
  notice = damaged + "; restored " + backup->described + ".";
  if (!copied) {
    return Unsaved(std::move(backup->inspection.rows), path, "could not copy the backup", notice);
  }
  return PutInPlace(staged, *backup, path, options, notice);
}

OpenedSave RestoreMissing(const fs::path& path, const StoreOptions& options, std::string& notice) {
  std::optional<Backup> backup = NewestBackup(path);
  if (!backup) return StartFresh(path, options, false, notice);
  notice = "Your save " + path.string() + " was missing; restored " + backup->described + ".";
  fs::path staged = WithSuffix(path, ".restore");
  if (!CopySynced(backup->file, staged)) {
    return Unsaved(std::move(backup->inspection.rows), path, "could not copy the backup", notice);
  }
  return PutInPlace(staged, *backup, path, options, notice);
}

// A prefs table of another shape: its rows go into a new file of the game's shape, and the
// original is kept beside it.
OpenedSave Migrate(Inspection foreign, const fs::path& path, const StoreOptions& options,
                   std::string& notice) {
  foreign.connection.reset();
  fs::path staged = WithSuffix(path, ".new");
  std::error_code ignored;
  fs::remove(staged, ignored);
  SaveError error = PrefsDatabase::WriteNew(staged, foreign.rows.values);
  if (!error && !SyncFile(staged)) error = {"could not sync the new save", SqliteFailure::Disk};
  std::string reason;
  fs::path kept = error ? fs::path() : SetAside(path, ".foreign", true, reason);
  if (kept.empty()) {
    fs::remove(staged, ignored);
    return Unsaved(std::move(foreign.rows), path, error ? error.message : reason, notice);
  }
  notice = "Your save " + path.string() + " had a layout of another version; it is kept as " +
           kept.string() + " and its values were moved into a new save.";
  // Text and blobs have no place in the game's table; the store still reports them when read.
  std::vector<std::pair<std::string, std::string>> unreadable = foreign.rows.unreadable;
  std::vector<std::string> narrowed = foreign.rows.narrowed;
  Backup moved{staged, std::move(foreign), {}};
  OpenedSave opened = PutInPlace(staged, moved, path, options, notice);
  opened.rows.unreadable = std::move(unreadable);
  opened.rows.narrowed = std::move(narrowed);
  return opened;
}

}  // namespace

std::optional<OpenedSave> SaveFile::Open(const fs::path& path, const StoreOptions& options,
                                         std::string& notice) {
  notice.clear();
  if (!PrepareFolder(path, notice)) return std::nullopt;
  Inspection current = Inspect(path);
  switch (current.state) {
    case FileState::Sound:
      return Finish(std::move(current), path, options, false, notice);
    case FileState::Foreign:
      return Migrate(std::move(current), path, options, notice);
    case FileState::InUse:
      notice = "Cannot use the save " + path.string() + ": another program is holding it";
      return std::nullopt;
    case FileState::Unreadable:
      // Nothing is known about the file, so nothing may be written over it.
      notice = "Cannot read the save " + path.string() + " (" + current.reason +
               "); nothing was changed.";
      return std::nullopt;
    case FileState::Missing:
      return RestoreMissing(path, options, notice);
    case FileState::Blank:
      // An empty file beside a backup lost its contents; one without a backup is a first run
      // that was cut short.
      if (!NewestBackup(path)) return StartFresh(path, options, false, notice);
      break;
    case FileState::Damaged:
      break;
  }
  return Recover(path, options, notice);
}

std::unique_ptr<PrefsDatabase> SaveFile::Reconnect(const fs::path& path,
                                                   const StoreOptions& options, bool& fresh,
                                                   std::string& notice, SaveError& error) {
  Inspection current = Inspect(path);
  fresh = current.state != FileState::Sound;
  switch (current.state) {
    case FileState::Sound:
      return PrefsDatabase::Prepare(std::move(current.connection), options.maxPageCount, error);
    case FileState::Missing:
    case FileState::Blank:
      return CreateFresh(path, options, {}, error);
    case FileState::Damaged:
    case FileState::Foreign:
      current.connection.reset();
      return Replace(path, options, notice, error);
    default:
      error = {current.reason, SqliteFailure::Disk};
      return nullptr;
  }
}

std::unique_ptr<PrefsDatabase> SaveFile::Replace(const fs::path& path, const StoreOptions& options,
                                                 std::string& notice, SaveError& error) {
  std::string reason;
  fs::path aside = SetAside(path, ".corrupt", false, reason);
  if (aside.empty()) {
    error = {reason, SqliteFailure::Disk};
    return nullptr;
  }
  notice = "Your save was damaged and has been set aside as " + aside.string() +
           "; everything the game holds was written to a new save.";
  return CreateFresh(path, options, {}, error);
}

fs::path SaveFile::StampedName(const fs::path& path, const char* ending) {
  return AsideName(path, ending);
}

fs::path SaveFile::BackupPath(const fs::path& path) {
  return WithSuffix(path, ".bak");
}

fs::path SaveFile::OlderBackupPath(const fs::path& path) {
  return WithSuffix(path, ".bak.1");
}

bool SaveFile::BackupDue(const fs::path& path, std::chrono::seconds interval) {
  std::error_code error;
  fs::file_time_type written = fs::last_write_time(BackupPath(path), error);
  if (error) return true;
  auto age = fs::file_time_type::clock::now() - written;
  // A backup from the future means the clock was set back; writing a new one is the safe side.
  return age < fs::file_time_type::duration::zero() || age >= interval;
}

SaveError SaveFile::WriteBackup(PrefsDatabase& database, const fs::path& path) {
  fs::path backup = BackupPath(path);
  fs::path fresh = WithSuffix(backup, ".new");
  std::error_code error;
  fs::remove(fresh, error);
  fs::remove(WithSuffix(fresh, "-journal"), error);
  SaveError failure = database.CopyTo(fresh);
  if (!failure && !SyncFile(fresh)) failure = {"could not sync the copy", SqliteFailure::Disk};
  // The older generation goes only now that the new one is known to be good, and a backup that
  // fails its check is replaced rather than kept as the older one.
  if (!failure && Inspect(backup).state == FileState::Sound) {
    fs::rename(backup, OlderBackupPath(path), error);
  }
  if (!failure && !error) fs::rename(fresh, backup, error);
  if (!failure && error) failure = {error.message(), SqliteFailure::Disk};
  if (failure) {
    fs::remove(fresh, error);
    return failure;
  }
  SyncFolder(backup);
  return {};
}

}  // namespace platform
