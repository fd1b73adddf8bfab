// The money pop-up of a screen that covers the street: a plate with the amount
// just under the screen's money plate, rising and fading like the street's
// pop-up and removed after the same two seconds. Street pop-ups lie under the
// screens, so a prize won on one is told on it.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class UangPopUpPanel : public platform::Component {
 public:
  float kecepatanNaik = 60.0f;  // reference pixels per second
  float lamaTampil = 2.0f;
  platform::Image* plat = nullptr;
  platform::Text* jumlahText = nullptr;

  void OnCreate() override;
  void Update() override;

 private:
  float umur = 0.0f;
};
