// The marker on the HUD's quest button: a dot with the number of completed
// quests whose reward waits to be claimed, shown only while there is one.
// Lives on the HUD, so it counts with the quest panel closed.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class QuestPlayer;

class TandaQuest : public platform::Component {
 public:
  QuestPlayer* questPlayer = nullptr;
  platform::GameObject* tanda = nullptr;
  platform::Text* jumlahText = nullptr;

  void Update() override;

  int JumlahMenunggu() const;

 private:
  // The number the label shows; it is written again only when that changes.
  int jumlahTertulis = -1;
};
