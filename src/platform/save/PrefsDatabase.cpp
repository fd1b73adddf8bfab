/*
 * Keeps the store's values in a SQLite table with one row per key. Prepare takes over an open
 * connection, sets its journal mode, makes the table if needed and readies the upsert that Commit
 * reuses for each row of a batch; a batch is one transaction, stored whole or not at all. Load and
 * HasOwnShape work on a bare connection, before or without Prepare. WriteNew and CopyTo make
 * separate files. An empty SaveError means success.
 */
#include "platform/save/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <map>
#include <optional>

namespace platform {

namespace {

// In a STRICT table an ANY column keeps a value's type as bound, so float 7.0 does not turn into
// integer 7 and Load can tell the kind by the column type.
constexpr const char* kCreateTableIfMissing =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT";
// An existing key is updated in place, so it keeps its rowid and with it its place in Load's
// order.
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// A stored 3000000000 becomes 2147483647 rather than wrapping to a negative number.
std::int32_t SaturateToInt32(sqlite3_int64 value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

// Parameter 2 is the value in kUpsert. Widening a float to double is exact, so Load's cast back
// gives the same float.
bool BindValue(sqlite3_stmt* statement, const StoreValue& value) {
  int rc = value.kind == StoreValue::Kind::Int
               ? sqlite3_bind_int(statement, 2, value.intValue)
               : sqlite3_bind_double(statement, 2, static_cast<double>(value.floatValue));
  return rc == SQLITE_OK;
}

SaveError ErrorOf(const SqliteDatabase& connection) {
  SqliteFailure failure = connection.LastFailure();
  // A failure SQLite gives no code for still is one.
  return {connection.LastError(), failure == SqliteFailure::None ? SqliteFailure::Disk : failure,
          connection.LastTrouble()};
}

// How a row the game cannot read looks in the log: short, and never a whole blob.
std::string Describe(sqlite3_stmt* select) {
  switch (sqlite3_column_type(select, 1)) {
    case SQLITE_TEXT: {
      std::string text(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                       static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
      if (text.size() > 40) text = text.substr(0, 40) + "...";
      return "text '" + text + "'";
    }
    case SQLITE_BLOB:
      return "a blob of " + std::to_string(sqlite3_column_bytes(select, 1)) + " bytes";
    default:
      return "NULL";
  }
}

// One row per key, the last one winning; std::nullopt's stand-in is the description.
struct LastRow {
  std::optional<StoreValue> value;
  std::string description;
  // The stored integer when it did not fit 32 bits.
  std::optional<sqlite3_int64> wide;
};

}  // namespace

PrefsDatabase::PrefsDatabase(std::unique_ptr<SqliteDatabase> connection,
                             SqliteDatabase::Statement upsert)
    : connection(std::move(connection)), upsert(std::move(upsert)) {}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Prepare(std::unique_ptr<SqliteDatabase> connection,
                                                      std::uint32_t maxPageCount,
                                                      SaveError& error) {
  // Asked first, so the error names the read-only file and not whichever statement first failed on
  // it.
  if (connection->IsReadOnly()) {
    error = {"the disk or the file is read-only", SqliteFailure::Disk, DiskTrouble::ReadOnly};
    return nullptr;
  }
  // WAL keeps every commit atomic and lets a commit skip fsync; NORMAL is durable across a
  // crash of the game, which is what a save needs.
  bool ready = connection->Exec("PRAGMA journal_mode=WAL") &&
               connection->Exec("PRAGMA synchronous=NORMAL") &&
               connection->Exec(kCreateTableIfMissing);
  if (ready && maxPageCount > 0) {
    char pragma[64];
    std::snprintf(pragma, sizeof pragma, "PRAGMA max_page_count=%u", maxPageCount);
    ready = connection->Exec(pragma);
  }
  SqliteDatabase::Statement upsert =
      ready ? connection->Prepare(kUpsert) : SqliteDatabase::Statement(nullptr, sqlite3_finalize);
  if (!upsert) {
    error = ErrorOf(*connection);
    return nullptr;
  }
  connection->SetCheckpointOnClose(true);
  return std::unique_ptr<PrefsDatabase>(
      new PrefsDatabase(std::move(connection), std::move(upsert)));
}

// Asks three things in turn: nothing else in the schema, a strict `prefs`, and exactly the two
// columns. A query that fails counts as a no.
bool PrefsDatabase::HasOwnShape(SqliteDatabase& connection) {
  // The table's key index is the one object SQLite makes for it.
  SqliteDatabase::Statement others = connection.Prepare(
      "SELECT count(*) FROM sqlite_schema WHERE NOT (type = 'table' AND name = 'prefs') "
      "AND NOT (type = 'index' AND name = 'sqlite_autoindex_prefs_1' AND sql IS NULL)");
  if (!others || sqlite3_step(others.get()) != SQLITE_ROW ||
      sqlite3_column_int(others.get(), 0) != 0) {
    return false;
  }
  // Without a table named prefs this gives no row, so a missing table is refused here.
  SqliteDatabase::Statement strict = connection.Prepare(
      "SELECT strict FROM pragma_table_list WHERE schema = 'main' AND name = 'prefs'");
  if (!strict || sqlite3_step(strict.get()) != SQLITE_ROW ||
      sqlite3_column_int(strict.get(), 0) != 1) {
    return false;
  }
  // Each column becomes its name, type, not-null flag and place in the primary key: `key TEXT 1 1`
  // is the required key, `value ANY 1 0` a required column outside it.
  SqliteDatabase::Statement columns = connection.Prepare(
      "SELECT group_concat(name || ' ' || upper(type) || ' ' || \"notnull\" || ' ' || pk, ',') "
      "FROM (SELECT * FROM pragma_table_info('prefs') ORDER BY cid)");
  if (!columns || sqlite3_step(columns.get()) != SQLITE_ROW) return false;
  const unsigned char* shape = sqlite3_column_text(columns.get(), 0);
  return shape && std::string(reinterpret_cast<const char*>(shape)) == "key TEXT 1 1,value ANY 1 0";
}

bool PrefsDatabase::Load(SqliteDatabase& connection, LoadedRows& rows, SaveError& error) {
  // A foreign table may hold a key more than once; the row written last is the one that counts.
  SqliteDatabase::Statement select =
      connection.Prepare("SELECT key, value FROM prefs ORDER BY rowid");
  // A table made WITHOUT ROWID has no rowid to sort by, so it is read in the order SQLite gives.
  if (!select) select = connection.Prepare("SELECT key, value FROM prefs");
  if (!select) {
    error = {connection.LastError(), SqliteFailure::Damage};
    return false;
  }
  // last keeps the newest row of a key, order the keys as first met: rows a=1, b=2, a=3 give a=3,
  // then b=2. The caller's rows are filled only after the whole read, so a failure part-way leaves
  // them untouched.
  std::map<std::string, LastRow> last;
  std::vector<std::string> order;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(select.get(), 0);
    if (!key) continue;
    std::string name(reinterpret_cast<const char*>(key),
                     static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
    LastRow row;
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 stored = sqlite3_column_int64(select.get(), 1);
        row.value = StoreValue::Int(SaturateToInt32(stored));
        if (row.value->intValue != stored) row.wide = stored;
        break;
      }
      case SQLITE_FLOAT:
        row.value = StoreValue::Float(static_cast<float>(sqlite3_column_double(select.get(), 1)));
        break;
      default:
        row.description = Describe(select.get());
        break;
    }
    // The whole row is replaced, so an earlier readable value does not survive a later unreadable
    // one.
    auto [slot, inserted] = last.insert_or_assign(name, std::move(row));
    if (inserted) order.push_back(std::move(name));
  }
  if (rc != SQLITE_DONE) {
    error = ErrorOf(connection);
    return false;
  }
  for (const std::string& key : order) {
    LastRow& row = last[key];
    if (row.value) {
      rows.values.emplace_back(key, *row.value);
      if (row.wide) {
        rows.narrowed.push_back("The save's \"" + key + "\" holds integer " +
                                std::to_string(*row.wide) + ", beyond 32 bits; using integer " +
                                std::to_string(row.value->intValue) + ".");
      }
    } else {
      rows.unreadable.emplace_back(key, std::move(row.description));
    }
  }
  return true;
}

SaveError PrefsDatabase::Commit(const StoreBatch& batch) {
  // Taking the write lock at the start makes a competing writer show up here, before a row is
  // written.
  if (!connection->Exec("BEGIN IMMEDIATE")) return ErrorOf(*connection);
  for (const auto& [key, value] : batch) {
    sqlite3_stmt* statement = upsert.get();
    sqlite3_reset(statement);
    // SQLITE_STATIC makes SQLite use the key's bytes without copying them; batch holds them in
    // place until the step is done.
    bool written = sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                                     SQLITE_STATIC) == SQLITE_OK &&
                   BindValue(statement, value) && sqlite3_step(statement) == SQLITE_DONE;
    if (!written) {
      // Taken before the rollback, which would replace the connection's last error.
      SaveError error = ErrorOf(*connection);
      sqlite3_reset(upsert.get());
      // SQLite may already have rolled back on its own (a full disk does that).
      if (!sqlite3_get_autocommit(connection->Handle())) connection->Exec("ROLLBACK");
      return error;
    }
  }
  sqlite3_reset(upsert.get());
  if (connection->Exec("COMMIT")) return {};
  SaveError error = ErrorOf(*connection);
  // A COMMIT that fails can leave the transaction open, and the next BEGIN would then fail.
  if (!sqlite3_get_autocommit(connection->Handle())) connection->Exec("ROLLBACK");
  return error;
}

