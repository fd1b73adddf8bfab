// A scene object: name, tag, active state, transform, hierarchy, components,
// and the optional trigger area, tap area and UI rectangle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Areas.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/UiAnchor.h"

namespace platform {

class Scene;

// One address per component kind, which marks a component with its exact kind.
template <class T>
struct KindMark {
  static inline const char mark = 0;
};

class GameObject {
 public:
  GameObject(Scene& scene, std::string name, std::uint64_t id);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return name; }
  // The scene keeps an index of names, so a lookup by name visits only the
  // objects that carry it.
  void SetName(std::string value);
  const std::string& Tag() const { return tag; }
  // The scene keeps an index of tagged objects, so a tag lookup visits only them.
  void SetTag(std::string value);
  // Names from the root down, joined by '/'.
  std::string Path() const;
  // Whether the path ends in `nameOrPath`, matched by whole parts:
  // "quest[3]/claimButton" matches "Canvas/panelQuest/quest[3]/claimButton".
  bool PathEndsWith(std::string_view nameOrPath) const;

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  // Runs the shown or hidden calls of every component whose object changes
  // "active in the hierarchy", inside this call; routines of objects that stop
  // being active end at once.
  void SetActive(bool active);

  // World transform. Rotation is about z in degrees; a negative x scale mirrors.
  // A root's is its own, answered here: most moving objects are roots.
  Vec3 Position() const { return parent ? ParentedPosition() : localPosition; }
  void SetPosition(Vec3 world) {
    if (parent) {
      SetParentedPosition(world);
    } else {
      localPosition = world;
    }
  }
  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 local) { localPosition = local; }
  float Rotation() const;
  void SetRotation(float worldDegrees);
  Vec2 LocalScale() const { return localScale; }
  void SetLocalScale(Vec2 scale) { localScale = scale; }
  Vec2 WorldScale() const;
  // Both at once, in one walk up the parents.
  void WorldPositionAndScale(Vec3& position, Vec2& scale) const {
    if (parent) {
      float rotation;
      LocalToWorld(position, rotation, scale);
    } else {
      position = localPosition;
      scale = localScale;
    }
  }

  GameObject* Parent() const { return parent; }
  const std::vector<GameObject*>& Children() const { return children; }
  // Re-parents, keeping the world position, rotation and scale. Null makes it a root.
  void SetParent(GameObject* newParent);
  // Moves the object to the end of its parent's children, so it draws after
  // (on top of) its siblings.
  void SetAsLastSibling();
  // The first descendant (depth first) with that name, or null.
  GameObject* FindChild(std::string_view childName) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->kind = &KindMark<T>::mark;
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // A kind marked final is told by the mark AddComponent left, a comparison
  // of two addresses, where a kind with subclasses needs a cast.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if constexpr (std::is_final_v<T>) {
        if (component->kind == &KindMark<T>::mark) return static_cast<T*>(component.get());
      } else if (auto* typed = dynamic_cast<T*>(component.get())) {
        return typed;
      }
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  const std::optional<TriggerArea>& Trigger() const { return trigger; }
  // The scene keeps the objects with a trigger area, so the contact step
  // visits only them.
  void SetTrigger(TriggerArea area);
  std::optional<TapArea> tapArea;

  // UI elements carry a rectangle in reference pixels, relative to the
  // top-left corner of the parent's rectangle.
  bool IsUi() const { return uiRect.has_value(); }
  const std::optional<Rect>& UiRect() const { return uiRect; }
  void SetUiRect(Rect rect);
  // How the element follows the screen's width, and what `Auto` means for its
  // children (a modal panel's dimmer keeps its whole panel centred).
  UiAnchor Anchor() const { return anchor; }
  void SetAnchor(UiAnchor value);
  UiAnchor ChildAnchor() const { return childAnchor; }
  void SetChildAnchor(UiAnchor value);
  // How far the children are moved up and left on the screen, in reference
  // pixels: a panel larger than the screen scrolls (ScrollPanel).
  Vec2 Scroll() const { return scroll; }
  void SetScroll(Vec2 offset);
  // Its children are drawn no larger than lets the whole layout's width fit
  // the screen, and when drawn larger than the layout they keep their rows
  // from the top: a HUD whose rows and columns must not run into each other.
  bool FitsScreenWidth() const { return fitsScreenWidth; }
  void SetFitsScreenWidth(bool value);
  // A copy of a HUD element over a panel (the money plate) is laid out as the
  // HUD is: at the HUD's scale, so it lies on the HUD's own, and never moved
  // when its panel scrolls.
  bool FollowsHud() const { return followsHud; }
  void SetFollowsHud(bool value);
  // The rectangle on the screen, in reference pixels: the rectangles of the
  // parents added up and the anchors applied for the screen's width.
  Rect ScreenRect() const;
  // The scale it is drawn at against its layout (its text's size too): the
  // UI scale, or less inside what must fit the screen's width.
  float DrawnScale() const;

  ObjectRef Ref() const { return ref; }
  std::uint64_t Id() const { return id; }
  Scene& GetScene() const { return scene; }
  bool IsRemoved() const { return removed; }
  std::int64_t CreatedFrame() const { return createdFrame; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy(bool parentActive, std::vector<GameObject*>& changed);
  void LocalToWorld(Vec3& position, float& rotation, Vec2& scale) const;
  Vec3 ParentedPosition() const;
  void SetParentedPosition(Vec3 world);
  // Where an element lands on the screen, and what its children need: its
  // size in the layout and, for one that stretches, the safe insets its
  // edge-anchored children keep.
  struct Placed {
    Rect rect;
    float scale = 1.0f;  // the UI scale its children are drawn at
    float layoutWidth = 0.0f;
    float layoutHeight = 0.0f;
    bool stretched = false;
    float insetLeft = 0.0f;
    float insetRight = 0.0f;
  };
  // Kept until its layout, a parent's or the screen's changes: the HUD, the
  // pop-ups and the pointer ask for the same rectangles frame after frame.
  Placed Place() const;
  Placed PlaceAfresh() const;
  // Its own placing and every descendant's are to be worked out again.
  void LayoutChanged();
  template <class Field, class Value>
  void ChangeLayout(Field& field, Value value, bool same);
  Placed PlaceAnchored(const Placed& frame, const GameObject* uiParent, float scale) const;
  // The scale this element's children are drawn at, given its own.
  // `scale`, no larger than lets the whole layout's width fit the screen.
  float HudScale(float scale) const;
  float ChildScale(float scale) const;

  Scene& scene;
  std::optional<TriggerArea> trigger;
  std::string name;
  std::string tag;
  std::uint64_t id;
  ObjectRef ref;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool removed = false;
  std::int64_t createdFrame = 0;

  std::optional<Rect> uiRect;
  UiAnchor anchor = UiAnchor::Auto;
  UiAnchor childAnchor = UiAnchor::Auto;
  Vec2 scroll;
  bool fitsScreenWidth = false;
  bool followsHud = false;
  mutable Placed placed;
  mutable std::uint64_t placedIn = 0;  // the layout epoch it was placed in; 0 for none

  Vec3 localPosition;
  float localRotation = 0.0f;
  Vec2 localScale{1.0f, 1.0f};
  GameObject* parent = nullptr;
  std::vector<GameObject*> children;
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace platform
