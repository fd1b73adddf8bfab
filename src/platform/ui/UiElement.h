// Base of UI components that can take a press: the pointer step asks the
// topmost shown element under the pointer whether it takes input.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class UiElement : public Component {
 public:
  // Whether a press on this element goes to the UI (and not to the world).
  virtual bool TakesInput() const { return false; }
  virtual void OnPointerDown(Vec2 point) { (void)point; }
  virtual void OnPointerDrag(Vec2 point) { (void)point; }
  // `inside`: the release happened inside the element's rectangle.
  virtual void OnPointerUp(Vec2 point, bool inside) {
    (void)point;
    (void)inside;
  }
};

}  // namespace platform