SaveError PrefsDatabase::WriteNew(const std::filesystem::path& path, const StoreBatch& rows,
                                  Syncs syncs) {
  std::string message;
  int code = SQLITE_OK;
  int systemErrno = 0;
  std::unique_ptr<SqliteDatabase> connection =
      SqliteDatabase::Open(path, SqliteDatabase::Mode::Create, message, code, systemErrno);
  // A file being made can only fail for the disk's sake.
  if (!connection) return {message, SqliteFailure::Disk, TroubleOf(code, systemErrno)};
  // With Syncs::ByCaller SQLite does not flush the file to disk, so that is left to the caller.
  if (syncs == Syncs::ByCaller && !connection->Exec("PRAGMA synchronous=OFF")) {
    return ErrorOf(*connection);
  }
  if (!connection->Exec(kCreateTable)) return ErrorOf(*connection);
  SqliteDatabase::Statement upsert = connection->Prepare(kUpsert);
  if (!upsert) return ErrorOf(*connection);
  // Wrapping the connection lets the rows go through Commit, in one transaction.
  PrefsDatabase fresh(std::move(connection), std::move(upsert));
  SaveError error = fresh.Commit(rows);
  if (error) return error;
  // The mode is recorded in the file, so a later connection finds it in WAL already.
  if (syncs == Syncs::ByCaller && !fresh.connection->Exec("PRAGMA journal_mode=WAL")) {
    return ErrorOf(*fresh.connection);
  }
  return {};
}

