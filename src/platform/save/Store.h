// The save store: typed values in memory, written to one SQLite file by a writer thread.
// Only the frame thread calls it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/save/SaveNotice.h"
#include "platform/save/StoreOptions.h"
#include "platform/save/StoreValue.h"

namespace platform {

class SaveLock;
class StoreWriter;

// A key known by its place in the caller's fixed list of keys (the game's declared save
// keys) as well as by name. The store keeps the key's slot at that place once it is first
// used, so later reads and writes through it do not hash the name. One list per store: the
// same index must always come with the same name.
struct StoreKeyRef {
  std::uint16_t index;
  std::string_view name;
};

class Store {
 public:
  // A store with no file behind it (tests, benchmarks). Save and Flush do nothing.
  static std::unique_ptr<Store> InMemory();
  // The same, holding `loaded` as if read from a save: reads convert and report as they would.
  static std::unique_ptr<Store> InMemory(const StoreBatch& loaded);
  // Opens the save at `path` (the file its symbolic links name), creating the file and its
  // folders when absent, and locks it against a second running copy by any name. A damaged file is
  // moved aside (with its -wal and -shm) under a time-stamped ".corrupt" name, never overwritten or
  // deleted, and the newest good backup is restored; so is a missing save. A file of another shape
  // is moved into the game's shape and kept under a ".foreign" name. A disk that takes no writes is
  // not damage: the store opens from what could be read and keeps trying at each Save. `notice`
  // receives the one line for the log (empty when all was fine); Notices() holds what the screen
  // shows. Returns nullptr when another copy holds the save, the folder cannot be used, or the save
  // cannot be read at all, with the reason in `notice`; nothing on disk was changed then.
  static std::unique_ptr<Store> Open(const std::filesystem::path& path, std::string& notice);
  static std::unique_ptr<Store> Open(const std::filesystem::path& path, std::string& notice,
                                     const StoreOptions& options);
  // $NOODLECART_SAVE, else $XDG_DATA_HOME/noodlecart/save.db, else
  // ~/.local/share/noodlecart/save.db.
  static std::filesystem::path DefaultPath();

  ~Store();  // Flush()es and stops the writer
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Reads see every write at once, saved or not. A key written in this run as the other kind
  // reads as the default. A value read from the file as the other kind is converted when it
  // survives that (3 reads as 3.0, 424242.0 as 424242); otherwise, and for text a foreign file
  // held, the read gives the default and the first such read of a key reports the stored value
  // and the one used through TakeProblems(). They allocate nothing but that report.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  bool HasKey(std::string_view key) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  // Adds to an integer key, saturating at INT32_MAX and INT32_MIN; returns the new value.
  int AddIntSaturating(std::string_view key, int amount);
  // The same through a key's fixed place: no hashing once the key has been used.
  int GetInt(StoreKeyRef key, int defaultValue) const;
  float GetFloat(StoreKeyRef key, float defaultValue) const;
  bool HasKey(StoreKeyRef key) const;
  void SetInt(StoreKeyRef key, int value);
  void SetFloat(StoreKeyRef key, float value);
  int AddIntSaturating(StoreKeyRef key, int amount);
  // Counts every write of this run, so a component that shows or checks stored
  // values reads them again only after one.
  std::uint64_t Writes() const { return writes; }

  // Hands the keys changed since the last Save to the writer thread; never waits for the disk.
  // A kill at any moment leaves the file as of some completed Save.
  void Save();
  // Commits everything written, saved or not, waits for it, checkpoints the WAL and, at most
  // every few minutes (always when there is no backup yet), writes save.db.bak beside the file.
  void Flush();

  // Every key and value, sorted by key.
  std::vector<std::pair<std::string, StoreValue>> Entries() const;
  // Messages of failed commits (disk full, read-only), one per streak of failures, of a file
  // found damaged during play, and of stored values the game could not use; empty when there
  // were none since the last call.
  std::vector<std::string> TakeProblems();
  // Told as a failed commit is (a line through TakeProblems, the notice that progress is not
  // being saved): a copy of the save that the platform keeps elsewhere (the browser's
  // storage) could not be written. `reason` says why; `full` when its space ran out.
  void ReportNotSaving(const std::string& reason, bool full);

  // What the player is to be shown about the save (a backup restored, a fresh start after
  // damage, progress not being saved), oldest first, until dismissed. Open fills it, and so
  // does the writer during play (it arrives with TakeProblems).
  const std::vector<SaveNotice>& Notices() const { return notices; }
  // The player tapped the oldest notice away.
  void DismissNotice();
  // Another part of the game's saving (the browser's copy) has something to show.
  void Notify(SaveNotice notice);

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
    // Read from the file and not written since: only such a value may be converted.
    bool loaded;
    // False for the slot of a key looked up by its place but never stored.
    bool present = true;
  };
  using Map = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

  Store();
  const Slot* Find(std::string_view key) const;
  // The slot at `key`'s place, made (not present) on its first use.
  Map::value_type& Placed(StoreKeyRef key) const;
  int ReadInt(const Map::value_type* entry, std::string_view key, int defaultValue) const;
  float ReadFloat(const Map::value_type* entry, std::string_view key, float defaultValue) const;
  bool Holds(const Map::value_type* entry, std::string_view key) const;
  void Write(std::string_view key, StoreValue value);
  void WriteSlot(Map::value_type& entry, StoreValue value);
  // The default for a read that found no usable value, reporting a stored one once.
  template <typename T>
  T Unusable(std::string_view key, std::string stored, T defaultValue) const;

  // Slots of keys used by place are made by reads too, so the map is mutable; a slot
  // that is not present is skipped wherever keys are listed.
  mutable Map values;
  mutable std::vector<Map::value_type*> placed;
  std::uint64_t writes = 0;
  // Rows of a foreign file that hold no number (text, blobs), with how they looked.
  std::map<std::string, std::string, std::less<>> unreadable;
  // Reads that found a value they could not use; a read is const, a report is not.
  mutable std::vector<std::string> readProblems;
  mutable std::set<std::string, std::less<>> reported;
  // Slots changed since the last Save, in the order of their first change; nodes of an
  // unordered_map keep their address.
  std::vector<Map::value_type*> changedSlots;
  StoreBatch outgoing;
  std::vector<SaveNotice> notices;
  // Declared before the writer, so the lock is let go only after the last commit.
  std::unique_ptr<SaveLock> lock;
  std::unique_ptr<StoreWriter> writer;
};

}  // namespace platform
