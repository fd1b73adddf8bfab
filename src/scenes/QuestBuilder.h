// Builds the quests and the collection album of the main scene: the quest
// tracker (on an object of its own that is always active), the album panel,
// the quest panel with its cards and pages, and the two HUD buttons that open
// them, with the marker that counts rewards waiting to be claimed.
#pragma once

#include "platform/core/GameObject.h"
#include "scenes/QuestValues.h"
#include "scenes/UiFactory.h"

class HalamanQuest;
class KoleksiManager;
class QuestPlayer;
class TandaQuest;

namespace scenes {

struct QuestParts {
  QuestPlayer* questPlayer = nullptr;
  // What the slot machine hands its album items to.
  KoleksiManager* koleksiManager = nullptr;
  HalamanQuest* halamanQuest = nullptr;
  TandaQuest* tandaQuest = nullptr;
  platform::GameObject* panelQuest = nullptr;
  platform::GameObject* panelKoleksi = nullptr;
};

// Builds the panels under `canvas` (hidden) and their open buttons under `hud`.
QuestParts BuildQuests(UiFactory& ui, platform::GameObject& canvas, platform::GameObject& hud,
                       const QuestValues& values);

}  // namespace scenes
