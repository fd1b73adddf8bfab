// A tap on the street flashes a ripple under the finger for a tenth of a second
// and calls one extra customer.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"

class PembeliManager;

class TapEffect : public platform::Component {
 public:
  static constexpr double kLamaRiak = 0.1;

  platform::Image* tapEffectImage = nullptr;
  // The play area, a UI rectangle on the canvas.
  platform::GameObject* tapArea = nullptr;
  PembeliManager* pembeliManager = nullptr;

  void Update() override;

 private:
  bool IsTapInArea(platform::Vec2 tapPosition) const;
  void ShowTapEffect(platform::Vec2 position);
  void HideTapEffect();
};
