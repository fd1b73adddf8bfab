/*
 * Keeps the save's values in a hash map, so reads and writes touch memory only, and passes changes
 * on to a writer in batches. Opening resolves links, takes the lock, loads the rows and starts the
 * writer, in that order. A write marks its slot and lists it once; saving copies the listed values
 * out and clears the marks. Access by name and access by fixed place end in the same slots and
 * share the same read and write helpers. Problems and notices gather in the store until the caller
 * collects them.
 */
#include "platform/save/Store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/save/SaveFile.h"
#include "platform/save/SaveLock.h"
#include "platform/save/StoreWriter.h"

namespace platform {

namespace {

// Enough buckets for every key the game uses, so the frame never pays for a rehash.
constexpr std::size_t kExpectedKeys = 256;

// An unset variable and an empty one give the same result, so callers test only for empty.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : ".";
}

// An integer of the file read as a float, when the float holds it exactly (3 -> 3.0).
std::optional<float> AsFloat(std::int32_t value) {
  auto converted = static_cast<float>(value);
  // Compared as doubles, which hold both types exactly; comparing as floats would round the
  // integer too and hide the loss. 16777217 becomes 16777216.0f, differs, and is refused.
  if (static_cast<double>(converted) != static_cast<double>(value)) return std::nullopt;
  return converted;
}

// A float of the file read as an integer, when it is a whole number in range (424242.0).
std::optional<std::int32_t> AsInt(float value) {
  if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
  // The upper bound is exclusive because 2147483647 has no exact float: the nearest is
  // 2147483648.0f, and casting that to an int32 would be undefined. The first test has already
  // turned away NaN and the infinities.
  if (value < -2147483648.0f || value >= 2147483648.0f) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string Shown(const StoreValue& value) {
  if (value.kind == StoreValue::Kind::Int) return "integer " + std::to_string(value.intValue);
  char text[32];
  // Nine significant digits are enough to tell any two floats apart, so the report shows the
  // stored value unambiguously.
  std::snprintf(text, sizeof text, "float %.9g", static_cast<double>(value.floatValue));
  return text;
}

std::string Shown(int value) {
  return "integer " + std::to_string(value);
}

std::string Shown(float value) {
  return Shown(StoreValue::Float(value));
}

}  // namespace

Store::Store() {
  values.reserve(kExpectedKeys);
  changedSlots.reserve(kExpectedKeys);
}

Store::~Store() {
  Flush();
}

std::unique_ptr<Store> Store::InMemory() {
  return std::unique_ptr<Store>(new Store());
}

std::unique_ptr<Store> Store::InMemory(const StoreBatch& loaded) {
  std::unique_ptr<Store> store(new Store());
  for (const auto& [key, value] : loaded)
    store->values.insert_or_assign(key, Slot{value, false, true});
  return store;
}

std::unique_ptr<Store> Store::Open(const std::filesystem::path& path, std::string& notice) {
  return Open(path, notice, StoreOptions{});
}

std::unique_ptr<Store> Store::Open(const std::filesystem::path& given, std::string& notice,
                                   const StoreOptions& options) {
  notice.clear();
  // Every rename goes beside the file a link names, so the link keeps naming the save.
  const std::filesystem::path path = SaveLock::FollowLinks(given);
  std::error_code ignored;
  if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), ignored);
  // Starts as Unavailable so that a folder at `path`, for which no lock is tried, is not mistaken
  // for a save held elsewhere. Only HeldElsewhere stops the opening; otherwise a null lock is
  // carried on to the store and its writer.
  SaveLock::Result locked = SaveLock::Result::Unavailable;
  std::string lockError;
  // A folder in the save's place is reported by SaveFile; it gets no lock file beside it.
  std::unique_ptr<SaveLock> lock = std::filesystem::is_directory(path, ignored)
                                       ? nullptr
                                       : SaveLock::Take(path, locked, lockError);
  if (!lock && locked == SaveLock::Result::HeldElsewhere) {
    notice = "The save " + given.string() +
             " is in use by another running copy of the game; close that one first.";
    return nullptr;
  }
  std::optional<OpenedSave> opened = SaveFile::Open(path, options, notice);
  if (!opened) return nullptr;
  // The file in place may be new: restored, migrated or made.
  if (lock) lock->HoldFile(path);
  std::unique_ptr<Store> store(new Store());
  store->lock = std::move(lock);
  // The rows, their problem lines and the notices must be taken out of `opened` before the writer
  // is given the rest of it by move. Slots start as loaded and unchanged, so reads may convert
  // them and Save does not write them back.
  for (const auto& [key, value] : opened->rows.values) {
    store->values.insert_or_assign(key, Slot{value, false, true});
  }
  for (std::string& line : opened->rows.narrowed) store->readProblems.push_back(std::move(line));
  for (auto& [key, shown] : opened->rows.unreadable) {
    store->unreadable.insert_or_assign(std::move(key), std::move(shown));
  }
  store->notices = std::move(opened->notices);
  store->writer =
      std::make_unique<StoreWriter>(std::move(*opened), path, options, store->lock.get());
  return store;
}

