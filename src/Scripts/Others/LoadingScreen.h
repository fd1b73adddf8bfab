// The loading screen: on the very first start it asks for the language; then a
// five-second bar runs while the main scene loads in the background. The
// language chosen shows its tick at once, while the bar fills.
#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Slider.h"

class LoadingScreen : public platform::Component {
 public:
  std::string sceneName;
  platform::Slider* loadingSlider = nullptr;
  platform::GameObject* panelBahasa = nullptr;
  // Optional: the ticks of English and Indonesian, in locale order.
  std::array<platform::GameObject*, 2> ceklis{};

  float timer = 0.0f;
  float delayTime = 5.0f;

  void OnCreate() override;

  void StartLah();
  void UbahBahasaIndonesia();
  void UbahBahasaEnglish();

 private:
  platform::Routine LoadScene();
  void UbahBahasa(int bahasa);

  bool sedangMemuat = false;
};
