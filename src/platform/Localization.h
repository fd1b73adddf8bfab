// Placeholder localization with the text tables' interface; replaced by the
// loader of assets/text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Localization {
 public:
  const std::vector<std::string>& Locales() const { return locales; }
  int SelectedLocale() const { return selected; }
  void SelectLocale(int index) { selected = (index >= 0 && index < 2) ? index : 0; }
  // The entry's text in the selected locale.
  std::string Get(std::string_view table, std::string_view key) const {
    return GetIn(table, key, selected);
  }
  // The entry's text in the locale at `localeIndex`, whatever locale is selected;
  // a missing text falls back to the other locale, then to the entry key.
  std::string GetIn(std::string_view table, std::string_view key, int localeIndex) const {
    auto found = entries.find(std::pair(std::string(table), std::string(key)));
    if (found == entries.end()) return std::string(key);
    const std::vector<std::string>& texts = found->second;
    auto at = [&texts](int index) {
      return index >= 0 && index < static_cast<int>(texts.size()) ? texts[index] : std::string();
    };
    if (std::string text = at(localeIndex); !text.empty()) return text;
    if (std::string text = at(1 - localeIndex); !text.empty()) return text;
    return std::string(key);
  }
  // Sets one entry's texts, one per locale in the order of Locales().
  void SetEntry(std::string table, std::string key, std::vector<std::string> texts) {
    entries[{std::move(table), std::move(key)}] = std::move(texts);
  }

 private:
  std::vector<std::string> locales{"en", "id"};
  int selected = 0;
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> entries;
};

}  // namespace platform
