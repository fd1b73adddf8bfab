// Draws its object's sprite with the tint of another object's sprite, so street
// furniture drawn apart from the background (a shop's front step) darkens with
// it at night. It follows from the next frame's per-frame step.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class GameObject;

class SharedTint : public Component {
 public:
  // A scene object with a SpriteRenderer that outlives this one.
  GameObject* source = nullptr;

  void OnCreate() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow();
};

}  // namespace platform
