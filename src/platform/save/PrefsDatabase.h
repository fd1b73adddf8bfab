// The save's one table on an open connection: schema, loading, committing a batch, checkpoints
// and standalone copies.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/save/SqliteDatabase.h"
#include "platform/save/StoreValue.h"

namespace platform {

// A failed step: SQLite's message and what kind of failure it was.
struct SaveError {
  std::string message;
  SqliteFailure failure = SqliteFailure::None;
  // For a disk failure: whether the disk is full, read-only or failing.
  DiskTrouble trouble = DiskTrouble::Failing;

  explicit operator bool() const { return failure != SqliteFailure::None; }
};

// What a prefs table holds: the numbers, and the rows the game cannot read as one (text,
// blobs), described for the player's log.
struct LoadedRows {
  StoreBatch values;
  std::vector<std::pair<std::string, std::string>> unreadable;
  // Integers beyond 32 bits, kept at the nearest 32-bit value, with the player's line.
  std::vector<std::string> narrowed;
};

class PrefsDatabase {
 public:
  static constexpr const char* kCreateTable =
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT";

  // Takes a connection to a file that passed the check (or is new). Creates the table when it
  // is missing and switches to WAL with synchronous=NORMAL. Returns nullptr with the reason in
  // `error` when the file cannot be set up; a read-only connection counts as a disk failure.
  static std::unique_ptr<PrefsDatabase> Prepare(std::unique_ptr<SqliteDatabase> connection,
                                                std::uint32_t maxPageCount, SaveError& error);

  // True when prefs has exactly the game's shape (two columns, the key its primary key, STRICT)
  // and the file holds nothing else: no trigger, view, index or other table, any of which
  // would run or answer in the game's place.
  static bool HasOwnShape(SqliteDatabase& connection);
  // Every stored row, the last row of a key winning; false when reading fails part way (with
  // the reason in `error`) or the table has no key and value columns.
  static bool Load(SqliteDatabase& connection, LoadedRows& rows, SaveError& error);

  // Who makes a written file durable: SQLite, at each of its commits, or the caller, who
  // syncs the finished file once before renaming it into place. A file nobody sees half
  // made needs none of the journal's own syncs.
  enum class Syncs { BySqlite, ByCaller };

  // Writes a new standalone file (rollback journal) holding the table and `rows`; the caller
  // renames it into place, so a save is never seen half made. Synced by the caller, it is
  // left in WAL mode, the save's own, so that opening it as the save writes nothing more.
  static SaveError WriteNew(const std::filesystem::path& path, const StoreBatch& rows,
                            Syncs syncs = Syncs::BySqlite);

  // Writes the batch in one transaction; later entries for a key win. On failure nothing of
  // the batch is on disk.
  SaveError Commit(const StoreBatch& batch);
  // Moves the WAL into the main file and empties it.
  void Checkpoint();
  // Writes a consistent copy of the database to `target` as a file that stands alone
  // (rollback journal, no WAL) and has passed integrity_check. A copy that fails the check
  // comes back as damage: the pages it copied are bad.
  SaveError CopyTo(const std::filesystem::path& target, Syncs syncs = Syncs::BySqlite);
  // Closes without the checkpoint that would write into a file found damaged.
  void Abandon();

 private:
  PrefsDatabase(std::unique_ptr<SqliteDatabase> connection, SqliteDatabase::Statement upsert);

  std::unique_ptr<SqliteDatabase> connection;
  SqliteDatabase::Statement upsert;
};

}  // namespace platform
