// The card duel: rock, paper and scissors over six rounds against the computer.
// Both sides hold the same six cards; each round the player picks a card and
// confirms, the opponent plays one of its own at random, and both leave the
// hands. A won duel pays 100000, a drawn one returns the 50000 entry.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class AudioManager;

// A card's kind; each beats the next one round: scissors cut paper, rock
// breaks scissors, paper wraps rock.
enum class Kartu : std::int32_t { Gunting = 0, Batu = 1, Kertas = 2 };

class SuitJepang : public platform::Component {
 public:
  static constexpr int kBiayaMain = 50000;
  static constexpr int kHadiahMenang = 100000;
  static constexpr int kHadiahImbang = 50000;

  // Whether `a` beats `b`; equal kinds tie.
  static bool Mengalahkan(Kartu a, Kartu b);

  std::vector<Kartu> kartuPlayer;
  std::vector<Kartu> kartuAI;
  std::vector<platform::Button*> tombolKartuPlayer;
  std::vector<platform::Image*> kartuAIIconArray;
  platform::Button* tombolSiap = nullptr;
  platform::Image* kartuAIIcon = nullptr;
  platform::Image* kartuPlayerDipilih = nullptr;
  platform::Text* textSkorPlayer = nullptr;
  platform::Text* textSkorAI = nullptr;
  platform::Text* rondeText = nullptr;
  platform::Text* textResultRonde = nullptr;
  platform::Text* textAkhir = nullptr;
  platform::Text* rewardText = nullptr;
  platform::Sprite guntingSprite;
  platform::Sprite batuSprite;
  platform::Sprite kertasSprite;
  platform::Sprite backgroundSprite;
  platform::GameObject* rondePanel = nullptr;
  platform::GameObject* resultRondePanel = nullptr;
  platform::GameObject* panelMenangRonde = nullptr;
  platform::GameObject* panelStart = nullptr;
  // Bound to StartGame by the scene.
  platform::Button* startButton = nullptr;
  AudioManager* audioManager = nullptr;

 private:
  int rondeSaatIni = 1;
  int skorPlayer = 0;
  int skorAI = 0;
  Kartu pilihanPlayer = Kartu::Gunting;
  Kartu pilihanAI = Kartu::Gunting;

 public:
  void OnShow() override;
  void Update() override;

  // Pays the entry and deals a new duel. Refuses, changing nothing, when the
  // money is short, so a start pressed after the money fell cannot overdraw.
  void StartGame();

  int RondeSaatIni() const { return rondeSaatIni; }
  int SkorPlayer() const { return skorPlayer; }
  int SkorAI() const { return skorAI; }
  Kartu PilihanPlayer() const { return pilihanPlayer; }
  Kartu PilihanAI() const { return pilihanAI; }

 private:
  void PilihKartu(int index);
  void BukaKartuAI();
  void TentukanPemenang();
  void HilangkanKartu();
  void GameSelesai();
  void Shuffle(std::vector<Kartu>& list);
  platform::Sprite GetSprite(Kartu kartu) const;
  void TampilkanRonde();
  void SembunyikanRonde();
  void TampilkanResultRonde();
  void SembunyikanResultRonde();
  void ResetKartu();
  void Result();
  void SetGambar(platform::Button& button, const platform::Sprite& sprite);

  // The tap handlers StartGame added, so the next duel replaces only these and
  // leaves the click sound the scene adds to every button.
  std::vector<platform::Button::ListenerId> kartuHandlers;
  platform::Button::ListenerId siapHandler = 0;
};
