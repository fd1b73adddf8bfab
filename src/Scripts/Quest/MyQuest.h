// One card of the quest panel, bound to one record of the quest tracker: its
// name and description, a claim button that is live once the quest is
// completed, how far its goal has come, and the reward (money or an album
// item) paid by the claim.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class KoleksiManager;
class QuestPlayer;
struct Quest;

class MyQuest : public platform::Component {
 public:
  QuestPlayer* questPlayer = nullptr;
  KoleksiManager* koleksiManager = nullptr;
  // The tracker's own record at levelQuest, shared, set at creation.
  Quest* quest = nullptr;
  // Position of the card's quest in the tracker's list, 0 to 17.
  int levelQuest = 0;
  platform::Button* claimButton = nullptr;
  platform::Text* namaQuestText = nullptr;
  platform::Text* deskripsiText = nullptr;
  // Optional: how far the goal has come ("150 / 1000 bowls").
  platform::Text* kemajuanText = nullptr;

  void OnCreate() override;
  void Update() override;

  // Bound to claimButton. Its interactable state is the only guard.
  void ClaimReward();

  // The reward of the quest at `levelQuest`: money (0 for an item) and the
  // album item's key (nullptr for money).
  static int HadiahUang(int levelQuest);
  static const char* HadiahKoleksi(int levelQuest);
};
