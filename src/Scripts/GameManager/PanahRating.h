// The arrow on the HUD's rating plate: up when the rating has just risen, down
// when it has just fallen, for a moment after each change.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class PanahRating : public platform::Component {
 public:
  platform::GameObject* panahNaik = nullptr;
  platform::GameObject* panahTurun = nullptr;
  // Real seconds an arrow stays after a change, so it shows while the tutorial
  // holds game time too.
  float lamaTampil = 1.5f;

  void OnCreate() override;
  void Update() override;

 private:
  float terakhir = 0.0f;
  float sisa = 0.0f;
};
