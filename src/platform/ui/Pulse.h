// Makes its object throb to draw the eye: it grows around its centre and fades
// a little, then shrinks back, `rate` times a second. Works on a UI element (its
// rectangle) and on a street object (its scale); the rest size is the one the
// object had when it was made, and each showing starts from it.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Pulse : public Component {
 public:
  float rate = 1.2f;     // throbs a second
  float growth = 0.25f;  // the share it grows by at the peak
  float fade = 0.5f;     // the share of its opacity it loses at the peak

  void OnCreate() override;
  void OnShow() override;
  void Update() override;

  // 0 at rest, 1 at the peak.
  float Phase() const;

 private:
  void Apply();

  std::optional<Rect> restRect;
  Vec2 restScale{1.0f, 1.0f};
  float restAlpha = 1.0f;
  float elapsed = 0.0f;
};

}  // namespace platform
