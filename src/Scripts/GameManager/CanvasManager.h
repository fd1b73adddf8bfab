// The heads-up display: money, rating and bowls sold, read from the store every
// frame; the tutorial gate that holds game time until the tutorial is done; the
// back key that opens the quit panel.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

class HargaMieAyam;

class CanvasManager : public platform::Component {
 public:
  HargaMieAyam* hargaMieAyam = nullptr;
  platform::Text* uangText = nullptr;
  platform::Text* ratingText = nullptr;
  platform::Text* jamText = nullptr;
  platform::Text* terjual = nullptr;
  platform::GameObject* panelQuit = nullptr;
  platform::GameObject* panelTutorial = nullptr;
  // The halo behind the starter pack's button: shown once the tutorial is
  // done, until the pack has been taken.
  platform::GameObject* sorotStarterPack = nullptr;

  void OnCreate() override;
  void Update() override;

  void TutorialSelesai();
  void Quit();

 private:
  std::string FormatUang(float uang) const;
  std::string FormatTerjual(int jumlah) const;
  void AturTutorial(int tutorial);

  // What the labels show now; they are written again only when one changes.
  struct Tertulis {
    int uang = 0;
    float rating = 0.0f;
    int terjual = 0;
    int locale = -1;
    bool operator==(const Tertulis&) const = default;
  };
  Tertulis tertulis;
  // The stored values as last read; read again only after a store write.
  int tutorial = 0;
  Tertulis tersimpan;
  std::uint64_t tulisanTerbaca = 0;
  bool sudahDibaca = false;
};
