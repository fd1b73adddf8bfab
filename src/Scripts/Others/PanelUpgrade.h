// The tabs of the upgrade screen: one page shown at a time, its tab button not
// interactable. Every time the screen is shown it opens on the first page.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

class PanelUpgrade : public platform::Component {
 public:
  // In page order; at least as many buttons as pages.
  std::vector<platform::Button*> buttons;
  std::vector<platform::GameObject*> contents;

  void OnShow() override { ShowContent(0); }

  // Shows page `index` and hides the others; an index outside the pages hides
  // them all and leaves every tab interactable.
  void ShowContent(int index);
};
