// Makes a UI image breathe: its rectangle swells by up to `grow` reference
// pixels on every side and its alpha rises and falls, once every `period`
// seconds of unscaled time, around the rectangle and colour it had when made.
// A halo drawn behind a control that wants pressing, so it draws the eye.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Pulse : public Component {
 public:
  float period = 1.2f;
  float grow = 10.0f;
  float minAlpha = 0.25f;

  void OnCreate() override;
  void OnShow() override;
  void Update() override;

  // Where the pulse stands, from 0 (at rest) to 1 (at its fullest).
  float Strength() const { return strength; }

 private:
  void Apply();

  Rect rest;
  Color colour;
  double started = 0.0;
  float strength = 0.0f;
};

}  // namespace platform
