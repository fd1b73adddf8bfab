/*
 * Keeps an object's place in the hierarchy, its transform and its active state. Only local
 * transforms are stored, and world values are worked out by walking up the parents on each call,
 * so moving a parent needs no update of its children. Whether an object is active in the hierarchy
 * is stored instead, so SetActive and SetParent refresh it down the tree and then tell the scene
 * which objects changed.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Scene.h"

namespace platform {

void GameObject::SetTag(std::string value) {
  scene.Retag(*this, std::move(value));
}

void GameObject::SetName(std::string value) {
  scene.Rename(*this, std::move(value));
}

void GameObject::SetTrigger(TriggerArea area) {
  trigger = area;
  scene.TriggerSet(*this);
}

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Vec2 Rotate(Vec2 point, float degrees) {
  if (degrees == 0.0f) return point;
  float radians = degrees * kDegreesToRadians;
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {point.x * c - point.y * s, point.x * s + point.y * c};
}

}  // namespace

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t id)
    : scene(scene), name(std::move(name)), id(id) {}

GameObject::~GameObject() = default;

std::string GameObject::Path() const {
  if (!parent) return name;
  return parent->Path() + "/" + name;
}

// Compares from the last part backwards, climbing one parent for each part: for
// "quest[3]/claimButton", this object must be claimButton and its parent quest[3]. Running out of
// parents before parts is a mismatch.
bool GameObject::PathEndsWith(std::string_view nameOrPath) const {
  const GameObject* at = this;
  while (true) {
    std::size_t slash = nameOrPath.rfind('/');
    std::string_view part =
        slash == std::string_view::npos ? nameOrPath : nameOrPath.substr(slash + 1);
    if (!at || at->name != part) return false;
    if (slash == std::string_view::npos) return true;
    nameOrPath = nameOrPath.substr(0, slash);
    at = at->parent;
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  bool parentActive = !parent || parent->activeInHierarchy;
  std::vector<GameObject*> changed;
  RefreshActiveInHierarchy(parentActive, changed);
  // The whole subtree has its new state before the scene hears of it. Under an inactive parent
  // only activeSelf changes, and nothing is reported.
  if (!changed.empty()) scene.ActiveChanged(changed, activeInHierarchy);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
  bool now = parentActive && activeSelf;
  // An unchanged object ends the descent, because its children depend only on its state and their
  // own flags. Parents enter the list before their children.
  if (now == activeInHierarchy) return;
  activeInHierarchy = now;
  changed.push_back(this);
  for (GameObject* child : children) child->RefreshActiveInHierarchy(now, changed);
}

void GameObject::LocalToWorld(Vec3& position, float& rotation, Vec2& scale) const {
  position = localPosition;
  rotation = localRotation;
  scale = localScale;
  // Each parent applies its scale, then its rotation, then its offset. A local (1, 0) under a
  // parent at (5, 0) with scale 2 and rotation 90 becomes (2, 0), then (0, 2), then (5, 2).
  for (const GameObject* up = parent; up; up = up->parent) {
    Vec2 scaled{position.x * up->localScale.x, position.y * up->localScale.y};
    Vec2 turned = Rotate(scaled, up->localRotation);
    position = {up->localPosition.x + turned.x, up->localPosition.y + turned.y,
                up->localPosition.z + position.z};
    rotation += up->localRotation;
    scale = {scale.x * up->localScale.x, scale.y * up->localScale.y};
  }
}

Vec3 GameObject::Position() const {
  Vec3 position;
  float rotation;
  Vec2 scale;
  LocalToWorld(position, rotation, scale);
  return position;
}

void GameObject::SetPosition(Vec3 world) {
  if (!parent) {
    localPosition = world;
    return;
  }
  Vec3 parentPosition = parent->Position();
  Vec2 parentScale = parent->WorldScale();
  // Undoes the parent's steps in reverse: (5, 2) under that same parent gives (0, 2), then (2, 0),
  // then (1, 0). An axis with a parent scale of zero cannot be divided, so its local value becomes
  // 0.
  Vec2 relative =
      Rotate({world.x - parentPosition.x, world.y - parentPosition.y}, -parent->Rotation());
  localPosition = {parentScale.x != 0.0f ? relative.x / parentScale.x : 0.0f,
                   parentScale.y != 0.0f ? relative.y / parentScale.y : 0.0f,
                   world.z - parentPosition.z};
}

void GameObject::WorldPositionAndScale(Vec3& position, Vec2& scale) const {
  float rotation;
  LocalToWorld(position, rotation, scale);
}

float GameObject::Rotation() const {
  float rotation = localRotation;
  for (const GameObject* up = parent; up; up = up->parent) rotation += up->localRotation;
  return rotation;
}

void GameObject::SetRotation(float worldDegrees) {
  localRotation = worldDegrees - (parent ? parent->Rotation() : 0.0f);
}

Vec2 GameObject::WorldScale() const {
  Vec2 scale = localScale;
  for (const GameObject* up = parent; up; up = up->parent) {
    scale = {scale.x * up->localScale.x, scale.y * up->localScale.y};
  }
  return scale;
}

// The new parent must not be this object or one of its descendants, or the walks up the parents
// would never end.
void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent) return;
  // World values are read before the links change, since they depend on the old parent. A world
  // scale of 1 under a parent of scale 2 is then stored as 0.5.
  Vec3 worldPosition = Position();
  float worldRotation = Rotation();
  Vec2 worldScale = WorldScale();
  if (parent) std::erase(parent->children, this);
  parent = newParent;
  if (parent) {
    parent->children.push_back(this);
    Vec2 parentScale = parent->WorldScale();
    localScale = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                  parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y};
  } else {
    localScale = worldScale;
  }
  SetPosition(worldPosition);
  SetRotation(worldRotation);
  bool parentActive = !parent || parent->activeInHierarchy;
  std::vector<GameObject*> changed;
  RefreshActiveInHierarchy(parentActive, changed);
  if (!changed.empty()) scene.ActiveChanged(changed, activeInHierarchy);
}

void GameObject::SetAsLastSibling() {
  if (!parent) return;
  std::erase(parent->children, this);
  parent->children.push_back(this);
}

// A match below the first child is found before the second child itself is looked at. Inactive
// objects are found too.
GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* child : children) {
    if (child->name == childName) return child;
    if (GameObject* deeper = child->FindChild(childName)) return deeper;
  }
  return nullptr;
}

Rect GameObject::ScreenRect() const {
  Rect rect = uiRect.value_or(Rect{});
  for (const GameObject* up = parent; up; up = up->parent) {
    // Parents without a rectangle add no offset. A rectangle at (10, 20) inside one at (100, 50)
    // lands at (110, 70), with its own size unchanged.
    if (!up->uiRect) continue;
    rect.x += up->uiRect->x;
    rect.y += up->uiRect->y;
  }
  return rect;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // Set before the scene is told, because the component reaches its scene and engine through this
  // pointer.
  component->gameObject = this;
  Component& added = *component;
  components.push_back(std::move(component));
  scene.ComponentAttached(added);
}

}  // namespace platform
