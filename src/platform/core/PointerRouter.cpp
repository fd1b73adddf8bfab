#include "platform/core/PointerRouter.h"

#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollPanel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiElement.h"

namespace platform {

namespace {

bool IsUiRoot(const GameObject& object) {
  return object.IsUi() && (!object.Parent() || !object.Parent()->IsUi());
}

}  // namespace

Vec2 PointerRouter::TapCentre(const GameObject& object) {
  Vec3 position = object.Position();
  Vec2 scale = object.WorldScale();
  Vec2 offset = object.tapArea->offset;
  return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

// The draw order backwards, the last drawn first: the UI roots from the last made, and in
// each tree the children from the last before their parent. A hidden object's whole tree is
// hidden, so it is passed over without a look inside; a press costs what is shown.
UiElement* PointerRouter::TopUiTarget(Vec2 screenPoint) const {
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    if (!IsUiRoot(**it)) continue;
    if (UiElement* hit = TopUiTargetIn(**it, screenPoint)) return hit;
  }
  return nullptr;
}

UiElement* PointerRouter::TopUiTargetIn(const GameObject& object, Vec2 screenPoint) {
  if (!object.ActiveInHierarchy() || object.IsRemoved()) return nullptr;
  const std::vector<GameObject*>& children = object.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (UiElement* hit = TopUiTargetIn(**it, screenPoint)) return hit;
  }
  if (!object.IsUi() || !object.ScreenRect().Contains(screenPoint)) return nullptr;
  UiElement* blocking = nullptr;
  for (const auto& component : object.Components()) {
    auto* element = dynamic_cast<UiElement*>(component.get());
    if (!element || !element->TakesInput()) continue;
    // A button or slider on a panel gets the press before the panel itself.
    if (!dynamic_cast<Image*>(element)) return element;
    blocking = element;
  }
  return blocking;
}

GameObject* PointerRouter::TopTapTarget(Vec2 worldPoint) const {
  GameObject* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0.0f;
  for (GameObject* object : objects) {
    if (!object->tapArea || !object->ActiveInHierarchy() || object->IsRemoved()) continue;
    Vec2 centre = TapCentre(*object);
    Vec2 scale = object->WorldScale();
    float halfWidth = object->tapArea->size.x * std::fabs(scale.x) / 2.0f;
    float halfHeight = object->tapArea->size.y * std::fabs(scale.y) / 2.0f;
    if (std::fabs(worldPoint.x - centre.x) > halfWidth ||
        std::fabs(worldPoint.y - centre.y) > halfHeight) {
      continue;
    }
    auto* renderer = object->GetComponent<SpriteRenderer>();
    int order = renderer ? renderer->order : 0;
    float z = object->Position().z;
    // Later in creation order draws later among equals, so it wins ties.
    if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
      best = object;
      bestOrder = order;
      bestZ = z;
    }
  }
  return best;
}

void PointerRouter::Press(Vec2 screenPoint, const Camera& camera) {
  if (UiElement* element = TopUiTarget(screenPoint)) {
    pressTakenByUi = true;
    ScrollPanel* panel = ScrollPanel::Around(element->Object());
    // A slider's drag is its own.
    if (panel && !dynamic_cast<Slider*>(element)) dragPanel = panel->Object().Ref();
    dragFrom = screenPoint;
    pressedUi = element->Object().Ref();
    pressedComponent = element;
    element->OnPointerDown(screenPoint);
  } else if (GameObject* target = TopTapTarget(camera.ScreenToWorld(screenPoint))) {
    const auto& components = target->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (components[i]->created) components[i]->OnTap();
    }
  }
}

// A press on a panel larger than the screen that moves past the slop scrolls
// the panel from then on, and the control it began on is let go unfired.
void PointerRouter::Scroll(const Input& input) {
  GameObject* owner = dragPanel.Get();
  ScrollPanel* panel = owner ? owner->GetComponent<ScrollPanel>() : nullptr;
  if (!panel || !owner->ActiveInHierarchy() || !input.pointerHeld) {
    dragPanel = {};
    scrolling = false;
    return;
  }
  const Vec2 moved{input.pointerPosition.x - dragFrom.x, input.pointerPosition.y - dragFrom.y};
  if (!scrolling) {
    if (std::fabs(moved.x) < kDragSlop && std::fabs(moved.y) < kDragSlop) return;
    if (!panel->CanScroll()) return;
    scrolling = true;
    if (GameObject* pressed = pressedUi.Get()) {
      UiElement* element = pressedComponent;
      pressedUi = {};
      if (pressed->ActiveInHierarchy()) element->OnPointerUp(input.pointerPosition, false);
    }
  }
  panel->ScrollBy({-moved.x, -moved.y});
  dragFrom = input.pointerPosition;
}

void PointerRouter::Wheel(const Input& input) {
  if (input.wheel == 0.0f) return;
  UiElement* element = TopUiTarget(input.pointerPosition);
  ScrollPanel* panel = element ? ScrollPanel::Around(element->Object()) : nullptr;
  if (panel) panel->ScrollBy({0.0f, -input.wheel * kWheelStep});
}

void PointerRouter::Route(const Input& input, const Camera& camera) {
  pressTakenByUi = false;
  Wheel(input);
  if (input.pointerDown) {
    dragPanel = {};
    scrolling = false;
    Press(input.pointerPosition, camera);
  }
  if (!input.pointerDown || !input.pointerUp) Scroll(input);
  GameObject* pressed = pressedUi.Get();
  if (!pressed || !pressed->ActiveInHierarchy()) {
    pressedUi = {};
    return;
  }
  if (input.pointerHeld && !input.pointerUp) pressedComponent->OnPointerDrag(input.pointerPosition);
  if (input.pointerUp) {
    bool inside = pressed->ScreenRect().Contains(input.pointerPosition);
    UiElement* element = pressedComponent;
    pressedUi = {};
    element->OnPointerUp(input.pointerPosition, inside);
  }
}

}  // namespace platform
