#include "platform/save/Store.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/save/SaveFile.h"
#include "platform/save/StoreWriter.h"

namespace platform {

namespace {

// Enough buckets for every key the game uses, so the frame never pays for a rehash.
constexpr std::size_t kExpectedKeys = 256;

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

std::unique_ptr<Store> Store::Open(const std::filesystem::path& path, std::string& notice) {
  return Open(path, notice, StoreOptions{});
}

std::unique_ptr<Store> Store::Open(const std::filesystem::path& path, std::string& notice,
                                   const StoreOptions& options) {
  std::optional<OpenedSave> opened = SaveFile::Open(path, options, notice);
  if (!opened) return nullptr;
  std::unique_ptr<Store> store(new Store());
  for (auto& [key, value] : opened->rows) {
    store->values.insert_or_assign(std::move(key), Slot{value, false});
  }
  store->writer = std::make_unique<StoreWriter>(std::move(opened->database), path, options,
                                                opened->backupNeeded);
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

const StoreValue* Store::Find(std::string_view key) const {
  auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second.value;
}

int Store::GetInt(std::string_view key, int defaultValue) const {
  const StoreValue* value = Find(key);
  return value && value->kind == StoreValue::Kind::Int ? value->intValue : defaultValue;
}

float Store::GetFloat(std::string_view key, float defaultValue) const {
  const StoreValue* value = Find(key);
  return value && value->kind == StoreValue::Kind::Float ? value->floatValue : defaultValue;
}

bool Store::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

void Store::SetInt(std::string_view key, int value) {
  Write(key, StoreValue::Int(value));
}

void Store::SetFloat(std::string_view key, float value) {
  Write(key, StoreValue::Float(value));
}

int Store::AddIntSaturating(std::string_view key, int amount) {
  long long sum = static_cast<long long>(GetInt(key)) + amount;
  int result = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
  SetInt(key, result);
  return result;
}

void Store::Write(std::string_view key, StoreValue value) {
  auto found = values.find(key);
  if (found == values.end()) found = values.emplace(std::string(key), Slot{value, false}).first;
  found->second.value = value;
  if (!found->second.changed) {
    found->second.changed = true;
    changedSlots.push_back(&*found);
  }
}

void Store::Save() {
  for (Map::value_type* slot : changedSlots) {
    slot->second.changed = false;
    if (writer) outgoing.emplace_back(slot->first, slot->second.value);
  }
  changedSlots.clear();
  if (writer) writer->Submit(outgoing);
}

void Store::Flush() {
  Save();
  if (writer) writer->Flush();
}

std::vector<std::pair<std::string, StoreValue>> Store::Entries() const {
  std::vector<std::pair<std::string, StoreValue>> entries;
  entries.reserve(values.size());
  for (const auto& [key, slot] : values) entries.emplace_back(key, slot.value);
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return entries;
}

std::vector<std::string> Store::TakeProblems() {
  return writer ? writer->TakeProblems() : std::vector<std::string>{};
}

}  // namespace platform
