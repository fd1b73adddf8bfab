// A panel that may be larger than the screen (the UI drawn large on a small
// one): its parts move together, by a drag, the wheel, or as the focus reaches
// a part off the screen, never further than brings its edges onto the screen.
// Each showing starts at its top (and its right edge, with the close button,
// when it is wider than the screen). A panel that fits stays where the layout
// puts it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class GameObject;

class ScrollPanel final : public Component {
 public:
  // The offsets one axis allows, from where the parts stand unscrolled.
  struct Limits {
    float least = 0.0f;
    float most = 0.0f;
  };

  // Layout pixels at the screen's bottom that something else covers (an ad
  // banner): the panel's bottom can be brought above them.
  float clearBelow = 0.0f;

  // The nearest shown scroll panel that holds `object` (or is it), else null.
  static ScrollPanel* Around(const GameObject& object);

  bool CanScroll() const;
  // Moves the parts left and up by `referencePixels`, within the limits.
  void ScrollBy(Vec2 referencePixels);
  // Scrolls as little as brings `part` whole onto the screen (its top-left
  // first when it is larger than the screen).
  void ScrollIntoView(const GameObject& part);

  void OnShow() override;
  void Update() override;

 private:
  struct Reach {
    Limits across;
    Limits down;
  };
  Reach Extent() const;
  float VisibleHeight() const;
  void ScrollTo(Vec2 offset);
};

}  // namespace platform
