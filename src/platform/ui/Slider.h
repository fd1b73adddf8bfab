// A UI slider with a value in [minValue, maxValue]. A value set by code is
// clamped to the range; the change handlers run only when the value changes.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace platform {

class Slider : public UiElement {
 public:
  float Value() const { return value; }
  void SetValue(float newValue);
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);
  void AddListener(std::function<void(float)> handler) { listeners.push_back(std::move(handler)); }
  // The value's position in the range, 0..1.
  float NormalizedValue() const;

  // A slider that is not interactable is a progress bar: it ignores the pointer
  // and is drawn without a knob.
  bool interactable = true;

  bool TakesInput() const override { return interactable; }
  void OnPointerDown(Vec2 point) override { Drag(point); }
  void OnPointerDrag(Vec2 point) override { Drag(point); }

 private:
  void Drag(Vec2 point);

  float value = 0.0f;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  std::vector<std::function<void(float)>> listeners;
};

}  // namespace platform
