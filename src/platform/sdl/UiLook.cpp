/*
 * Derives a look from the closest button up the parent chain and applies it to colours, greying
 * first and shading after.
 */
#include "platform/sdl/UiLook.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace platform::sdl {

namespace {

constexpr float kGreyShade = 0.85f;
constexpr float kGreyAlpha = 0.8f;

float Luminance(Color color) {
  return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

}  // namespace

UiLook UiLook::Of(const GameObject& object) {
  for (const GameObject* up = &object; up; up = up->Parent()) {
    const auto* button = up->GetComponent<Button>();
    if (!button) continue;
    UiLook look;
    if (!button->interactable || button->dimmed) {
      look.grey = true;
      look.shade = kGreyShade;
    }
    // Shades multiply: a dimmed button held down gets 0.85 * 0.78 = 0.663. One that is not
    // interactable stays at 0.85 and does not sink.
    if (button->interactable && button->Pressed()) {
      look.offsetY = kPressedOffset;
      look.shade *= kPressedShade;
    }
    return look;
  }
  return {};
}

Color UiLook::Apply(Color color) const {
  if (grey) {
    float luminance = Luminance(color);
    color = {luminance, luminance, luminance, color.a * kGreyAlpha};
  }
  return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

}  // namespace platform::sdl
