// The thief spirit: creeps towards the cart in the evening. Ten taps drive it
// away; if it touches the buying point first it steals a tenth of the money
// and runs on, and is removed 5 seconds later.
#pragma once

#include "platform/core/Component.h"

class AudioManager;
namespace platform {
class Animator;
class GameObject;
}  // namespace platform

class Tuyul : public platform::Component {
 public:
  static constexpr float kHPAwal = 100.0f;
  static constexpr float kPukulan = 10.0f;
  static constexpr float kBagianCuri = 0.1f;
  static constexpr float kSpeedLari = 1.0f;
  static constexpr double kHapusLari = 5.0;

  void OnCreate() override;
  void Update() override;
  void OnTriggerStart(platform::GameObject& other) override;
  void OnTap() override;

  float GetHP() const { return HP; }
  float GetSpeed() const { return speed; }

 private:
  float speed = 0.2f;
  float HP = kHPAwal;

 public:
  bool JalanKanan = false;
  bool berhasilCuri = false;
  platform::GameObject* triggerGerobak = nullptr;

 private:
  // The engine has no physics bodies and the thief sets its position directly,
  // so this names the thief's own object, looked up at creation like the rest.
  platform::GameObject* rb = nullptr;

 public:
  platform::Animator* anim = nullptr;
  AudioManager* audioManager = nullptr;

 private:
  void Cermin();
};
