// Draws a sprite at its object's world transform, tinted. Higher `order` draws
// later (on top); within one order, lower z draws later.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace platform {

class SpriteRenderer final : public Component {
 public:
  Sprite sprite;
  Color color;
  int order = 0;
  Vec2 size{1.0f, 1.0f};  // world units at scale 1
};

}  // namespace platform
