// The save store: typed values in memory, written to one SQLite file by a writer thread.
// Only the frame thread calls it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/save/StoreOptions.h"
#include "platform/save/StoreValue.h"

namespace platform {

class StoreWriter;

class Store {
 public:
  // A store with no file behind it (tests, benchmarks). Save and Flush do nothing.
  static std::unique_ptr<Store> InMemory();
  // Opens the save at `path`, creating the file and its folders when absent. A damaged or
  // foreign file is moved aside (with its -wal and -shm) under a time-stamped ".corrupt" name,
  // never overwritten or deleted, and the newest good backup is restored; `notice` receives the
  // one line to show the player (empty when all was fine). Returns nullptr only when the folder
  // cannot be used at all, with the reason in `notice`.
  static std::unique_ptr<Store> Open(const std::filesystem::path& path, std::string& notice);
  static std::unique_ptr<Store> Open(const std::filesystem::path& path, std::string& notice,
                                     const StoreOptions& options);
  // $NOODLECART_SAVE, else $XDG_DATA_HOME/noodlecart/save.db, else
  // ~/.local/share/noodlecart/save.db.
  static std::filesystem::path DefaultPath();

  ~Store();  // Flush()es and stops the writer
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Reads see every write at once, saved or not. A key holding the other kind reads as the
  // default. They allocate nothing.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  // Adds to an integer key, saturating at INT32_MAX and INT32_MIN; returns the new value.
  int AddIntSaturating(std::string_view key, int amount);

  // Hands the keys changed since the last Save to the writer thread; never waits for the disk.
  // A kill at any moment leaves the file as of some completed Save.
  void Save();
  // Commits everything written, saved or not, waits for it, checkpoints the WAL and, at most
  // every few minutes (always when there is no backup yet), writes save.db.bak beside the file.
  void Flush();

  // Every key and value, sorted by key.
  std::vector<std::pair<std::string, StoreValue>> Entries() const;
  // Messages of failed commits (disk full, read-only), one per streak of failures; empty when
  // there were none since the last call.
  std::vector<std::string> TakeProblems();

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      return std::hash<std::string_view>{}(key);
    }
  };
  struct Slot {
    StoreValue value;
    bool changed;
  };
  using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

  Store();
  const StoreValue* Find(std::string_view key) const;
  void Write(std::string_view key, StoreValue value);

  Map values;
  // Slots changed since the last Save, in the order of their first change; nodes of an
  // unordered_map keep their address.
  std::vector<Map::value_type*> changedSlots;
  StoreBatch outgoing;
  std::unique_ptr<StoreWriter> writer;
};

}  // namespace platform
