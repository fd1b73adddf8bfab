/*
 * Keeps the quest records in step with the store and the selected language. Creation loads the
 * flags and texts; the first update, and later ones that find a changed write count, compare six
 * stored values with three goals each through CekTiga. The checks only set completion and never
 * clear it, so a quest completed by money held stays completed after the money is spent, until the
 * flags are loaded again.
 */
#include "Scripts/Quest/QuestPlayer.h"

#include <algorithm>
#include <string>

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

namespace {

// The goals by position, three per family; the records' `target` is not read.
constexpr int kGoalJualan[3] = {100, 1000, 5000};
// Float goals select the float overload of CekTiga; the other families use the int one.
constexpr float kGoalRating[3] = {1.0f, 3.0f, 5.0f};
constexpr int kGoalUang[3] = {1000000, 5000000, 10000000};
constexpr int kGoalGerobak[3] = {5, 10, 15};
constexpr int kGoalJamPasir[3] = {2, 4, 5};
constexpr int kGoalIklan[3] = {10, 25, 50};

bool Tersimpan(const platform::Store& store, keys::IntKey kunci) {
  // Only a stored 1 counts as set; other values read as false.
  return kunci.Get(store) == 1;
}

}  // namespace

void QuestPlayer::OnCreate() {
  LoadQuestProgress();
  UpdateQuest();
}

// The goals are checked against stored values, so only after a store write.
void QuestPlayer::Update() {
  const std::uint64_t tulisan = GetEngine().GetStore().Writes();
  // The flag forces the first check even if the store's count equals the initial 0.
  if (!sudahDicek || tulisan != tulisanTerbaca) {
    QuestJualan();
    QuestRating();
    QuestUang();
    QuestGerobak();
    QuestJamPasir();
    QuestIklan();
    tulisanTerbaca = tulisan;
    sudahDicek = true;
  }
  UpdateQuest();
}

int QuestPlayer::JumlahTersimpan() const {
  // Stops at the shorter of the list and the key range, so neither is overrun.
  return std::min(static_cast<int>(quest.size()), kJumlahQuest);
}

void QuestPlayer::LoadQuestProgress() {
  // Loading can clear a completion that was reached but not yet saved, so the next Update must
  // check the goals again even without a store write.
  sudahDicek = false;
  const platform::Store& store = GetEngine().GetStore();
  for (int i = 0; i < JumlahTersimpan(); ++i) {
    quest[i].isCompleted = Tersimpan(store, keys::QuestCompleted(i));
    quest[i].isClaimed = Tersimpan(store, keys::QuestClaimed(i));
  }
}

void QuestPlayer::SaveQuestProgress() {
  platform::Store& store = GetEngine().GetStore();
  for (int i = 0; i < JumlahTersimpan(); ++i) {
    keys::QuestCompleted(i).Set(store, quest[i].isCompleted ? 1 : 0);
    keys::QuestClaimed(i).Set(store, quest[i].isClaimed ? 1 : 0);
  }
  store.Save();
}

void QuestPlayer::UpdateQuest() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  // Update comes here every frame; this return spares two text lookups per record while the
  // language stays the same.
  if (lokalisasi.SelectedLocale() == localeNama) return;
  localeNama = lokalisasi.SelectedLocale();
  for (Quest& q : quest) {
    q.namaQuest = lokalisasi.Get("Quest", q.keyName);
    q.deskripsiText = lokalisasi.Get("Quest", q.deskripsiKey);
  }
}

// A NaN rating compares false with every goal, so it reaches none.
void QuestPlayer::CekTiga(int awal, float nilai, const float (&goal)[3]) {
  for (int k = 0; k < 3; ++k) {
    // A rating of 3.2 with awal 3 meets goals 1 and 3, completing records 3 and 4 and leaving 5 as
    // it was.
    if (nilai >= goal[k]) quest[awal + k].isCompleted = true;
  }
}

void QuestPlayer::CekTiga(int awal, int nilai, const int (&goal)[3]) {
  for (int k = 0; k < 3; ++k) {
    // Each goal is tested on its own, so a jump to 5000 bowls completes all three at once.
    if (nilai >= goal[k]) quest[awal + k].isCompleted = true;
  }
}

void QuestPlayer::QuestJualan() {
  // The first argument is the family's first record; it must match the family order that Kemajuan
  // derives by division.
  CekTiga(0, keys::Terjual.Get(GetEngine().GetStore()), kGoalJualan);
}

void QuestPlayer::QuestRating() {
  CekTiga(3, keys::Rating.Get(GetEngine().GetStore()), kGoalRating);
}

void QuestPlayer::QuestUang() {
  CekTiga(6, keys::Uang.Get(GetEngine().GetStore()), kGoalUang);
}

// The cart issue keeps the whole cart's level under this one key.
void QuestPlayer::QuestGerobak() {
  CekTiga(9, keys::LevelGerobak.Get(GetEngine().GetStore(), 0), kGoalGerobak);
}

void QuestPlayer::QuestJamPasir() {
  CekTiga(12, keys::LevelSpawn.Get(GetEngine().GetStore(), 0), kGoalJamPasir);
}

void QuestPlayer::QuestIklan() {
  CekTiga(15, keys::IklanDitonton.Get(GetEngine().GetStore()), kGoalIklan);
}

std::string QuestPlayer::Kemajuan(int levelQuest) const {
  // Keeps the goal index and the family below within their ranges; a card outside the list gets an
  // empty text.
  if (levelQuest < 0 || levelQuest >= kJumlahQuest) return {};
  const platform::Store& store = GetEngine().GetStore();
  const platform::Localization& kata = GetEngine().GetLocalization();
  // Quest 10 is family 10 / 3 = 3, the cart level, and goal 10 % 3 = 1, which is 10.
  const int k = levelQuest % 3;
  auto dariSampai = [](const std::string& nilai, const std::string& goal) {
    return nilai + " / " + goal;
  };
  auto bulat = [&](int nilai, int goal, const char* satuan) {
    std::string teks =
        dariSampai(platform::IntegerText(std::min(nilai, goal)), platform::IntegerText(goal));
    // The level families pass nullptr because their word goes in front of the numbers instead.
    return satuan ? teks + kata.Get("Text", satuan) : teks;
  };
  switch (levelQuest / 3) {
    case 0:
      return bulat(keys::Terjual.Get(store), kGoalJualan[k], "kemajuanMangkok");
    case 1:
      // The value is capped before formatting: a rating of 3.4 against goal 3 shows 3 on both
      // sides.
      return dariSampai(platform::OneDecimalText(std::min(keys::Rating.Get(store), kGoalRating[k])),
                        platform::OneDecimalText(kGoalRating[k]));
    case 2:
      return dariSampai(
          FormatAngka::FormatUang(static_cast<float>(std::min(keys::Uang.Get(store), kGoalUang[k])),
                                  kata),
          FormatAngka::FormatHargaBulat(kGoalUang[k], kata));
    case 3:
      return kata.Get("Text", "kemajuanLevel") +
             bulat(keys::LevelGerobak.Get(store, 0), kGoalGerobak[k], nullptr);
    case 4:
      return kata.Get("Text", "kemajuanLevel") +
             bulat(keys::LevelSpawn.Get(store, 0), kGoalJamPasir[k], nullptr);
    // Only family 5, quests 15 to 17, gets here after the range check; as the default, it also
    // gives every path a return.
    default:
      return bulat(keys::IklanDitonton.Get(store), kGoalIklan[k], "kemajuanIklan");
  }
}
