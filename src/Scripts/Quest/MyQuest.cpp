#include "Scripts/Quest/MyQuest.h"

#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/Quest/KoinHadiah.h"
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

// Every album item a quest pays is a key of the save.
constexpr bool KoleksiTersimpan() {
  for (const Hadiah& hadiah : kHadiah) {
    if (hadiah.koleksi && !keys::Find(hadiah.koleksi)) return false;
  }
  return true;
}
static_assert(KoleksiTersimpan());

// Keeps both reward lookups inside the table; outside it they return 0 and nullptr, and a claim
// pays nothing and marks nothing.
bool DiDaftar(int levelQuest) {
  return levelQuest >= 0 && levelQuest < QuestPlayer::kJumlahQuest;
}

}  // namespace

int MyQuest::HadiahUang(int levelQuest) {
  return DiDaftar(levelQuest) ? kHadiah[levelQuest].uang : 0;
}

const char* MyQuest::HadiahKoleksi(int levelQuest) {
  return DiDaftar(levelQuest) ? kHadiah[levelQuest].koleksi : nullptr;
}

void MyQuest::OnCreate() {
  // Points at the list element itself, so the tracker's completion and the card's claim are seen
  // by both. The element must stay in place while the card uses it, and levelQuest must be set
  // before creation.
  quest = &questPlayer->quest[levelQuest];
}

void MyQuest::Update() {
  if (quest->isCompleted && !quest->isClaimed) claimButton->interactable = true;
  if (quest->isCompleted && quest->isClaimed) Object().SetActive(false);
  if (!quest->isCompleted && !quest->isClaimed) claimButton->interactable = false;
  deskripsiText->text = quest->deskripsiText;
  namaQuestText->text = quest->namaQuest;
  if (kemajuanText) kemajuanText->text = questPlayer->Kemajuan(levelQuest);
}

void MyQuest::ClaimReward() {
  if (DiDaftar(levelQuest)) {
    if (const char* koleksi = HadiahKoleksi(levelQuest)) {
      koleksiManager->UnlockItem(koleksi);
    } else {
      // Saturating: a reward never wraps a full purse round to a debt.
      keys::Uang.Add(GetEngine().GetStore(), HadiahUang(levelQuest));
      KabarUang::KabarkanDiPanel(Object(), HadiahUang(levelQuest));
      KoinHadiah::KirimDari(Object(), HadiahUang(levelQuest));
    }
    quest->isClaimed = true;
  }
  questPlayer->SaveQuestProgress();
}
