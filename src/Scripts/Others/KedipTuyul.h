// The thief's hit feedback beside its sound: the sprite flashes red for a
// moment after every tap that costs it hit points (taps after the theft cost
// none, so they show nothing either).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Tuyul;
namespace platform {
class SpriteRenderer;
}

class KedipTuyul : public platform::Component {
 public:
  static constexpr float kLamaKedip = 0.15f;
  static constexpr platform::Color kWarnaKedip{1.0f, 0.45f, 0.4f, 1.0f};

  void OnCreate() override;
  void Update() override;

 private:
  Tuyul* tuyul = nullptr;
  platform::SpriteRenderer* gambar = nullptr;
  float hpTerakhir = 0.0f;
  float sisaKedip = 0.0f;
};
