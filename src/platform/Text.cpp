/*
 * Fills the text from the "UI" table; without an entry it stays as set.
 */
#include "platform/Text.h"

#include "platform/Engine.h"

namespace platform {

void Text::ShowEntry() {
  if (!entry.empty()) text = GetEngine().GetLocalization().Get("UI", entry);
}

}  // namespace platform
