/*
 * Looks the word up again only when the entry or the selected locale differs from the last lookup.
 */
#include "platform/ui/Text.h"

#include "platform/core/Engine.h"

namespace platform {

void Text::ShowEntry() {
  // Without an entry, the text set by other code stays.
  if (entry.empty()) return;
  const Localization& localization = GetEngine().GetLocalization();
  if (entry == shownEntry && localization.SelectedLocale() == shownLocale) return;
  text = localization.Get("UI", entry);
  shownEntry = entry;
  shownLocale = localization.SelectedLocale();
}

}  // namespace platform
