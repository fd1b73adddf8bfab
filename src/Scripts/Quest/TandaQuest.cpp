/*
 * Recounts the waiting rewards each frame and switches the dot every time, but rewrites the label
 * only when the count has changed.
 */
#include "Scripts/Quest/TandaQuest.h"

#include "Scripts/Quest/QuestPlayer.h"
#include "platform/data/NumberText.h"

void TandaQuest::Update() {
  int jumlah = JumlahMenunggu();
  tanda->SetActive(jumlah > 0);
  // The first frame gets past this, since -1 equals no count.
  if (jumlah == jumlahTertulis) return;
  jumlahText->text = platform::IntegerText(jumlah);
  jumlahTertulis = jumlah;
}

int TandaQuest::JumlahMenunggu() const {
  int jumlah = 0;
  for (const Quest& q : questPlayer->quest) {
    if (q.isCompleted && !q.isClaimed) ++jumlah;
  }
  return jumlah;
}
