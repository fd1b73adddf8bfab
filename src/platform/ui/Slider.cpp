/*
 * Code, range changes and dragging all go through SetValue, so clamping and the unchanged-value
 * check apply to each before the handlers run.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

void Slider::SetValue(float newValue) {
  float clamped = std::clamp(newValue, minValue, maxValue);
  if (clamped == value) return;
  value = clamped;
  for (const auto& listener : listeners) listener(value);
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = std::max(min, max);
  // Clamps the current value again; the handlers run if the new range moves it.
  SetValue(value);
}

float Slider::NormalizedValue() const {
  if (maxValue <= minValue) return 0.0f;
  return (value - minValue) / (maxValue - minValue);
}

void Slider::Drag(Vec2 point) {
  Rect rect = Object().ScreenRect();
  if (rect.width <= 0.0f) return;
  float fraction = std::clamp((point.x - rect.x) / rect.width, 0.0f, 1.0f);
  // In a range of 0 to 2, a point a quarter across gives 0.5.
  SetValue(minValue + fraction * (maxValue - minValue));
}

}  // namespace platform
