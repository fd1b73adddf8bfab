// The save's one table on an open connection: schema, loading, committing a batch, checkpoints
// and standalone copies.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/save/SqliteDatabase.h"
#include "platform/save/StoreValue.h"

namespace platform {

class PrefsDatabase {
 public:
  // Takes a connection to a file that passed the check (or is new). Creates the table when it
  // is missing and switches to WAL with synchronous=NORMAL. Returns nullptr with the reason in
  // `error` when the file cannot be set up.
  static std::unique_ptr<PrefsDatabase> Prepare(std::unique_ptr<SqliteDatabase> connection,
                                                std::uint32_t maxPageCount, std::string& error);

  // Every stored row; false when reading fails part way (a damaged file).
  static bool Load(SqliteDatabase& connection, StoreBatch& rows);

  // Writes the batch in one transaction; later entries for a key win. Returns SQLite's message
  // when the commit failed, in which case nothing of the batch is on disk.
  std::string Commit(const StoreBatch& batch);
  // Moves the WAL into the main file and empties it.
  void Checkpoint();
  // Writes a consistent copy of the database to `target` as a file that stands alone
  // (rollback journal, no WAL) and has passed quick_check; empty on success, else the reason.
  std::string CopyTo(const std::filesystem::path& target);

 private:
  PrefsDatabase(std::unique_ptr<SqliteDatabase> connection, SqliteDatabase::Statement upsert);

  std::unique_ptr<SqliteDatabase> connection;
  SqliteDatabase::Statement upsert;
};

}  // namespace platform
