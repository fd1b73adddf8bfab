// The heads-up display: money, rating and bowls sold, read from the store every
// frame; the tutorial gate that holds game time until the tutorial is done; the
// back key that opens the quit panel.
#pragma once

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
};
