// The settings panel's language choice: the button of the current language is
// disabled and ticked; choosing the other one restarts through the loading screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

class BahasaManager : public platform::Component {
 public:
  platform::Button* buttonIndonesia = nullptr;
  platform::Button* buttonEnglish = nullptr;
  platform::GameObject* ceklisIndo = nullptr;
  platform::GameObject* ceklisInggris = nullptr;
  int bahasaSaatIni = 0;

  void OnCreate() override;
  void Update() override;

  void UbahBahasaIndonesia();
  void UbahBahasaEnglish();

 private:
  void UbahBahasa(int bahasa);
  void AturButton();
  void RestartGame();
};
