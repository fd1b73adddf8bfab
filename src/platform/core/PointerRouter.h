// The pointer step (step 4 of the frame): a press goes to the topmost shown UI
// element that takes input, else to the topmost tap area under it; the element
// pressed follows the pointer's drag and hears its release. On a panel larger
// than the screen a drag up or down (or, on one wider, across) scrolls it
// instead, and the press it began is let go unfired; the wheel scrolls the
// panel under the pointer.
#pragma once

#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

namespace platform {

class GameObject;
class ScrollPanel;
class UiElement;

class PointerRouter {
 public:
  // `objects`: the scene's live objects in creation order.
  explicit PointerRouter(const std::vector<GameObject*>& objects) : objects(objects) {}

  // `camera` maps the screen's points into the street for the tap areas.
  void Route(const Input& input, const Camera& camera);
  // True from this step to the end of the frame when this frame's press went to
  // a UI element.
  bool PressTakenByUi() const { return pressTakenByUi; }

  // The world point at the centre of the object's tap area (which it must have).
  static Vec2 TapCentre(const GameObject& object);

 private:
  // How far the pointer moves, in reference pixels, before a press becomes a scroll.
  static constexpr float kDragSlop = 24.0f;
  // Reference pixels a step of the wheel scrolls.
  static constexpr float kWheelStep = 120.0f;

  void Press(Vec2 screenPoint, const Camera& camera);
  void Scroll(const Input& input);
  void Wheel(const Input& input);
  GameObject* TopTapTarget(Vec2 worldPoint) const;
  UiElement* TopUiTarget(Vec2 screenPoint) const;
  static UiElement* TopUiTargetIn(const GameObject& object, Vec2 screenPoint);

  const std::vector<GameObject*>& objects;
  ObjectRef pressedUi;
  UiElement* pressedComponent = nullptr;  // valid while pressedUi resolves
  bool pressTakenByUi = false;
  // The panel a press began on, where it began, and whether it scrolls now.
  ObjectRef dragPanel;
  Vec2 dragFrom;
  bool scrolling = false;
};

}  // namespace platform