std::filesystem::path Store::DefaultPath() {
  std::string chosen = Environment("NOODLECART_SAVE");
  if (!chosen.empty()) return chosen;
  // XDG says a relative XDG_DATA_HOME is to be ignored.
  std::filesystem::path data = Environment("XDG_DATA_HOME");
  if (data.empty() || data.is_relative()) data = HomeFolder() / ".local" / "share";
  return data / "noodlecart" / "save.db";
}

const Store::Slot* Store::Find(std::string_view key) const {
  auto found = values.find(key);
  return found == values.end() || !found->second.present ? nullptr : &found->second;
}

// Returns the slot remembered at the index, or looks the name up once and remembers it. With an
// empty list, index 5 grows it to six entries, five of them null. The pointers survive a rehash,
// because an unordered_map moves no nodes, and they rely on nothing being erased from `values`.
Store::Map::value_type& Store::Placed(StoreKeyRef key) const {
  if (key.index < placed.size() && placed[key.index]) return *placed[key.index];
  auto found = values.find(key.name);
  if (found == values.end()) {
    // The zero is a placeholder: while `present` is false, reads give the caller's default and
    // Entries skips the slot.
    found =
        values.emplace(std::string(key.name), Slot{StoreValue::Int(0), false, false, false}).first;
  }
  if (key.index >= placed.size()) placed.resize(key.index + 1, nullptr);
  placed[key.index] = &*found;
  return *found;
}

template <typename T>
T Store::Unusable(std::string_view key, std::string stored, T defaultValue) const {
  if (reported.find(key) != reported.end()) return defaultValue;
  // The key stays in this set after TakeProblems empties the messages, so one key is reported once
  // in the store's life, whichever kind is asked for.
  reported.emplace(key);
  readProblems.push_back("The save's \"" + std::string(key) + "\" holds " + stored +
                         ", which the game cannot use; using " + Shown(defaultValue) + ".");
  return defaultValue;
}

// A loaded 424242.0 reads as 424242, and a loaded 2.5 gives the default with a report. The same
// 2.5 written in this run gives the default silently, since that is the caller mixing kinds and
// not a fact about the file. Rows without a number are consulted only when no slot is present.
int Store::ReadInt(const Map::value_type* entry, std::string_view key, int defaultValue) const {
  const Slot* slot = entry && entry->second.present ? &entry->second : nullptr;
  if (slot && slot->value.kind == StoreValue::Kind::Int) return slot->value.intValue;
  if (slot && !slot->loaded) return defaultValue;
  if (slot) {
    std::optional<std::int32_t> converted = AsInt(slot->value.floatValue);
    return converted ? *converted : Unusable(key, Shown(slot->value), defaultValue);
  }
  if (unreadable.empty()) return defaultValue;
  auto odd = unreadable.find(key);
  return odd == unreadable.end() ? defaultValue : Unusable(key, odd->second, defaultValue);
}

float Store::ReadFloat(const Map::value_type* entry, std::string_view key,
                       float defaultValue) const {
  const Slot* slot = entry && entry->second.present ? &entry->second : nullptr;
  if (slot && slot->value.kind == StoreValue::Kind::Float) return slot->value.floatValue;
  if (slot && !slot->loaded) return defaultValue;
  if (slot) {
    // A loaded 3 reads as 3.0, while 16777217 would lose its last digit and so gives the default
    // with a report.
    std::optional<float> converted = AsFloat(slot->value.intValue);
    return converted ? *converted : Unusable(key, Shown(slot->value), defaultValue);
  }
  if (unreadable.empty()) return defaultValue;
  auto odd = unreadable.find(key);
  return odd == unreadable.end() ? defaultValue : Unusable(key, odd->second, defaultValue);
}

bool Store::Holds(const Map::value_type* entry, std::string_view key) const {
  if (entry && entry->second.present) return true;
  // A row that holds no number still counts as held, although reading it gives the default.
  return !unreadable.empty() && unreadable.find(key) != unreadable.end();
}

int Store::GetInt(std::string_view key, int defaultValue) const {
  auto found = values.find(key);
  return ReadInt(found == values.end() ? nullptr : &*found, key, defaultValue);
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
  auto found = values.find(key);
  return ReadFloat(found == values.end() ? nullptr : &*found, key, defaultValue);
}