// Moves the WAL's content into the main file and cuts the WAL to zero length. The result is
// ignored: if another connection is in the way, the commits stay in the WAL.
void PrefsDatabase::Checkpoint() {
  sqlite3_wal_checkpoint_v2(connection->Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                            nullptr);
}

SaveError PrefsDatabase::CopyTo(const std::filesystem::path& target, Syncs syncs) {
  std::string message;
  int code = SQLITE_OK;
  int systemErrno = 0;
  std::unique_ptr<SqliteDatabase> copy =
      SqliteDatabase::Open(target, SqliteDatabase::Mode::Create, message, code, systemErrno);
  if (!copy) return {message, SqliteFailure::Disk, TroubleOf(code, systemErrno)};
  if (syncs == Syncs::ByCaller && !copy->Exec("PRAGMA synchronous=OFF")) return ErrorOf(*copy);
  // The backup reads through the live connection, so commits still in the WAL are copied too. An
  // error in setting it up is left on the target's connection, hence ErrorOf(*copy).
  sqlite3_backup* backup =
      sqlite3_backup_init(copy->Handle(), "main", connection->Handle(), "main");
  if (!backup) return ErrorOf(*copy);
  // -1 copies all the pages in one step, so a result other than SQLITE_DONE is a failure. The
  // finish call has to run either way to free the backup.
  int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) {
    SqliteFailure failure = ClassifySqlite(rc);
    return {sqlite3_errstr(rc), failure == SqliteFailure::None ? SqliteFailure::Disk : failure,
            TroubleOf(rc, sqlite3_system_errno(copy->Handle()))};
  }
  // The copied header still says WAL; a backup must be one file that opens anywhere.
  if (!copy->Exec("PRAGMA journal_mode=DELETE")) return ErrorOf(*copy);
  std::string check = copy->IntegrityCheck();
  if (check == "ok") return {};
  // A check that ran and found faults leaves no SQLite error behind, so it is classed as damage
  // here.
  SqliteFailure failure = copy->LastFailure();
  if (failure == SqliteFailure::None) failure = SqliteFailure::Damage;
  return {"the copy failed its check: " + check, failure};
}

// Takes back what Prepare set, so that closing the connection does not merge the WAL into the main
// file.
void PrefsDatabase::Abandon() {
  connection->SetCheckpointOnClose(false);
}

}  // namespace platform
