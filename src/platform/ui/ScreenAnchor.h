// Keeps a UI element over a world object, for words that belong to something
// in the street (sprites carry no lettering). The element's children show while
// the target is active in the hierarchy; the element goes once the target is
// removed.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

namespace platform {

class ScreenAnchor : public Component {
 public:
  ObjectRef target;
  // From the target's screen point to the element's centre, in the layout's pixels
  // (drawn at the UI's scale, as the element is).
  Vec2 offset;

  void OnCreate() override;
  void Update() override { Follow(); }

 private:
  void Follow();
};

}  // namespace platform
