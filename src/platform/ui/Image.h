// A UI image: a sprite (or a plain colour), shown while enabled. A panel marked
// as blocking catches presses so nothing behind it is touched.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"
#include "platform/ui/UiElement.h"

namespace platform {

class Image : public UiElement {
 public:
  Sprite sprite;
  Color color;
  bool enabled = true;
  bool blocksInput = false;

  bool TakesInput() const override { return enabled && blocksInput; }
};

}  // namespace platform
