// The beggar: walks to the begging spot, asks beside the cart for 30 seconds,
// then walks off to the right, given or not, and is removed 10 seconds later.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class GameObject;
}  // namespace platform

class Pengemis : public platform::Component {
 public:
  static constexpr double kLamaNunggu = 30.0;
  static constexpr double kHapusPergi = 10.0;
  static constexpr platform::Vec3 kPosisiMinta{1.0f, 1.6f, 0.0f};

 private:
  float speed = 0.4f;

 public:
  bool JalanKanan = false;
  bool diberi = false;
  bool nunggu = false;
  bool tidakdiberi = false;
  platform::GameObject* triggerNgemis = nullptr;
  // Part of the beggar's own template, so it goes with the beggar.
  platform::GameObject* mintapanel = nullptr;
  platform::Animator* anim = nullptr;

  void OnCreate() override;
  void Update() override;
  void OnTriggerStart(platform::GameObject& other) override;

  // The player gave money: stop asking and leave to the right.
  void Diberi();

 private:
  platform::Routine Nunggu();
  void AturPosisiMinta();
  void Jalan(float arah);
  void Cermin();
  void TidakCermin();
};
