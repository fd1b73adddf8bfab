/*
 * Sets each page's visibility and its tab's interactability to opposite values in one pass.
 */
#include "Scripts/Others/PanelUpgrade.h"

void PanelUpgrade::ShowContent(int index) {
  for (int i = 0; i < static_cast<int>(contents.size()); ++i) {
    bool dipilih = i == index;
    contents[i]->SetActive(dipilih);
    buttons[i]->interactable = !dipilih;
  }
}
