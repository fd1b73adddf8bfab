#include "platform/ui/ScreenAnchor.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

void ScreenAnchor::OnCreate() {
  // The element is placed in screen pixels, so no anchor may move it again.
  Object().SetAnchor(UiAnchor::Pinned);
  Follow();
}

void ScreenAnchor::Follow() {
  GameObject* followed = target.Get();
  if (!followed) {
    GetScene().Remove(Object());
    return;
  }
  Vec3 world = followed->Position();
  Vec2 point = GetScene().GetCamera().WorldToScreen({world.x, world.y});
  Rect rect = Object().UiRect().value_or(Rect{});
  Rect parent = Object().Parent() ? Object().Parent()->ScreenRect() : Rect{};
  // The parent's rectangle is on the screen; the element's is in the layout's
  // pixels, which the UI's scale draws larger or smaller.
  float scale = GetScene().GetUiScale();
  rect.x = (point.x - parent.x) / scale + offset.x - rect.width / 2.0f;
  rect.y = (point.y - parent.y) / scale + offset.y - rect.height / 2.0f;
  Object().SetUiRect(rect);
  bool shown = followed->ActiveInHierarchy();
  for (GameObject* child : Object().Children()) {
    if (child->ActiveSelf() != shown) child->SetActive(shown);
  }
}

}  // namespace platform
