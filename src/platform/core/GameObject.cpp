/*
 * Keeps an object's transform, active state and screen placing in step with its parents. World
 * position, rotation and scale are not stored: they are worked out from local values by walking up
 * the parents. The active state runs the other way, pushed down to the children and then reported
 * to the scene. Screen rectangles come from the nearest parent with a UI rectangle and are kept
 * until the layout or the engine's layout epoch changes. Names, tags, trigger areas and new
 * components also go through the scene, which does its own bookkeeping for them.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {

// Does not write `tag` here: the scene gets the object and the new value together, because its
// index of tags has to follow the change.
void GameObject::SetTag(std::string value) {
  scene.Retag(*this, std::move(value));
}

void GameObject::SetName(std::string value) {
  scene.Rename(*this, std::move(value));
}

void GameObject::SetTrigger(TriggerArea area) {
  // Stored before the scene is told, so the scene can already read the new area from the object.
  trigger = area;
  scene.TriggerSet(*this);
}

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// Turns the x axis towards the y axis: (1, 0) by 90 degrees gives (0, 1). Zero degrees returns the
// point exactly, with no rounding and no trigonometry.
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

// Compares from the last part backwards while climbing the parents. For "quest[3]/claimButton"
// this object must be named "claimButton" and its parent "quest[3]"; parents above that are not
// looked at. Running out of parents before parts gives false.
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
  // `changed` stays empty when a parent is inactive: only `activeSelf` flips, and it takes effect
  // once the parent is active again. The scene is called after the whole walk, so every flag below
  // is settled by then.
  RefreshActiveInHierarchy(parentActive, changed);
  if (!changed.empty()) scene.ActiveChanged(changed, activeInHierarchy);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed) {
  bool now = parentActive && activeSelf;
  // An unchanged state ends the walk here, since the children depend only on this flag and their
  // own `activeSelf`. A child switched off by itself therefore stays off when its parent is shown.
  if (now == activeInHierarchy) return;
  activeInHierarchy = now;
  changed.push_back(this);
  for (GameObject* child : children) child->RefreshActiveInHierarchy(now, changed);
}

// Applies each parent from the nearest up: scale, then turn, then move. A local (10, 0) under a
// parent at (100, 50), turned 90 degrees and scaled (2, 1), becomes (20, 0), then (0, 20), then
// (100, 70). Depth is only added, never scaled.
void GameObject::LocalToWorld(Vec3& position, float& rotation, Vec2& scale) const {
  position = localPosition;
  rotation = localRotation;
  scale = localScale;
  for (const GameObject* up = parent; up; up = up->parent) {
    Vec2 scaled{position.x * up->localScale.x, position.y * up->localScale.y};
    Vec2 turned = Rotate(scaled, up->localRotation);
    position = {up->localPosition.x + turned.x, up->localPosition.y + turned.y,
                up->localPosition.z + position.z};
    rotation += up->localRotation;
    scale = {scale.x * up->localScale.x, scale.y * up->localScale.y};
  }
}

Vec3 GameObject::ParentedPosition() const {
  Vec3 position;
  float rotation;
  Vec2 scale;
  LocalToWorld(position, rotation, scale);
  return position;
}

// The parent's position, rotation and scale in one walk up.
void GameObject::SetParentedPosition(Vec3 world) {
  Vec3 parentPosition;
  float parentRotation;
  Vec2 parentScale;
  parent->LocalToWorld(parentPosition, parentRotation, parentScale);
  // Takes the parent's steps back in reverse order: (100, 70) less (100, 50) is (0, 20), turned
  // back (20, 0), divided by the scale (10, 0). An axis the parent scales to zero gets local 0
  // instead of a division by zero. Needs a parent; SetPosition checks for one.
  Vec2 relative = Rotate({world.x - parentPosition.x, world.y - parentPosition.y}, -parentRotation);
  localPosition = {parentScale.x != 0.0f ? relative.x / parentScale.x : 0.0f,
                   parentScale.y != 0.0f ? relative.y / parentScale.y : 0.0f,
                   world.z - parentPosition.z};
}

// A plain sum of degrees, not wrapped: 270 under a parent at 180 gives 450.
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

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent) return;
  // The world values must be read before the link changes, as they depend on the old parent.
  // `newParent` must not be a descendant of this object, or the walks up the parents would never
  // end.
  Vec3 worldPosition = Position();
  float worldRotation = Rotation();
  Vec2 worldScale = WorldScale();
  if (parent) std::erase(parent->children, this);
  parent = newParent;
  if (parent) {
    parent->children.push_back(this);
    Vec2 parentScale = parent->WorldScale();
    // World scale 3 under a parent of scale 2 becomes local 1.5. On an axis where the parent's
    // scale is zero, the world scale is kept as the local one.
    localScale = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                  parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y};
  } else {
    localScale = worldScale;
  }
  SetPosition(worldPosition);
  SetRotation(worldRotation);
  // `uiRect` keeps its numbers, now read against the new parent, so a UI element may land
  // elsewhere on the screen.
  LayoutChanged();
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

// Searches a child's whole subtree before its next sibling, inactive objects included. The object
// itself is not tested.
GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* child : children) {
    if (child->name == childName) return child;
    if (GameObject* deeper = child->FindChild(childName)) return deeper;
  }
  return nullptr;
}

namespace {

enum class Side { Start, Middle, End, Whole };

// The side an element keeps to along one axis, from where it sits in its
// parent's layout.
Side SideOf(float start, float length, float parentLength) {
  // Only an exact fit counts as stretching. Otherwise the centre decides by thirds: in a parent
  // 900 long the limits are 300 and 600, so an element at 700 with length 100 (centre 750) keeps
  // to the end.
  if (start == 0.0f && length == parentLength) return Side::Whole;
  float centre = start + length / 2.0f;
  if (centre < parentLength / 3.0f) return Side::Start;
  if (centre > parentLength * 2.0f / 3.0f) return Side::End;
  return Side::Middle;
}

Side SideOf(UiAnchor anchor) {
  switch (anchor) {
    case UiAnchor::Left:
    case UiAnchor::Pinned:
      return Side::Start;
    case UiAnchor::Right:
      return Side::End;
    case UiAnchor::Stretch:
      return Side::Whole;
    default:
      return Side::Middle;
  }
}

// One axis of an anchored element: its start and length on the screen.
struct Span {
  float start, length;
};

// Maps a layout span into the frame. Whole ignores the scale and the insets. With layout length
// 900, a frame from 0 to 1200, end inset 20 and scale 1, an element at 700 with length 100 kept to
// the end starts at 1200 - 20 - 200 = 980, still 100 short of the inset edge.
Span SpanOf(Side side, float start, float length, float parentLength, float frameStart,
            float frameLength, float insetStart, float insetEnd, float scale) {
  switch (side) {
    case Side::Whole:
      return {frameStart, frameLength};
    case Side::Start:
      return {frameStart + insetStart + start * scale, length * scale};
    case Side::End:
      return {frameStart + frameLength - insetEnd - (parentLength - start) * scale, length * scale};
    case Side::Middle:
      break;
  }
  // The offset from the parent's middle is scaled and the insets play no part.
  return {frameStart + frameLength / 2.0f + (start - parentLength / 2.0f) * scale, length * scale};
}

}  // namespace

Rect GameObject::ScreenRect() const {
  return Place().rect;
}

namespace {

bool SameRect(const std::optional<Rect>& a, const Rect& b) {
  // An unset rectangle never counts as the same, so the first SetUiRect is stored even when all
  // its values are zero.
  return a && a->x == b.x && a->y == b.y && a->width == b.width && a->height == b.height;
}

}  // namespace

// A setter that changes nothing keeps the placing: the pop-ups and the pulse
// set theirs every frame.
template <class Field, class Value>
void GameObject::ChangeLayout(Field& field, Value value, bool same) {
  if (same) return;
  field = value;
  LayoutChanged();
}

void GameObject::SetUiRect(Rect rect) {
  ChangeLayout(uiRect, rect, SameRect(uiRect, rect));
}
void GameObject::SetAnchor(UiAnchor value) {
  ChangeLayout(anchor, value, anchor == value);
}
void GameObject::SetChildAnchor(UiAnchor value) {
  ChangeLayout(childAnchor, value, childAnchor == value);
}
void GameObject::SetScroll(Vec2 offset) {
  ChangeLayout(scroll, offset, scroll.x == offset.x && scroll.y == offset.y);
}
void GameObject::SetFitsScreenWidth(bool value) {
  ChangeLayout(fitsScreenWidth, value, fitsScreenWidth == value);
}
void GameObject::SetFollowsHud(bool value) {
  ChangeLayout(followsHud, value, followsHud == value);
}

// Goes through children without a UI rectangle too, because elements below them are placed against
// a UI parent further up.
void GameObject::LayoutChanged() {
  placedIn = 0;
  for (GameObject* child : children) child->LayoutChanged();
}

float GameObject::DrawnScale() const {
  const GameObject* uiParent = parent;
  while (uiParent && !uiParent->uiRect) uiParent = uiParent->parent;
  return uiParent ? uiParent->Place().scale : scene.GetUiScale();
}

GameObject::Placed GameObject::Place() const {
  const std::uint64_t epoch = scene.GetEngine().LayoutEpoch();
  // Two things make a kept placing stale: LayoutChanged sets `placedIn` to 0, and the engine moves
  // to another epoch.
  if (placedIn != epoch) {
    placed = PlaceAfresh();
    placedIn = epoch;
  }
  return placed;
}

// Top down: the screen is a stretched frame for the roots; an element in a
// stretched parent is anchored in it, anything deeper moves (and scales) with
// its parent.
GameObject::Placed GameObject::PlaceAfresh() const {
  const GameObject* uiParent = parent;
  while (uiParent && !uiParent->uiRect) uiParent = uiParent->parent;
  const Rect own = uiRect.value_or(Rect{});
  Placed frame;
  if (uiParent) {
    frame = uiParent->Place();
  } else {
    SafeInsets insets = scene.GetSafeInsets();
    frame = {{0.0f, 0.0f, scene.GetCamera().width, Camera::kReferenceHeight},
             scene.GetUiScale(),
             Camera::kReferenceWidth,
             Camera::kReferenceHeight,
             true,
             insets.left,
             insets.right};
  }
  const float scale = followsHud ? HudScale(frame.scale) : frame.scale;
  Placed placed;
  if (frame.stretched) {
    placed = PlaceAnchored(frame, uiParent, scale);
  } else {
    placed.rect = {frame.rect.x + own.x * scale, frame.rect.y + own.y * scale, own.width * scale,
                   own.height * scale};
    placed.layoutWidth = own.width;
    placed.layoutHeight = own.height;
  }
  // The scroll is taken off after scaling, so it counts in screen units. Descendants move along,
  // since their frame is this shifted rectangle.
  if (uiParent && !followsHud) {
    placed.rect.x -= uiParent->scroll.x;
    placed.rect.y -= uiParent->scroll.y;
  }
  // Set last for both branches, since PlaceAnchored leaves the scale at its default.
  placed.scale = ChildScale(scale);
  return placed;
}

float GameObject::ChildScale(float scale) const {
  return fitsScreenWidth ? HudScale(scale) : scale;
}

// With a camera three quarters as wide as the reference width, a scale of 1.2 drops to 0.75 and
// one of 0.6 stays.
float GameObject::HudScale(float scale) const {
  return std::min(scale, scene.GetCamera().width / Camera::kReferenceWidth);
}

GameObject::Placed GameObject::PlaceAnchored(const Placed& frame, const GameObject* uiParent,
                                             float scale) const {
  const Rect own = uiRect.value_or(Rect{});
  Side across = SideOf(own.x, own.width, frame.layoutWidth);
  Side down = SideOf(own.y, own.height, frame.layoutHeight);
  const bool centred = uiParent && uiParent->childAnchor == UiAnchor::Centre && !followsHud;
  const bool fromTop = uiParent && uiParent->fitsScreenWidth && scale > 1.0f;
  // Pinned wins over everything vertically, even a full-height element. Keeping rows from the top
  // applies only above scale 1 and leaves full-height and bottom elements alone.
  if (anchor == UiAnchor::Pinned || (fromTop && down != Side::Whole && down != Side::End)) {
    down = Side::Start;
  } else if (centred && down != Side::Whole) {
    down = Side::Middle;
  }
  // The element's own anchor comes first, then the parent's `childAnchor`, then the side told from
  // its position. A full-width element ignores the parent's choice.
  if (anchor != UiAnchor::Auto) {
    across = SideOf(anchor);
  } else if (across != Side::Whole && uiParent && uiParent->childAnchor != UiAnchor::Auto) {
    across = SideOf(uiParent->childAnchor);
  }
  Span x = SpanOf(across, own.x, own.width, frame.layoutWidth, frame.rect.x, frame.rect.width,
                  frame.insetLeft, frame.insetRight, scale);
  Span y = SpanOf(down, own.y, own.height, frame.layoutHeight, frame.rect.y, frame.rect.height,
                  0.0f, 0.0f, scale);
  Placed placed;
  placed.rect = {x.start, y.start, x.length, y.length};
  placed.layoutWidth = own.width;
  placed.layoutHeight = own.height;
  // Only what stretches across the screen anchors its own children.
  if (across == Side::Whole) {
    placed.stretched = true;
    placed.insetLeft = frame.insetLeft;
    placed.insetRight = frame.insetRight;
  }
  return placed;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The links are set before the scene hears of the component, so they are ready in any call it
  // makes. `added` stays valid after the move, because only the owning pointer changes hands.
  component->gameObject = this;
  component->engine = &scene.GetEngine();
  component->deltaTime = &scene.GetEngine().DeltaTimeSource();
  Component& added = *component;
  components.push_back(std::move(component));
  scene.ComponentAttached(added);
}

}  // namespace platform
