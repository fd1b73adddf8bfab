/*
 * Wraps one SQLite connection and turns its failures into the few answers a caller acts on.
 * Opening yields a connected object or nullptr, so the other methods can count on a handle. After
 * a failed call the error methods read the state SQLite keeps on the connection, and the free
 * functions sort that code, with the system's errno where needed. That state belongs to the latest
 * call, so read it before making another on the same connection.
 */
#include "platform/save/SqliteDatabase.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>

namespace platform {

// The low byte of an extended code is its primary code, so each variant lands in its family's
// case: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10, SQLITE_IOERR, which gives Disk.
SqliteFailure ClassifySqlite(int code) {
  switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return SqliteFailure::None;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return SqliteFailure::Damage;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SqliteFailure::Busy;
    default:
      // SQLITE_FULL, SQLITE_READONLY, SQLITE_IOERR, SQLITE_CANTOPEN, SQLITE_PERM and the rest:
      // nothing here proves the file bad, so it must not be set aside for it.
      return SqliteFailure::Disk;
  }
}

DiskTrouble TroubleOf(int systemErrno) {
  switch (systemErrno) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DiskTrouble::Full;
    case EROFS:
    case EACCES:
    case EPERM:
      return DiskTrouble::ReadOnly;
    default:
      return DiskTrouble::Failing;
  }
}

DiskTrouble TroubleOf(int sqliteCode, int systemErrno) {
  switch (sqliteCode & 0xff) {
    case SQLITE_FULL:
      return DiskTrouble::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return DiskTrouble::ReadOnly;
    default:
      // SQLite says "disk I/O error" or "unable to open" for both; the system knows which.
      return TroubleOf(systemErrno);
  }
}

namespace {

// A file: URI for the path; the characters a URI gives a meaning to are escaped.
std::string ImmutableUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (char c : std::filesystem::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      // Room for the percent sign, two hex digits and the terminator: '#' becomes "%23".
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& path, Mode mode,
                                                     std::string& error, int& code) {
  int systemErrno = 0;
  return Open(path, mode, error, code, systemErrno);
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& path, Mode mode,
                                                     std::string& error, int& code,
                                                     int& systemErrno) {
  systemErrno = 0;
  sqlite3* handle = nullptr;
  if (mode == Mode::Immutable) {
    code = sqlite3_open_v2(ImmutableUri(path).c_str(), &handle,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  } else {
    int flags = SQLITE_OPEN_READWRITE | (mode == Mode::Create ? SQLITE_OPEN_CREATE : 0);
    code = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
  }
  if (code != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; code, errno and message must be
    // read from it before it is closed. With a null handle the text comes from the code alone.
    if (handle) code = sqlite3_extended_errcode(handle);
    if (handle) systemErrno = sqlite3_system_errno(handle);
    error = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
    sqlite3_close_v2(handle);
    return nullptr;
  }
  sqlite3_extended_result_codes(handle, 1);
  // A lock held by another connection is retried for up to about 2000 ms before a call reports
  // SQLITE_BUSY.
  sqlite3_busy_timeout(handle, 2000);
  return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(handle));
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& path, bool create,
                                                     std::string& error) {
  int code = SQLITE_OK;
  return Open(path, create ? Mode::Create : Mode::ReadWrite, error, code);
}

SqliteDatabase::~SqliteDatabase() {
  // The v2 close waits for statements not yet finalized, so a Statement that outlives this object
  // can still finalize itself.
  sqlite3_close_v2(db);
}

bool SqliteDatabase::Exec(const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SqliteDatabase::LastError() const {
  return sqlite3_errmsg(db);
}

int SqliteDatabase::LastErrorCode() const {
  return sqlite3_extended_errcode(db);
}

DiskTrouble SqliteDatabase::LastTrouble() const {
  return TroubleOf(LastErrorCode(), sqlite3_system_errno(db));
}

SqliteDatabase::Statement SqliteDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement, sqlite3_finalize);
}

std::string SqliteDatabase::IntegrityCheck() {
  Statement check = Prepare("PRAGMA integrity_check(1)");
  if (!check) return LastError();
  int rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return LastError();
  const unsigned char* first = sqlite3_column_text(check.get(), 0);
  // The text belongs to the statement, so it is copied into the returned string before `check`
  // finalizes it.
  return first ? reinterpret_cast<const char*>(first) : "";
}

int SqliteDatabase::CountTables(const char* name) {
  // An unbound parameter is NULL, so without a name the first half of the condition holds and
  // every table counts; with a name, only an exact match does.
  Statement count = Prepare(
      "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND (?1 IS NULL OR name = ?1)");
  if (!count) return -1;
  if (name) sqlite3_bind_text(count.get(), 1, name, -1, SQLITE_STATIC);
  if (sqlite3_step(count.get()) != SQLITE_ROW) return -1;
  return sqlite3_column_int(count.get(), 0);
}

bool SqliteDatabase::IsReadOnly() const {
  return sqlite3_db_readonly(db, "main") == 1;
}

void SqliteDatabase::SetCheckpointOnClose(bool enabled) {
  // The SQLite option is the negative one, so enabled passes 0.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

}  // namespace platform