bool Store::HasKey(std::string_view key) const {
  auto found = values.find(key);
  return Holds(found == values.end() ? nullptr : &*found, key);
}

int Store::GetInt(StoreKeyRef key, int defaultValue) const {
  return ReadInt(&Placed(key), key.name, defaultValue);
}

float Store::GetFloat(StoreKeyRef key, float defaultValue) const {
  return ReadFloat(&Placed(key), key.name, defaultValue);
}

bool Store::HasKey(StoreKeyRef key) const {
  return Holds(&Placed(key), key.name);
}

void Store::SetInt(std::string_view key, int value) {
  Write(key, StoreValue::Int(value));
}

void Store::SetFloat(std::string_view key, float value) {
  Write(key, StoreValue::Float(value));
}

void Store::SetInt(StoreKeyRef key, int value) {
  WriteSlot(Placed(key), StoreValue::Int(value));
}

void Store::SetFloat(StoreKeyRef key, float value) {
  WriteSlot(Placed(key), StoreValue::Float(value));
}

namespace {

int SaturatedSum(int value, int amount) {
  // The sum is formed in 64 bits, where two ints cannot overflow, and then clamped: 2147483647 + 1
  // stays 2147483647.
  long long sum = static_cast<long long>(value) + amount;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

int Store::AddIntSaturating(std::string_view key, int amount) {
  // A missing or unusable value counts as 0, so adding 3 to a loaded 2.5 stores the integer 3.
  int result = SaturatedSum(GetInt(key), amount);
  SetInt(key, result);
  return result;
}

int Store::AddIntSaturating(StoreKeyRef key, int amount) {
  int result = SaturatedSum(GetInt(key, 0), amount);
  SetInt(key, result);
  return result;
}

void Store::Write(std::string_view key, StoreValue value) {
  auto found = values.find(key);
  if (found == values.end()) {
    // Made as not present, so that WriteSlot sees a first store and drops any unreadable row of
    // the same key.
    found = values.emplace(std::string(key), Slot{value, false, false, false}).first;
  }
  WriteSlot(*found, value);
}

void Store::WriteSlot(Map::value_type& entry, StoreValue value) {
  // Counts a write even when the value stays the same.
  ++writes;
  if (!entry.second.present) {
    entry.second.present = true;
    if (!unreadable.empty()) {
      auto odd = unreadable.find(entry.first);
      if (odd != unreadable.end()) unreadable.erase(odd);
    }
  }
  entry.second.value = value;
  // From here on the value is the game's own, so a read as the other kind no longer converts it.
  entry.second.loaded = false;
  // The flag keeps a slot from being listed twice: a key set five times between two Saves goes out
  // once, with its last value.
  if (!entry.second.changed) {
    entry.second.changed = true;
    changedSlots.push_back(&entry);
  }
}

// Values are copied at this moment, so later writes belong to the next Save. Without a writer the
// marks and the list are still cleared, which keeps the list from growing in a store with no file.
// Submit is called even when no key has changed.
void Store::Save() {
  for (Map::value_type* slot : changedSlots) {
    slot->second.changed = false;
    if (writer) outgoing.emplace_back(slot->first, slot->second.value);
  }
  changedSlots.clear();
  if (writer) writer->Submit(outgoing);
}

void Store::Flush() {
  // Changes not yet saved must reach the writer first, or its flush would miss them.
  Save();
  if (writer) writer->Flush();
}

std::vector<std::pair<std::string, StoreValue>> Store::Entries() const {
  std::vector<std::pair<std::string, StoreValue>> entries;
  entries.reserve(values.size());
  for (const auto& [key, slot] : values) {
    // Skips slots that only a read by place has made. Rows without a number are not in this map,
    // so they are not listed either.
    if (slot.present) entries.emplace_back(key, slot.value);
  }
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

std::vector<std::string> Store::TakeProblems() {
  std::vector<std::string> taken = std::exchange(readProblems, {});
  if (writer) {
    // The writer is given `notices` to add to, so what it has to show appears there only once this
    // has been called.
    for (std::string& problem : writer->TakeProblems(notices)) taken.push_back(std::move(problem));
  }
  return taken;
}

void Store::DismissNotice() {
  if (!notices.empty()) notices.erase(notices.begin());
}

void Store::Notify(SaveNotice notice) {
  notices.push_back(std::move(notice));
}

void Store::ReportNotSaving(const std::string& reason, bool full) {
  // Shares the list of read problems, so the line comes out with the next TakeProblems, ahead of
  // the writer's own.
  readProblems.push_back("Progress is not being saved: " + reason +
                         "; play goes on and each save tries again.");
  Notify({full ? SaveNotice::Kind::NotSavingDiskFull : SaveNotice::Kind::NotSavingDiskFailing, {}});
}

}  // namespace platform
