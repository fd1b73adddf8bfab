/*
 * Recentres the element on the target's projected screen point at creation and on each update, and
 * removes the element when the target reference yields nothing.
 */
#include "platform/ui/ScreenAnchor.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

void ScreenAnchor::Follow() {
  GameObject* followed = target.Get();
  if (!followed) {
    GetScene().Remove(Object());
    return;
  }
  Vec3 world = followed->Position();
  Vec2 point = Camera::WorldToScreen({world.x, world.y});
  Rect rect = Object().uiRect.value_or(Rect{});
  Rect parent = Object().Parent() ? Object().Parent()->ScreenRect() : Rect{};
  // The rectangle is relative to the parent, so the parent's origin comes off: point 500, offset
  // 0, width 100 and parent 50 give 400.
  rect.x = point.x + offset.x - rect.width / 2.0f - parent.x;
  rect.y = point.y + offset.y - rect.height / 2.0f - parent.y;
  Object().uiRect = rect;
  bool shown = followed->ActiveInHierarchy();
  for (GameObject* child : Object().Children()) {
    if (child->ActiveSelf() != shown) child->SetActive(shown);
  }
}

}  // namespace platform
