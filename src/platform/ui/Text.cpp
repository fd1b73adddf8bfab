/*
 * Fills a label's `text` from its `UI` entry, skipping the lookup while entry and locale are
 * unchanged.
 */
#include "platform/ui/Text.h"

#include <utility>

#include "platform/core/Engine.h"

namespace platform {

void Text::SetEntry(std::string value) {
  entry = std::move(value);
  // A label not yet created or not active gets its word later, from OnShow.
  if (Created() && Object().ActiveInHierarchy()) ShowEntry();
}

void Text::ShowEntry() {
  // Clearing the entry leaves the last `text` standing.
  if (entry.empty()) return;
  const Localization& localization = GetEngine().GetLocalization();
  if (entry == shownEntry && localization.SelectedLocale() == shownLocale) return;
  text = localization.Get("UI", entry);
  shownEntry = entry;
  shownLocale = localization.SelectedLocale();
}

}  // namespace platform
