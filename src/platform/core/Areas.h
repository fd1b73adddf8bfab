// Trigger and tap areas of a scene object, in the object's local units (scaled
// by the absolute world scale, centred on the object plus an offset).
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct TriggerArea {
  enum class Shape { Box, Circle };
  Shape shape = Shape::Box;
  Vec2 size{1.0f, 1.0f};  // box width and height
  float radius = 0.5f;    // circle
  Vec2 offset;
};

struct TapArea {
  Vec2 size{1.0f, 1.0f};
  Vec2 offset;
};

}  // namespace platform
