#include "Scripts/Quest/KoleksiManager.h"

#include <optional>

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"

// The scene data names only album items of the save schema (its reader checks),
// so an unknown name is collected nowhere.
void KoleksiManager::OnCreate() {
  const platform::Store& store = GetEngine().GetStore();
  for (std::size_t i = 0; i < itemButtons.size(); ++i) {
    std::optional<keys::IntKey> kunci = keys::KoleksiNamed(itemNames[i]);
    itemButtons[i]->interactable = kunci && kunci->Get(store) == 1;
  }
}

void KoleksiManager::UnlockItem(const std::string& itemName) {
  std::optional<keys::IntKey> kunci = keys::KoleksiNamed(itemName);
  if (!kunci) return;
  platform::Store& store = GetEngine().GetStore();
  // The caller saves, with what the item was paid by (a claimed quest, a spin).
  kunci->Set(store, 1);
  for (std::size_t i = 0; i < itemNames.size(); ++i) {
    if (itemNames[i] != itemName) continue;
    if (i < itemButtons.size()) itemButtons[i]->interactable = true;
    return;
  }
}
