// The quest tracker: owns the eighteen quest records, loads their flags, checks
// every frame whether each family's goals are reached and refreshes the
// records' localized texts. Only a claim writes the flags back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

struct Quest {
  std::string namaQuest;
  std::string keyName;
  std::string deskripsiKey;
  // As written in the scene data; the goals that count are QuestPlayer's own.
  int target = 0;
  std::string deskripsiText;
  bool isCompleted = false;
  bool isClaimed = false;
};

class QuestPlayer : public platform::Component {
 public:
  static constexpr int kJumlahQuest = 18;

  // In the order of the goal table: three quests each of bowls sold, rating,
  // money held, cart level, arrival-speed level and advertisements watched.
  // At least kJumlahQuest records; the cards hold pointers into it, so it is
  // not resized once the scene runs.
  std::vector<Quest> quest;

  void OnCreate() override;
  void Update() override;

  void LoadQuestProgress();
  // How far the quest at `levelQuest` has come, against its goal, in the
  // selected language ("150 / 1000 bowls"); held at the goal once reached.
  std::string Kemajuan(int levelQuest) const;
  // Called by a card's claim only; writes all thirty-six keys, then saves.
  void SaveQuestProgress();
  void UpdateQuest();

 private:
  // The quests whose progress the save keeps: the first kJumlahQuest records.
  int JumlahTersimpan() const;
  void QuestJualan();
  void QuestRating();
  void QuestUang();
  void QuestGerobak();
  void QuestJamPasir();
  void QuestIklan();

  // Marks the three quests from `awal` whose goal `nilai` reaches.
  void CekTiga(int awal, float nilai, const float (&goal)[3]);
  void CekTiga(int awal, int nilai, const int (&goal)[3]);

  // The locale whose names the quests hold; they are looked up again only
  // when the language changes.
  int localeNama = -1;
  // The store's write count when the goals were last checked.
  std::uint64_t tulisanTerbaca = 0;
  bool sudahDicek = false;
};
