#include "platform/save/PrefsDatabase.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>

namespace platform {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

std::int32_t SaturateToInt32(sqlite3_int64 value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

bool BindValue(sqlite3_stmt* statement, const StoreValue& value) {
  int rc = value.kind == StoreValue::Kind::Int
               ? sqlite3_bind_int(statement, 2, value.intValue)
               : sqlite3_bind_double(statement, 2, static_cast<double>(value.floatValue));
  return rc == SQLITE_OK;
}

}  // namespace

PrefsDatabase::PrefsDatabase(std::unique_ptr<SqliteDatabase> connection,
                             SqliteDatabase::Statement upsert)
    : connection(std::move(connection)), upsert(std::move(upsert)) {}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Prepare(std::unique_ptr<SqliteDatabase> connection,
                                                      std::uint32_t maxPageCount,
                                                      std::string& error) {
  // WAL keeps every commit atomic and lets a commit skip fsync; NORMAL is durable across a
  // crash of the game, which is what a save needs.
  bool ready = connection->Exec("PRAGMA journal_mode=WAL") &&
               connection->Exec("PRAGMA synchronous=NORMAL") && connection->Exec(kCreateTable);
  if (ready && maxPageCount > 0) {
    char pragma[64];
    std::snprintf(pragma, sizeof pragma, "PRAGMA max_page_count=%u", maxPageCount);
    ready = connection->Exec(pragma);
  }
  SqliteDatabase::Statement upsert =
      ready ? connection->Prepare(kUpsert) : SqliteDatabase::Statement(nullptr, sqlite3_finalize);
  if (!upsert) {
    error = connection->LastError();
    return nullptr;
  }
  connection->SetCheckpointOnClose(true);
  return std::unique_ptr<PrefsDatabase>(
      new PrefsDatabase(std::move(connection), std::move(upsert)));
}

bool PrefsDatabase::Load(SqliteDatabase& connection, StoreBatch& rows) {
  SqliteDatabase::Statement select = connection.Prepare("SELECT key, value FROM prefs");
  if (!select) return false;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(select.get(), 0);
    if (!key) continue;
    std::string name(reinterpret_cast<const char*>(key),
                     static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
    // Rows of another type were not written by the game; reading them as a default is what a
    // missing key does too.
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER:
        rows.emplace_back(std::move(name),
                          StoreValue::Int(SaturateToInt32(sqlite3_column_int64(select.get(), 1))));
        break;
      case SQLITE_FLOAT:
        rows.emplace_back(
            std::move(name),
            StoreValue::Float(static_cast<float>(sqlite3_column_double(select.get(), 1))));
        break;
      default:
        break;
    }
  }
  return rc == SQLITE_DONE;
}

std::string PrefsDatabase::Commit(const StoreBatch& batch) {
  if (!connection->Exec("BEGIN IMMEDIATE")) return connection->LastError();
  for (const auto& [key, value] : batch) {
    sqlite3_stmt* statement = upsert.get();
    sqlite3_reset(statement);
    bool written = sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                                     SQLITE_STATIC) == SQLITE_OK &&
                   BindValue(statement, value) && sqlite3_step(statement) == SQLITE_DONE;
    if (!written) {
      std::string error = connection->LastError();
      sqlite3_reset(upsert.get());
      // SQLite may already have rolled back on its own (a full disk does that).
      if (!sqlite3_get_autocommit(connection->Handle())) connection->Exec("ROLLBACK");
      return error;
    }
  }
  sqlite3_reset(upsert.get());
  if (connection->Exec("COMMIT")) return {};
  std::string error = connection->LastError();
  if (!sqlite3_get_autocommit(connection->Handle())) connection->Exec("ROLLBACK");
  return error;
}

void PrefsDatabase::Checkpoint() {
  sqlite3_wal_checkpoint_v2(connection->Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                            nullptr);
}

std::string PrefsDatabase::CopyTo(const std::filesystem::path& target) {
  std::string error;
  std::unique_ptr<SqliteDatabase> copy = SqliteDatabase::Open(target, true, error);
  if (!copy) return error;
  sqlite3_backup* backup =
      sqlite3_backup_init(copy->Handle(), "main", connection->Handle(), "main");
  if (!backup) return copy->LastError();
  int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) return sqlite3_errstr(rc);
  // The copied header still says WAL; a backup must be one file that opens anywhere.
  if (!copy->Exec("PRAGMA journal_mode=DELETE")) return copy->LastError();
  std::string check = copy->QuickCheck();
  if (check != "ok") return "the copy failed its check: " + check;
  return {};
}

}  // namespace platform
