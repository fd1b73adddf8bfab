#include "platform/ui/ScrollPanel.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

ScrollPanel* ScrollPanel::Around(const GameObject& object) {
  for (const GameObject* up = &object; up; up = up->Parent()) {
    auto* panel = up->GetComponent<ScrollPanel>();
    if (panel && up->ActiveInHierarchy()) return panel;
  }
  return nullptr;
}

namespace {

// The offsets that bring first the one end and then the other of a span
// `start`..`end` (where it stands unscrolled) onto `0`..`visible`; a span that
// fits needs none.
ScrollPanel::Limits LimitsOf(float start, float end, float visible) {
  ScrollPanel::Limits limits;
  if (start >= 0.0f && end <= visible) return limits;
  limits.least = std::min(0.0f, start);
  limits.most = std::max(limits.least, end - visible);
  return limits;
}

}  // namespace

float ScrollPanel::VisibleHeight() const {
  return Camera::kReferenceHeight - clearBelow * GetScene().GetUiScale();
}

ScrollPanel::Reach ScrollPanel::Extent() const {
  const GameObject& self = Object();
  bool any = false;
  Rect all;
  for (const GameObject* part : self.Children()) {
    if (!part->ActiveSelf() || !part->IsUi() || part->FollowsHud()) continue;
    Rect rect = part->ScreenRect();
    if (!any) {
      all = rect;
      any = true;
      continue;
    }
    const float right = std::max(all.x + all.width, rect.x + rect.width);
    const float bottom = std::max(all.y + all.height, rect.y + rect.height);
    all.x = std::min(all.x, rect.x);
    all.y = std::min(all.y, rect.y);
    all.width = right - all.x;
    all.height = bottom - all.y;
  }
  if (!any) return {};
  // Where the parts stand unscrolled.
  all.x += self.Scroll().x;
  all.y += self.Scroll().y;
  return {LimitsOf(all.x, all.x + all.width, GetScene().GetCamera().width),
          LimitsOf(all.y, all.y + all.height, VisibleHeight())};
}

bool ScrollPanel::CanScroll() const {
  Reach reach = Extent();
  return reach.across.most > reach.across.least || reach.down.most > reach.down.least;
}

void ScrollPanel::ScrollTo(Vec2 offset) {
  Reach reach = Extent();
  Object().SetScroll({std::clamp(offset.x, reach.across.least, reach.across.most),
                      std::clamp(offset.y, reach.down.least, reach.down.most)});
}

void ScrollPanel::ScrollBy(Vec2 referencePixels) {
  ScrollTo({Object().Scroll().x + referencePixels.x, Object().Scroll().y + referencePixels.y});
}

namespace {

// The least change of `offset` that brings `start`..`end` onto 0..`visible`,
// its start first when it is longer.
float IntoView(float offset, float start, float end, float visible) {
  if (end > visible) offset += end - visible;
  const float startAfter = start - (end > visible ? end - visible : 0.0f);
  if (startAfter < 0.0f) offset += startAfter;
  return offset;
}

}  // namespace

void ScrollPanel::ScrollIntoView(const GameObject& part) {
  const Rect rect = part.ScreenRect();
  const GameObject& self = Object();
  ScrollTo({IntoView(self.Scroll().x, rect.x, rect.x + rect.width, GetScene().GetCamera().width),
            IntoView(self.Scroll().y, rect.y, rect.y + rect.height, VisibleHeight())});
}

// Shown at its top; a panel wider than the screen shows its right edge, where
// the close button stands, so the way out is always in sight.
void ScrollPanel::OnShow() {
  Object().SetScroll({0.0f, 0.0f});
  const Reach reach = Extent();
  ScrollTo({reach.across.most, reach.down.least});
}

// The screen may have changed its shape since the last frame.
void ScrollPanel::Update() {
  ScrollTo(Object().Scroll());
}

}  // namespace platform
