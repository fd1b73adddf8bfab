// The look a UI element takes from the button it belongs to: pressed buttons
// sink and darken, buttons that are not interactable or dimmed turn a pale,
// flat grey with dark grey words (a dimmed one still sinks when pressed). A
// caption or icon under a button looks the same as the button itself.
#pragma once

#include "platform/core/Math.h"

namespace platform {
class GameObject;
}

namespace platform::sdl {

struct UiLook {
  static constexpr float kPressedOffset = 6.0f;  // reference pixels down
  static constexpr float kPressedShade = 0.78f;
  // A greyed face is lifted into the upper part of the grey scale, lighter than
  // any of the coloured faces whose light words it replaces: the two states then
  // differ in lightness, which every eye tells apart, not in hue alone.
  static constexpr float kPaleFloor = 0.4f;
  // The words on a greyed face: dark enough to read on the palest grey.
  static constexpr float kGreyInk = 0.2f;

  float offsetY = 0.0f;  // reference pixels
  float shade = 1.0f;    // multiplies red, green and blue
  bool grey = false;

  // The look from the nearest button on the object or above it.
  static UiLook Of(const GameObject& object);

  // Where a grey of this lightness (0..1) lands on a greyed face.
  static float Pale(float lightness) { return kPaleFloor + (1.0f - kPaleFloor) * lightness; }

  // A face's or an icon's tint colour as this look shows it.
  Color Apply(Color color) const;
  // A text colour as this look shows it.
  Color ApplyToText(Color color) const;
};

}  // namespace platform::sdl
