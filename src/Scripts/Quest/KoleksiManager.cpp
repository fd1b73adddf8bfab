#include "Scripts/Quest/KoleksiManager.h"

#include "platform/core/Engine.h"

void KoleksiManager::OnCreate() {
  const platform::Store& store = GetEngine().GetStore();
  for (std::size_t i = 0; i < itemButtons.size(); ++i) {
    itemButtons[i]->interactable = store.GetInt(itemNames[i], 0) == 1;
  }
}

void KoleksiManager::UnlockItem(const std::string& itemName) {
  platform::Store& store = GetEngine().GetStore();
  // The caller saves, with what the item was paid by (a claimed quest, a spin).
  store.SetInt(itemName, 1);
  for (std::size_t i = 0; i < itemNames.size(); ++i) {
    if (itemNames[i] != itemName) continue;
    if (i < itemButtons.size()) itemButtons[i]->interactable = true;
    return;
  }
}
