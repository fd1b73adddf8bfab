// A SQLite connection that closes itself, with the few queries the save store needs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteDatabase {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  // Opens the file read-write, creating it only when `create` is set. Returns nullptr with
  // SQLite's reason in `error` when the file cannot be opened at all.
  static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& path, bool create,
                                              std::string& error);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  sqlite3* Handle() const { return db; }
  // Runs statements without results; false (and LastError()) when one fails.
  bool Exec(const char* sql);
  std::string LastError() const;
  // The last failure was another connection holding a lock, not a problem of the file.
  bool LastErrorWasBusy() const;
  // A null statement when the SQL does not compile against this file.
  Statement Prepare(const char* sql);
  // "ok" for a sound file, otherwise the first problem found (or the error that stopped the check).
  std::string QuickCheck();
  // -1 when the schema cannot be read.
  int CountTables(const char* name = nullptr);
  // Closing must not checkpoint a file that may be damaged: that would write into it.
  void SetCheckpointOnClose(bool enabled);

 private:
  explicit SqliteDatabase(sqlite3* handle) : db(handle) {}

  sqlite3* db;
};

}  // namespace platform
