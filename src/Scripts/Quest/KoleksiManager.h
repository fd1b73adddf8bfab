// The collection album: one button per item, live once the item is collected.
// Each item's state is its own store key (1: collected). Quest rewards and the
// slot machine hand items over through UnlockItem; the main scene's builder
// hands the album out as QuestParts::koleksiManager (it sits on panelKoleksi,
// which is hidden while closed).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

class KoleksiManager : public platform::Component {
 public:
  std::vector<platform::Button*> itemButtons;
  // The store key of each item, in the order of itemButtons; at least as long.
  std::vector<std::string> itemNames;

  void OnCreate() override;

  // Records the item (listed in the album or not) and lights the first button
  // whose key it is. The caller saves, once it has also written what paid for it.
  void UnlockItem(const std::string& itemName);
};
