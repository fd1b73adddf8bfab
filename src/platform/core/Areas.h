// Trigger and tap areas of a scene object, in the object's local units (scaled
// by the absolute world scale, centred on the object plus an offset).
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

struct TriggerArea {
  enum class Shape { Box, Circle };
  Shape shape = Shape::Box;
  Vec2 size{1.0f, 1.0f};  // box width and height
  float radius = 0.5f;    // circle
  Vec2 offset;
  // The kinds of area this one is, and the kinds it meets: two areas touch
  // only when each is of a kind the other meets. Walkers that look only for
  // spots pass through one another without a pair to find or tell.
  std::uint32_t kinds = 1;
  std::uint32_t meets = ~std::uint32_t{0};
};

struct TapArea {
  Vec2 size{1.0f, 1.0f};
  Vec2 offset;
};

}  // namespace platform
