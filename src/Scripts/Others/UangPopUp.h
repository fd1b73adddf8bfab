// The money pop-up a paying customer leaves: it rises and fades, and is removed
// two seconds after it appears.
#pragma once

#include "platform/core/Component.h"

class UangPopUp : public platform::Component {
 public:
  float kecepatanNaik = 0.8f;  // world units per second
  float lamaTampil = 2.0f;

  void OnCreate() override;
  void Update() override;

 private:
  float umur = 0.0f;
};
