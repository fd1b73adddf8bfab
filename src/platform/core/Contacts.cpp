#include "platform/core/Contacts.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

namespace {

Bounds TriggerBounds(const GameObject& object) {
  const TriggerArea& area = *object.Trigger();
  // One walk up the parents for both the position and the scale.
  Vec3 position;
  Vec2 scale;
  object.WorldPositionAndScale(position, scale);
  Vec2 centre{position.x + area.offset.x * scale.x, position.y + area.offset.y * scale.y};
  scale = {std::fabs(scale.x), std::fabs(scale.y)};
  Vec2 half = area.shape == TriggerArea::Shape::Box
                  ? Vec2{area.size.x * scale.x / 2.0f, area.size.y * scale.y / 2.0f}
                  : Vec2{area.radius * std::max(scale.x, scale.y),
                         area.radius * std::max(scale.x, scale.y)};
  return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

bool BoundsOverlap(const Bounds& a, const Bounds& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

// Distance test of a circle against a box or another circle; two boxes are
// decided by their bounds alone.
bool CircleTouches(const Bounds& circle, const Bounds& other, bool otherIsCircle) {
  float radius = (circle.maxX - circle.minX) / 2.0f;
  float cx = circle.minX + radius;
  float cy = circle.minY + radius;
  if (otherIsCircle) {
    float otherRadius = (other.maxX - other.minX) / 2.0f;
    float dx = cx - (other.minX + otherRadius);
    float dy = cy - (other.minY + otherRadius);
    return dx * dx + dy * dy <= (radius + otherRadius) * (radius + otherRadius);
  }
  float nearestX = std::clamp(cx, other.minX, other.maxX);
  float nearestY = std::clamp(cy, other.minY, other.maxY);
  float dx = cx - nearestX;
  float dy = cy - nearestY;
  return dx * dx + dy * dy <= radius * radius;
}

bool ById(const GameObject* a, const GameObject* b) {
  return a->Id() < b->Id();
}

}  // namespace

void Contacts::Add(GameObject& object) {
  auto at = std::lower_bound(triggered.begin(), triggered.end(), &object, ById);
  if (at != triggered.end() && *at == &object) return;
  triggered.insert(at, &object);
}

void Contacts::Forget(GameObject& object) {
  std::erase(triggered, &object);
}

bool Contacts::Overlaps(const Entry& a, const Entry& b) {
  if (!BoundsOverlap(a.bounds, b.bounds)) return false;
  bool circleA = a.object->Trigger()->shape == TriggerArea::Shape::Circle;
  bool circleB = b.object->Trigger()->shape == TriggerArea::Shape::Circle;
  if (circleA) return CircleTouches(a.bounds, b.bounds, circleB);
  if (circleB) return CircleTouches(b.bounds, a.bounds, false);
  return true;
}

void Contacts::Deliver(std::int64_t frame) {
  Collect(frame);
  FindTouching();
  FindStarted();
  Tell();
}

void Contacts::Collect(std::int64_t frame) {
  entries.clear();
  for (GameObject* object : triggered) {
    if (!object->ActiveInHierarchy() || object->IsRemoved()) continue;
    if (object->CreatedFrame() >= frame) continue;
    entries.push_back({object, TriggerBounds(*object)});
  }
}

void Contacts::FindTouching() {
  // Sweep along x: only areas whose x ranges meet are tested.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.bounds.minX < b.bounds.minX; });
  touching.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i + 1; j < entries.size(); ++j) {
      if (entries[j].bounds.minX > entries[i].bounds.maxX) break;
      if (!Overlaps(entries[i], entries[j])) continue;
      GameObject* a = entries[i].object;
      GameObject* b = entries[j].object;
      if (a->Id() > b->Id()) std::swap(a, b);
      touching.push_back({a->Id(), b->Id(), a, b});
    }
  }
}

// Both lists sorted by their pairs' ids, the new contacts are those of this
// step missing from the last, found in one walk.
void Contacts::FindStarted() {
  std::sort(touching.begin(), touching.end());
  started.clear();
  auto before = last.begin();
  for (const Pair& pair : touching) {
    while (before != last.end() && *before < pair.ids()) ++before;
    if (before == last.end() || *before != pair.ids()) started.push_back(pair);
  }
  last.clear();
  for (const Pair& pair : touching) last.push_back(pair.ids());
}

// A contact call may hide either object, which then hears no more of it; the
// lists are not touched by the calls, which cannot reach this step.
void Contacts::Tell() {
  for (const Pair& pair : started) {
    for (auto [self, other] :
         {std::pair(pair.first, pair.second), std::pair(pair.second, pair.first)}) {
      if (!self->ActiveInHierarchy() || !other->ActiveInHierarchy()) continue;
      const auto& components = self->Components();
      for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->created) components[i]->OnTriggerStart(*other);
      }
    }
  }
}

}  // namespace platform
