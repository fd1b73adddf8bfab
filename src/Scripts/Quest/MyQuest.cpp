#include "Scripts/Quest/MyQuest.h"

#include "Scripts/Quest/KoleksiManager.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "platform/core/Engine.h"

namespace {

struct Hadiah {
  int uang;
  const char* koleksi;  // nullptr for a money reward
};

// By levelQuest: the first two quests of each family pay money, the third an
// album item.
constexpr Hadiah kHadiah[QuestPlayer::kJumlahQuest] = {
    {100000, nullptr},  {500000, nullptr},     {0, "KoleksiMangkok"},  {100000, nullptr},
    {500000, nullptr},  {0, "KoleksiBintang"}, {100000, nullptr},      {500000, nullptr},
    {0, "KoleksiUang"}, {100000, nullptr},     {500000, nullptr},      {0, "KoleksiGerobak"},
    {100000, nullptr},  {500000, nullptr},     {0, "KoleksiJampasir"}, {100000, nullptr},
    {500000, nullptr},  {0, "KoleksiIklan"},
};

}  // namespace

void MyQuest::OnCreate() {
  quest = &questPlayer->quest[levelQuest];
}

void MyQuest::Update() {
  if (quest->isCompleted && !quest->isClaimed) claimButton->interactable = true;
  if (quest->isCompleted && quest->isClaimed) Object().SetActive(false);
  if (!quest->isCompleted && !quest->isClaimed) claimButton->interactable = false;
  deskripsiText->text = quest->deskripsiText;
  namaQuestText->text = quest->namaQuest;
}

void MyQuest::ClaimReward() {
  platform::Store& store = GetEngine().GetStore();
  int uang = store.GetInt("Uang", 0);
  if (levelQuest >= 0 && levelQuest < QuestPlayer::kJumlahQuest) {
    const Hadiah& hadiah = kHadiah[levelQuest];
    if (hadiah.koleksi) {
      koleksiManager->UnlockItem(hadiah.koleksi);
    } else {
      store.SetInt("Uang", uang + hadiah.uang);
    }
    quest->isClaimed = true;
  }
  questPlayer->SaveQuestProgress();
}
