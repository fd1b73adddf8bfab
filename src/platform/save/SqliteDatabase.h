// A SQLite connection that closes itself, with the few queries the save store needs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Why a step on the save failed: the file itself is bad, or the disk (or another program)
// would not let us at a file that may well be sound.
enum class SqliteFailure { None, Damage, Disk, Busy };

// Sorts SQLite's result codes: only SQLITE_CORRUPT and SQLITE_NOTADB say the file is damaged;
// a full, read-only or failing disk and a missing permission never do.
SqliteFailure ClassifySqlite(int code);

// What a disk that refuses writes is doing, for telling the player: full, read-only (or
// without the permission), or failing in another way.
enum class DiskTrouble { Failing, Full, ReadOnly };

// From SQLite's result code and the system's errno behind it (0 when unknown).
DiskTrouble TroubleOf(int sqliteCode, int systemErrno);
// From an errno alone.
DiskTrouble TroubleOf(int systemErrno);

class SqliteDatabase {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  // Immutable: read-only, without locks or WAL, for media that cannot take even the -wal and
  // -shm files that reading a WAL file needs.
  enum class Mode { ReadWrite, Create, Immutable };

  // Opens the file read-write, creating it only with Mode::Create. Returns nullptr with SQLite's
  // reason in `error` and its result code in `code` when the file cannot be opened at all.
  static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& path, Mode mode,
                                              std::string& error, int& code);
  // The same, with the system's errno behind a failure in `systemErrno`.
  static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& path, Mode mode,
                                              std::string& error, int& code, int& systemErrno);
  static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& path, bool create,
                                              std::string& error);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  sqlite3* Handle() const { return db; }
  // Runs statements without results; false (and LastError()) when one fails.
  bool Exec(const char* sql);
  std::string LastError() const;
  // The extended result code of the last failure.
  int LastErrorCode() const;
  SqliteFailure LastFailure() const { return ClassifySqlite(LastErrorCode()); }
  DiskTrouble LastTrouble() const;
  // A null statement when the SQL does not compile against this file.
  Statement Prepare(const char* sql);
  // "ok" for a sound file, otherwise the first problem found (or the error that stopped the
  // check, with LastFailure() telling damage from a disk that would not read). The full check:
  // quick_check passes files whose index no longer matches their rows.
  std::string IntegrityCheck();
  // -1 when the schema cannot be read.
  int CountTables(const char* name = nullptr);
  // The disk (or the file's permissions) lets this connection read but not write.
  bool IsReadOnly() const;
  // Closing must not checkpoint a file that may be damaged: that would write into it.
  void SetCheckpointOnClose(bool enabled);

 private:
  explicit SqliteDatabase(sqlite3* handle) : db(handle) {}

  sqlite3* db;
};

}  // namespace platform
