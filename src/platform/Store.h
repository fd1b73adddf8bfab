// Placeholder in-memory store with the save store's interface; replaced by the
// SQLite-backed store.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One number of either kind: `kind` tells which field counts, and the setters leave the other at
// 0.
struct StoreValue {
  enum class Kind { Int, Float } kind;
  std::int32_t intValue;
  float floatValue;
};

class Store {
 public:
  // The constructor is private, out of std::make_unique's reach, hence the plain new.
  static std::unique_ptr<Store> InMemory() { return std::unique_ptr<Store>(new Store()); }
  // Ignores the path: each call gives a new, empty store, and `notice` comes back empty.
  static std::unique_ptr<Store> Open(const std::filesystem::path&, std::string& notice) {
    notice.clear();
    return InMemory();
  }
  static std::filesystem::path DefaultPath() { return "save.db"; }
  int GetInt(std::string_view key, int defaultValue = 0) const {
    // A key that holds a float reads as missing here, though HasKey still finds it.
    auto found = values.find(key);
    return found != values.end() && found->second.kind == StoreValue::Kind::Int
               ? found->second.intValue
               : defaultValue;
  }
  void SetInt(std::string_view key, int value) {
    values[std::string(key)] = {StoreValue::Kind::Int, value, 0.0f};
  }
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const {
    auto found = values.find(key);
    return found != values.end() && found->second.kind == StoreValue::Kind::Float
               ? found->second.floatValue
               : defaultValue;
  }
  void SetFloat(std::string_view key, float value) {
    values[std::string(key)] = {StoreValue::Kind::Float, 0, value};
  }
  bool HasKey(std::string_view key) const { return values.find(key) != values.end(); }
  void Save() {}
  int AddIntSaturating(std::string_view key, int amount) {
    // Summed in a wider type, since the int sum could overflow: 2147483647 + 1 is stored and
    // returned as 2147483647. A missing key counts as 0.
    long long sum = static_cast<long long>(GetInt(key)) + amount;
    int result = static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
    SetInt(key, result);
    return result;
  }
  void Flush() {}
  std::vector<std::pair<std::string, StoreValue>> Entries() const {
    return {values.begin(), values.end()};
  }
  std::vector<std::string> TakeProblems() { return {}; }

 private:
  Store() = default;
  // std::less<> lets find take a string_view without building a string; the map's order also makes
  // Entries come out sorted by key.
  std::map<std::string, StoreValue, std::less<>> values;
};

}  // namespace platform
