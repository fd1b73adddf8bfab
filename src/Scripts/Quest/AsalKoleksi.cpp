/*
 * Shows the plate only while the item's button is not interactable, with its text rebuilt each
 * frame, and finds the quest for an item by linear search.
 */
#include "Scripts/Quest/AsalKoleksi.h"

#include <string>

#include "Scripts/Quest/MyQuest.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "platform/core/Engine.h"

void AsalKoleksi::Update() {
  bool terkunci = !tombol->interactable;
  plat->SetActive(terkunci);
  if (!terkunci) return;
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  asalText->text =
      lokalisasi.Get("UI", "koleksidari") + " " + questPlayer->quest[levelQuest].namaQuest;
}

int AsalKoleksi::QuestPemberi(const std::string& itemName) {
  for (int level = 0; level < QuestPlayer::kJumlahQuest; ++level) {
    const char* koleksi = MyQuest::HadiahKoleksi(level);
    // Money quests give nullptr, which cannot be compared with a string.
    if (koleksi && itemName == koleksi) return level;
  }
  return -1;
}
