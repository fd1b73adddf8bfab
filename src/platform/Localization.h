// Placeholder localization with the text tables' interface; replaced by the
// loader of assets/text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Localization {
 public:
  const std::vector<std::string>& Locales() const { return locales; }
  int SelectedLocale() const { return selected; }
  void SelectLocale(int index) { selected = (index >= 0 && index < 2) ? index : 0; }
  std::string Get(std::string_view, std::string_view key) const { return std::string(key); }

 private:
  std::vector<std::string> locales{"en", "id"};
  int selected = 0;
};

}  // namespace platform
