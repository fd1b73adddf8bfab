#include "platform/save/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
  DiskTrouble trouble = DiskTrouble::Failing;
  // Set when the file could be read only as it stands: why it could not be opened for writing.
  std::optional<SaveError> writeRefused;
};

// What opening tells: the log's line (with paths) and the player's notices.
struct Told {
  std::string line;
  std::vector<SaveNotice> shown;

  void Say(const std::string& text) { line = line.empty() ? text : line + " " + text; }
  void Show(SaveNotice::Kind kind, std::vector<std::pair<std::string, std::string>> values = {}) {
    shown.push_back({kind, std::move(values)});
  }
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

Inspection Failed(SqliteFailure failure, std::string reason,
                  DiskTrouble trouble = DiskTrouble::Failing) {
  return {StateFor(failure), nullptr, {}, std::move(reason), trouble, std::nullopt};
}

Inspection Plain(FileState state, std::string reason = {}) {
  return {state, nullptr, {}, std::move(reason), DiskTrouble::Failing, std::nullopt};
}

Inspection Failed(SqliteDatabase& connection, std::string reason) {
  return Failed(connection.LastFailure(), std::move(reason), connection.LastTrouble());
}

// A failure of the file system, with what it says about the disk.
SaveError DiskError(const std::error_code& error) {
  return {error.message(), SqliteFailure::Disk, TroubleOf(error.value())};
}

SaveError DiskError(const std::string& what, int systemErrno) {
  return {what + ": " + std::strerror(systemErrno), SqliteFailure::Disk, TroubleOf(systemErrno)};
}

Inspection InspectWith(const fs::path& path, SqliteDatabase::Mode mode) {
  std::string reason;
  int code = 0;
  int systemErrno = 0;
  std::unique_ptr<SqliteDatabase> connection =
      SqliteDatabase::Open(path, mode, reason, code, systemErrno);
  if (!connection) return Failed(ClassifySqlite(code), reason, TroubleOf(code, systemErrno));
  connection->SetCheckpointOnClose(false);
  std::string check = connection->IntegrityCheck();
  if (check != "ok") return Failed(*connection, check);
  int prefs = connection->CountTables("prefs");
  if (prefs < 0) return Failed(*connection, connection->LastError());
  // A database with no table at all is a save that was killed while being created.
  if (prefs == 0) {
    return Plain(connection->CountTables() == 0 ? FileState::Blank : FileState::Damaged,
                 "no prefs table");
  }
  Inspection sound = Plain(FileState::Sound);
  SaveError loadError;
  if (!PrefsDatabase::Load(*connection, sound.rows, loadError)) {
    return Failed(loadError.failure, loadError.message, loadError.trouble);
  }
  if (!PrefsDatabase::HasOwnShape(*connection)) sound.state = FileState::Foreign;
  sound.connection = std::move(connection);
  return sound;
}

Inspection Inspect(const fs::path& path) {
  std::error_code error;
  bool exists = fs::exists(path, error);
  if (error) return Failed(SqliteFailure::Disk, error.message(), TroubleOf(error.value()));
  if (!exists) return Plain(FileState::Missing);
  if (fs::file_size(path, error) == 0 && !error) return Plain(FileState::Blank);
  Inspection inspection = InspectWith(path, SqliteDatabase::Mode::ReadWrite);
  if (inspection.state != FileState::Unreadable) return inspection;
  // Read-only media cannot take the -wal and -shm that reading a WAL file needs; read it as
  // it stands (a -wal that exists would have opened above).
  Inspection readOnly = InspectWith(path, SqliteDatabase::Mode::Immutable);
  if (readOnly.state == FileState::Unreadable) return inspection;
  // The reason writing is refused is the first open's: a full disk that cannot make the -shm
  // is full, not read-only.
  readOnly.writeRefused = SaveError{inspection.reason, SqliteFailure::Disk, inspection.trouble};
  // SQLite may say only "unable to open" when a -wal cannot be made; the folder says why.
  fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  if (inspection.trouble == DiskTrouble::Failing && ::access(folder.c_str(), W_OK) != 0) {
    readOnly.writeRefused->trouble = TroubleOf(errno);
  }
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

// A file being made and its companions, as a run that died while making it may have left
// them: SQLite would replay an old WAL onto the new file.
void RemoveStaged(const fs::path& staged) {
  std::error_code ignored;
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    fs::remove(WithSuffix(staged, suffix), ignored);
  }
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
fs::path SetAside(const fs::path& path, const char* ending, bool keepMainName, SaveError& error) {
  fs::path aside = AsideName(path, ending);
  bool linked = keepMainName && ::link(path.c_str(), aside.c_str()) == 0;
  std::error_code failure;
  if (!linked) fs::rename(path, aside, failure);
  if (failure) {
    error = DiskError(failure);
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

SaveError CopySynced(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  SaveError failure;
  if (error) failure = DiskError(error);
  if (!error && !SyncFile(to)) failure = DiskError("could not sync the copy", errno);
  if (failure) fs::remove(to, error);
  return failure;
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

std::string Cause(DiskTrouble trouble) {
  switch (trouble) {
    case DiskTrouble::Full:
      return "the disk is full";
    case DiskTrouble::ReadOnly:
      return "the disk or the save's folder is read-only";
    default:
      return "the disk fails to write";
  }
}

OpenedSave Opened(std::unique_ptr<PrefsDatabase> database, LoadedRows rows, bool backupNeeded,
                  bool notSavingReported) {
  OpenedSave opened;
  opened.database = std::move(database);
  opened.rows = std::move(rows);
  opened.backupNeeded = backupNeeded;
  opened.notSavingReported = notSavingReported;
  return opened;
}

// Play goes on from `rows` without a database; the writer makes the file when the disk lets it.
OpenedSave Unsaved(LoadedRows rows, const fs::path& path, const SaveError& error, Told& told) {
  told.Say(SaveFile::NotSavingLine(path, error));
  told.shown.push_back(SaveFile::NotSavingNotice(error));
  return Opened(nullptr, std::move(rows), true, true);
}

OpenedSave Finish(Inspection inspection, const fs::path& path, const StoreOptions& options,
                  bool backupNeeded, Told& told) {
  SaveError error;
  std::unique_ptr<PrefsDatabase> database =
      PrefsDatabase::Prepare(std::move(inspection.connection), options.maxPageCount, error);
  if (!database) {
    return Unsaved(std::move(inspection.rows), path, inspection.writeRefused.value_or(error), told);
  }
  return Opened(std::move(database), std::move(inspection.rows), backupNeeded, false);
}

// Opens the file just put in place at `path` for writing.
std::unique_ptr<PrefsDatabase> OpenWritable(const fs::path& path, const StoreOptions& options,
                                            SaveError& error) {
  int code = 0;
  int systemErrno = 0;
  std::unique_ptr<SqliteDatabase> connection =
      SqliteDatabase::Open(path, SqliteDatabase::Mode::ReadWrite, error.message, code, systemErrno);
  if (!connection) {
    error.failure = ClassifySqlite(code);
    error.trouble = TroubleOf(code, systemErrno);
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
  RemoveStaged(staged);
  error = PrefsDatabase::WriteNew(staged, rows, PrefsDatabase::Syncs::ByCaller);
  if (!error && !SyncFile(staged)) error = DiskError("could not sync the new save", errno);
  if (!error) fs::rename(staged, path, failure);
  if (!error && failure) error = DiskError(failure);
  if (error) {
    RemoveStaged(staged);
    return nullptr;
  }
  SyncFolder(path);
  return OpenWritable(path, options, error);
}

OpenedSave StartFresh(const fs::path& path, const StoreOptions& options, bool backupNeeded,
                      Told& told) {
  SaveError error;
  std::unique_ptr<PrefsDatabase> database = CreateFresh(path, options, {}, error);
  if (!database) return Unsaved({}, path, error, told);
  return Opened(std::move(database), {}, backupNeeded, false);
}

struct Backup {
  fs::path file;
  Inspection inspection;
  std::string described;  // "the backup from 2025-01-01 09:12"
  std::string time;       // "2025-01-01 09:12"
  bool newest = false;    // save.db.bak rather than save.db.bak.1
};

// A backup that fails its check is kept like a damaged save, under its own time-stamped name,
// so nothing can replace it later; one of another shape is kept as foreign. True when a backup
// that may be good stands at `file` (one that could not be read is left alone).
bool KeepAsideUnlessGood(const fs::path& file, Inspection& inspection, std::string& notice) {
  if (inspection.state != FileState::Damaged && inspection.state != FileState::Foreign) {
    return inspection.state != FileState::Missing && inspection.state != FileState::Blank;
  }
  inspection.connection.reset();
  bool foreign = inspection.state == FileState::Foreign;
  SaveError error;
  fs::path aside = SetAside(file, foreign ? ".foreign" : ".corrupt", false, error);
  std::string what = "The backup " + file.string() +
                     (foreign ? " has a layout of another version" : " failed its check");
  notice = aside.empty() ? what + " and could not be set aside (" + error.message + ")."
                         : what + " and has been set aside as " + aside.string() + ".";
  return false;
}

// The newest backup generation that passes the check; those that fail it are set aside.
std::optional<Backup> NewestBackup(const fs::path& path, Told& told, bool& anySetAside) {
  const std::pair<fs::path, const char*> generations[] = {
      {SaveFile::BackupPath(path), "the backup from "},
      {SaveFile::OlderBackupPath(path), "the older backup from "}};
  anySetAside = false;
  for (const auto& [file, words] : generations) {
    Inspection inspection = Inspect(file);
    if (inspection.state != FileState::Sound) {
      std::string notice;
      KeepAsideUnlessGood(file, inspection, notice);
      if (!notice.empty()) told.Say(notice);
      anySetAside = anySetAside || !notice.empty();
      continue;
    }
    inspection.connection.reset();
    std::string time = FormatFileTime(file, "%Y-%m-%d %H:%M");
    bool newest = file == SaveFile::BackupPath(path);
    return Backup{file, std::move(inspection), words + time, time, newest};
  }
  return std::nullopt;
}

// Puts the staged copy of a backup in place of the save and opens it; `backup` goes on from
// memory when that fails.
OpenedSave PutInPlace(const fs::path& staged, Backup& backup, const fs::path& path,
                      const StoreOptions& options, Told& told) {
  std::error_code failure;
  fs::rename(staged, path, failure);
  if (!failure) {
    SyncFolder(path);
    Inspection restored = Inspect(path);
    if (restored.state == FileState::Sound) {
      OpenedSave opened = Finish(std::move(restored), path, options, false, told);
      opened.keepOlderBackup = backup.newest;
      return opened;
    }
    failure = std::make_error_code(std::errc::io_error);
  }
  SaveError error = DiskError(failure);
  // Only a second name goes: whatever was there lives on under its set-aside name.
  fs::remove(staged, failure);
  fs::remove(path, failure);
  error.message = "could not put the backup in place: " + error.message;
  return Unsaved(std::move(backup.inspection.rows), path, error, told);
}

SaveNotice RestoredNotice(SaveNotice::Kind kind, const Backup& backup) {
  return {kind, {{"waktu", backup.time}}};
}

// The save is damaged: it goes aside, and the newest good backup takes its place.
OpenedSave Recover(const fs::path& path, const StoreOptions& options, std::optional<Backup> backup,
                   Told& told) {
  fs::path staged = WithSuffix(path, ".restore");
  SaveError copyError;
  if (backup) copyError = CopySynced(backup->file, staged);
  bool copied = backup && !copyError;
  SaveError error;
  fs::path aside = SetAside(path, ".corrupt", copied, error);
  if (aside.empty()) {
    // The disk will not even rename: play from the backup until it lets us set the file aside.
    std::error_code ignored;
    fs::remove(staged, ignored);
    told.Say("Your save " + path.string() + " is damaged and could not be set aside (" +
             error.message + "); playing from " +
             (backup ? backup->described : std::string("an empty save")) + ".");
    told.shown.push_back(backup ? RestoredNotice(SaveNotice::Kind::Restored, *backup)
                                : SaveNotice{SaveNotice::Kind::StartedAfresh, {}});
    return Unsaved(backup ? std::move(backup->inspection.rows) : LoadedRows{}, path, error, told);
  }
  std::string damaged = "Your save was damaged and has been set aside as " + aside.string();
  if (!backup) {
    told.Say(damaged + "; there was no usable backup, so play starts from an empty save.");
    told.Show(SaveNotice::Kind::StartedAfresh);
    return StartFresh(path, options, true, told);
  }
  told.shown.push_back(RestoredNotice(SaveNotice::Kind::Restored, *backup));
  if (!copied) {
    told.Say(damaged + "; playing from " + backup->described +
             ", which could not be copied into its place.");
    return Unsaved(std::move(backup->inspection.rows), path, copyError, told);
  }
  told.Say(damaged + "; restored " + backup->described + ".");
  return PutInPlace(staged, *backup, path, options, told);
}

OpenedSave RestoreMissing(const fs::path& path, const StoreOptions& options, Told& told) {
  bool anySetAside = false;
  std::optional<Backup> backup = NewestBackup(path, told, anySetAside);
  if (!backup) {
    // A first run has no backup at all; a save that had only damaged ones lost its progress.
    if (anySetAside) {
      told.Say("Your save " + path.string() +
               " was missing and there was no usable backup, so play starts from an empty save.");
      told.Show(SaveNotice::Kind::StartedAfresh);
    }
    return StartFresh(path, options, anySetAside, told);
  }
  told.shown.push_back(RestoredNotice(SaveNotice::Kind::RestoredMissing, *backup));
  fs::path staged = WithSuffix(path, ".restore");
  SaveError copyError = CopySynced(backup->file, staged);
  if (copyError) {
    told.Say("Your save " + path.string() + " was missing; playing from " + backup->described +
             ", which could not be copied into its place.");
    return Unsaved(std::move(backup->inspection.rows), path, copyError, told);
  }
  told.Say("Your save " + path.string() + " was missing; restored " + backup->described + ".");
  return PutInPlace(staged, *backup, path, options, told);
}

// A prefs table of another shape, or a file with objects of its own: its rows go into a new
// file of the game's shape, and the original is kept beside it.
OpenedSave Migrate(Inspection foreign, const fs::path& path, const StoreOptions& options,
                   Told& told) {
  foreign.connection.reset();
  fs::path staged = WithSuffix(path, ".new");
  std::error_code ignored;
  fs::remove(staged, ignored);
  SaveError error = PrefsDatabase::WriteNew(staged, foreign.rows.values);
  if (!error && !SyncFile(staged)) error = DiskError("could not sync the new save", errno);
  fs::path kept = error ? fs::path() : SetAside(path, ".foreign", true, error);
  if (kept.empty()) {
    fs::remove(staged, ignored);
    return Unsaved(std::move(foreign.rows), path, error, told);
  }
  told.Say("Your save " + path.string() + " had a layout of another version; it is kept as " +
           kept.string() + " and its values were moved into a new save.");
  // Text and blobs have no place in the game's table; the store still reports them when read.
  std::vector<std::pair<std::string, std::string>> unreadable = foreign.rows.unreadable;
  std::vector<std::string> narrowed = foreign.rows.narrowed;
  Backup moved{staged, std::move(foreign), {}, {}, false};
  OpenedSave opened = PutInPlace(staged, moved, path, options, told);
  opened.rows.unreadable = std::move(unreadable);
  opened.rows.narrowed = std::move(narrowed);
  return opened;
}

std::optional<OpenedSave> OpenTold(const fs::path& path, const StoreOptions& options, Told& told) {
  Inspection current = Inspect(path);
  switch (current.state) {
    case FileState::Sound:
      return Finish(std::move(current), path, options, false, told);
    case FileState::Foreign:
      return Migrate(std::move(current), path, options, told);
    case FileState::InUse:
      told.Say("Cannot use the save " + path.string() + ": another program is holding it");
      return std::nullopt;
    case FileState::Unreadable:
      // Nothing is known about the file, so nothing may be written over it.
      told.Say("Cannot read the save " + path.string() + " (" + current.reason +
               "); nothing was changed.");
      return std::nullopt;
    case FileState::Missing:
      return RestoreMissing(path, options, told);
    case FileState::Blank:
    case FileState::Damaged:
      break;
  }
  bool anySetAside = false;
  std::optional<Backup> backup = NewestBackup(path, told, anySetAside);
  // An empty file beside no backup at all is a first run that was cut short.
  if (current.state == FileState::Blank && !backup && !anySetAside) {
    return StartFresh(path, options, false, told);
  }
  return Recover(path, options, std::move(backup), told);
}

}  // namespace

std::optional<OpenedSave> SaveFile::Open(const fs::path& path, const StoreOptions& options,
                                         std::string& notice) {
  notice.clear();
  if (!PrepareFolder(path, notice)) return std::nullopt;
  Told told;
  std::optional<OpenedSave> opened = OpenTold(path, options, told);
  notice = told.line;
  if (opened) opened->notices = std::move(told.shown);
  return opened;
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
      error = {current.reason, SqliteFailure::Disk, current.trouble};
      return nullptr;
  }
}

std::unique_ptr<PrefsDatabase> SaveFile::Replace(const fs::path& path, const StoreOptions& options,
                                                 std::string& notice, SaveError& error) {
  fs::path aside = SetAside(path, ".corrupt", false, error);
  if (aside.empty()) return nullptr;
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

SaveError SaveFile::WriteBackup(PrefsDatabase& database, const fs::path& path, bool rotate,
                                std::string& notice) {
  fs::path backup = BackupPath(path);
  fs::path fresh = WithSuffix(backup, ".new");
  std::error_code error;
  RemoveStaged(fresh);
  SaveError failure = database.CopyTo(fresh, PrefsDatabase::Syncs::ByCaller);
  if (!failure && !SyncFile(fresh)) failure = DiskError("could not sync the copy", errno);
  if (failure) {
    RemoveStaged(fresh);
    return failure;
  }
  // The older generation goes only now that the new one is known to be good; a generation that
  // fails its check is set aside first, so no rename replaces it.
  std::string told;
  Inspection current = Inspect(backup);
  bool good = KeepAsideUnlessGood(backup, current, told);
  current.connection.reset();
  if (good && rotate) {
    std::string older;
    Inspection previous = Inspect(OlderBackupPath(path));
    KeepAsideUnlessGood(OlderBackupPath(path), previous, older);
    previous.connection.reset();
    told = told.empty() ? older : (older.empty() ? told : told + " " + older);
    fs::rename(backup, OlderBackupPath(path), error);
  }
  notice = told;
  if (!error) fs::rename(fresh, backup, error);
  if (error) {
    failure = DiskError(error);
    fs::remove(fresh, error);
    return failure;
  }
  SyncFolder(backup);
  return {};
}

SaveNotice SaveFile::NotSavingNotice(const SaveError& error) {
  switch (error.trouble) {
    case DiskTrouble::Full:
      return {SaveNotice::Kind::NotSavingDiskFull, {}};
    case DiskTrouble::ReadOnly:
      return {SaveNotice::Kind::NotSavingReadOnly, {}};
    default:
      return {SaveNotice::Kind::NotSavingDiskFailing, {}};
  }
}

std::string SaveFile::NotSavingLine(const fs::path& path, const SaveError& error) {
  std::string what = path.empty() ? error.message
                                  : "cannot write the save " + path.string() + ": " + error.message;
  return "Progress is not being saved: " + Cause(error.trouble) + " (" + what +
         "); play goes on and each save tries again.";
}

}  // namespace platform
