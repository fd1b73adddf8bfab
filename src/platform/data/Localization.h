// Named string tables with one text per locale: the words the game puts on
// screen, in English and Indonesian. A table is one file "<table>.json" of
// entries { "ribu": { "en": " thousand", "id": " ribu" } }.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DataError.h"

namespace platform {

class Localization {
 public:
  static constexpr std::size_t kLocaleCount = 2;

  // Reads every "*.json" of textDir as a table named after the file, replacing
  // the tables held before. Throws DataError (the file named as
  // "<folder>/<table>.json") for a table that is not an object of entries, an
  // entry that is not an object of locale texts, an unknown locale, or an entry
  // without a text in every locale; the tables held before then stay as they were.
  void Load(const std::filesystem::path& textDir);

  // The locale codes by index: "en" (0), "id" (1).
  const std::vector<std::string>& Locales() const { return locales; }
  int SelectedLocale() const { return selected; }
  // An index outside the list selects locale 0.
  void SelectLocale(int index);

  // The entry's text in the selected locale; an entry or table that does not
  // exist gives the entry key itself.
  std::string Get(std::string_view table, std::string_view key) const;

  // The entry's text in exactly this locale, without any fallback.
  std::optional<std::string_view> Find(std::string_view table, std::string_view key,
                                       int locale) const;
  // Names of the loaded tables and the entry keys of one, in sorted order.
  std::vector<std::string> TableNames() const;
  std::vector<std::string> Keys(std::string_view table) const;

 private:
  using Texts = std::array<std::optional<std::string>, kLocaleCount>;
  using Table = std::map<std::string, Texts, std::less<>>;

  const Texts* FindEntry(std::string_view table, std::string_view key) const;

  std::vector<std::string> locales{"en", "id"};
  std::map<std::string, Table, std::less<>> tables;
  int selected = 0;
};

}  // namespace platform
