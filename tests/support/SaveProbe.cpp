/*
 * Reads and changes a save through SQLite connections of its own, each opened for one call and
 * closed by its owning pointer. ProbeSave goes on only while the file proves usable: it must open,
 * pass quick_check and have a prefs table before the rows are read. A probe that stops early keeps
 * the defaults in the remaining fields, so quickCheck should be looked at first.
 */
#include "support/SaveProbe.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace testsupport {

namespace {

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

Database OpenDatabase(const std::filesystem::path& path, std::string& error, bool create = false) {
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  // Owned before the result is checked, because SQLite can hand back a handle even when opening
  // fails, and that handle must be closed too.
  Database owned(db);
  if (rc != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return nullptr;
  }
  // Otherwise the last connection to close would checkpoint the WAL into the database and delete
  // it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, 2000);
  return owned;
}

std::string FirstText(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
  std::string text;
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
    text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  } else if (rc != SQLITE_DONE) {
    // An error comes back as the text itself, while no row or a NULL gives an empty string.
    text = sqlite3_errmsg(db);
  }
  sqlite3_finalize(statement);
  return text;
}

}  // namespace

SaveProbe ProbeSave(const std::filesystem::path& path) {
  SaveProbe probe;
  Database db = OpenDatabase(path, probe.quickCheck);
  if (!db) return probe;
  probe.quickCheck = FirstText(db.get(), "PRAGMA quick_check");
  if (probe.quickCheck != "ok") return probe;
  probe.journalMode = FirstText(db.get(), "PRAGMA journal_mode");
  probe.schema =
      FirstText(db.get(), "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  if (probe.schema.empty()) return probe;
  probe.objects = std::stoi(FirstText(db.get(), "SELECT count(*) FROM sqlite_schema"));
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db.get(), "SELECT key, typeof(value), value FROM prefs", -1, &select, nullptr);
  while (sqlite3_step(select) == SQLITE_ROW) {
    SaveRow row;
    row.type = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
    // Both numeric forms are read whatever the type, as SQLite converts between them; row.type
    // tells which one was stored.
    row.intValue = sqlite3_column_int64(select, 2);
    row.realValue = sqlite3_column_double(select, 2);
    probe.rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] = row;
  }
  sqlite3_finalize(select);
  return probe;
}

void ExecOnSave(const std::filesystem::path& path, const std::string& sql, bool create) {
  std::string error;
  Database db = OpenDatabase(path, error, create);
  ASSERT_TRUE(db) << error;
  char* message = nullptr;
  int rc = sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &message);
  std::string text = message ? message : "";
  // Freed before the assertion, which returns from the function when it fails.
  sqlite3_free(message);
  ASSERT_EQ(rc, SQLITE_OK) << text;
}

std::int64_t PageCount(const std::filesystem::path& path) {
  std::string error;
  Database db = OpenDatabase(path, error);
  if (!db) return -1;
  return std::stoll(FirstText(db.get(), "PRAGMA page_count"));
}

}  // namespace testsupport
