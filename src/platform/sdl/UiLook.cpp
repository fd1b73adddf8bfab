/*
 * Finds the nearest button up the parent chain, turns its state into a look, and applies that look
 * to colours. Greying comes first and shade multiplies the result, so a dimmed button still
 * darkens when pressed; alpha passes through unchanged.
 */
#include "platform/sdl/UiLook.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace platform::sdl {

namespace {

float Luminance(Color color) {
  return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

Color Shaded(Color color, float shade) {
  return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

}  // namespace

UiLook UiLook::Of(const GameObject& object) {
  for (const GameObject* up = &object; up; up = up->Parent()) {
    const auto* button = up->GetComponent<Button>();
    if (!button) continue;
    UiLook look;
    look.grey = !button->interactable || button->dimmed;
    if (button->interactable && button->Pressed()) {
      look.offsetY = kPressedOffset;
      look.shade = kPressedShade;
    }
    return look;
  }
  return {};
}

Color UiLook::Apply(Color color) const {
  if (grey) {
    // A luminance of 0.5 becomes 0.4 + 0.6 * 0.5 = 0.7, or about 0.55 once the pressed shade is
    // applied.
    float pale = Pale(Luminance(color));
    color = {pale, pale, pale, color.a};
  }
  return Shaded(color, shade);
}

Color UiLook::ApplyToText(Color color) const {
  if (grey) color = {kGreyInk, kGreyInk, kGreyInk, color.a};
  return Shaded(color, shade);
}

}  // namespace platform::sdl
