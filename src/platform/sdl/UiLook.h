// The look a UI element takes from the button it belongs to: pressed buttons
// sink and darken, buttons that are not interactable or dimmed turn grey (a
// dimmed one still sinks when pressed). A caption or
// icon under a button looks the same as the button itself.
#pragma once

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace platform::sdl {

struct UiLook {
  static constexpr float kPressedOffset = 6.0f;  // reference pixels down
  static constexpr float kPressedShade = 0.78f;

  float offsetY = 0.0f;  // reference pixels
  float shade = 1.0f;    // multiplies red, green and blue
  bool grey = false;

  // The look from the nearest button on the object or above it.
  static UiLook Of(const GameObject& object);

  // A tint colour as this look shows it.
  Color Apply(Color color) const;
};

}  // namespace platform::sdl
