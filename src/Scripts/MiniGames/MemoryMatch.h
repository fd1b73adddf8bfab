// The memory match on its own panel: the player pays to turn over face-down
// cards two at a time against a countdown; equal faces stay open, unequal ones
// turn back after a second. All pairs pay a flat prize, a time-out pays per pair.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class AudioManager;

class MemoryMatch : public platform::Component {
 public:
  static constexpr int kBiayaMain = 50000;
  static constexpr int kHadiahMenang = 100000;

  // Bound to Mulai by the scene.
  platform::Button* startButton = nullptr;
  int timeLimit = 20;

 private:
  int currentTime = 0;
  int matchedPairs = 0;
  int rewardPerPair = 5;  // thousands

 public:
  bool isGameStarted = false;
  bool Terclaim = false;
  platform::GameObject* panelHadiah = nullptr;
  platform::Text* textJudul = nullptr;
  platform::Text* jumlahReward = nullptr;
  platform::Text* waktu = nullptr;
  platform::Text* skor = nullptr;
  // An even number of cards; each card's picture is its button's own image.
  std::vector<platform::Button*> buttons;
  // Face k is images[k]; at least buttons.size() / 2 of them.
  std::vector<platform::Sprite> images;
  platform::Sprite backgroundSprite;

 private:
  std::vector<int> cardValues;
  std::vector<bool> isCardOpen;
  int openCardIndex = -1;
  int openedCards = 0;

 public:
  bool isChecking = false;
  AudioManager* audioManager = nullptr;

  void OnShow() override;
  void OnHide() override;
  void Update() override;

  // Pays the entry and deals a new game. Refuses, changing nothing, when the
  // money is short, so a start pressed after the money fell cannot overdraw.
  void Mulai();
  void OpenCard(int index);
  void Win();
  void EndGame();

  // The running game as tests see it.
  const std::vector<int>& CardValues() const { return cardValues; }
  int CurrentTime() const { return currentTime; }
  int MatchedPairs() const { return matchedPairs; }

 private:
  void KurangiWaktu();
  void Shuffle(std::vector<int>& array);
  platform::Routine CloseCards(int index1, int index2);
  void ResetCard();
  void GameSelesai();
  void Hadiah(int uang, const char* judul, int ribu);
  void SetGambar(int index, const platform::Sprite& sprite);
  void PlaySFX(bool reward);

  // The tap handlers Mulai added, one per card, so the next game replaces only
  // these and leaves the click sound the scene adds to every button.
  std::vector<platform::Button::ListenerId> cardHandlers;
};
