// The pointer step (step 4 of the frame): a press goes to the topmost shown UI
// element that takes input, else to the topmost tap area under it; the element
// pressed follows the pointer's drag and hears its release.
#pragma once

#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"

namespace platform {

class GameObject;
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
  void Press(Vec2 screenPoint, const Camera& camera);
  GameObject* TopTapTarget(Vec2 worldPoint) const;
  UiElement* TopUiTarget(Vec2 screenPoint) const;
  static UiElement* TopUiTargetIn(const GameObject& object, Vec2 screenPoint);

  const std::vector<GameObject*>& objects;
  ObjectRef pressedUi;
  UiElement* pressedComponent = nullptr;  // valid while pressedUi resolves
  bool pressTakenByUi = false;
};

}  // namespace platform
