// Shows a change of an image's sprite as a card turning over: the element
// narrows to a line about its centre and widens again, over `seconds` of real
// time, so a flip shows also while the game's time scale holds time still. The
// sprite itself changes at once; only the drawn width moves. Put it on the
// object that carries the Image.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace platform {

class SpriteFlip : public Component {
 public:
  float seconds = 0.2f;

  void OnCreate() override;
  void Update() override;
  void OnHide() override;

  // Whether a flip is under way.
  bool Flipping() const { return elapsed < seconds; }

 private:
  void SetWidthFraction(float fraction);

  Rect fullRect;
  Sprite shown;
  float elapsed = 1e9f;
};

}  // namespace platform
