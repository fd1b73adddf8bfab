// One loaded scene: its objects in creation order, their indexes by name and
// tag, its components and the list of those to update, its scheduler, and the
// frame steps that walk them (contacts and the pointer in rooms of their own).
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Contacts.h"
#include "platform/core/Focus.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/PointerRouter.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Template.h"

namespace platform {

class Engine;

class Scene {
 public:
  Scene(Engine& engine, int index);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int Index() const { return index; }
  Engine& GetEngine() const { return engine; }
  Scheduler& GetScheduler() { return scheduler; }
  // The engine's camera and safe insets, which follow the screen's shape.
  const Camera& GetCamera() const;
  SafeInsets GetSafeInsets() const;
  float GetUiScale() const;

  // Builders and components create objects; before Start no component call runs.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A UI element with a rectangle relative to its parent's.
  GameObject& CreateUi(std::string name, GameObject* parent, Rect rect);
  // Builds the template at a world position, unrotated, and runs the creation
  // calls (then the shown calls) of its components inside this call.
  GameObject& Instantiate(const Template& recipe, Vec3 position, GameObject* parent = nullptr);
  // Removal after `delay` seconds of game time, with the children, in step 7.
  void Remove(GameObject& object, double delay = 0.0);

  // The world point at the centre of the object's tap area (which it must have).
  static Vec2 TapCentre(const GameObject& object) { return PointerRouter::TapCentre(object); }

  // The first active object with the tag, in creation order, or null.
  GameObject* FindWithTag(std::string_view tag) const;
  // Every active object with the tag, in creation order.
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // The same into `found`, which is cleared first: a caller that asks every
  // frame keeps one vector and allocates nothing.
  void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& found) const;
  // The scene's own list of the active objects with the tag, in creation
  // order, kept up to date for as long as the scene lives: a caller that asks
  // every frame keeps the reference and looks nothing up. Copy it before
  // showing, hiding, tagging or removing objects while walking it.
  const std::vector<GameObject*>& ActiveWithTag(std::string_view tag);
  // The first object (active or not) whose path ends in `nameOrPath`, matched by
  // whole path parts ("quest[3]/claimButton" matches "Canvas/panelQuest/quest[3]/claimButton").
  GameObject* Find(std::string_view nameOrPath, bool activeOnly = false) const;
  // Every such object, in creation order, into `found` (cleared first).
  void FindAll(std::string_view nameOrPath, std::vector<GameObject*>& found,
               bool activeOnly = false) const;
  // The first component of a kind on an object active in the hierarchy.
  template <class T>
  T* FindComponent() const {
    for (GameObject* object : objects) {
      if (!object->ActiveInHierarchy() || object->IsRemoved()) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // Live objects in creation order (within the removal step's hidden calls, also those
  // removed in it, which IsRemoved tells).
  const std::vector<GameObject*>& Objects() const { return objects; }
  // UI elements in draw order (depth first from the UI roots, in creation order).
  std::vector<GameObject*> UiDrawOrder() const;

  // Frame steps, called by the engine in order.
  void Start();
  void DeliverContacts();
  void RoutePointer(const Input& input) { pointer.Route(input, GetCamera()); }
  void UpdateComponents();
  void RunScheduled();
  void FlushRemovals();
  void Quit();
  // Removes every object with its hidden calls.
  void Teardown();

  bool Started() const { return started; }
  // True from step 4 to the end of the frame when this frame's press went to a
  // UI element (a shown button or slider, or a blocking panel), so a component
  // that reads the pointer itself can tell a press on the UI from one on the
  // street.
  bool PressTakenByUi() const { return pointer.PressTakenByUi(); }
  // What keys and a pad act on; a scene starts with nothing focused.
  Focus& GetFocus() { return focus; }
  const Focus& GetFocus() const { return focus; }

  // Called by GameObject.
  void ActiveChanged(const std::vector<GameObject*>& changed, bool nowActive);
  void ComponentAttached(Component& component);
  ObjectRegistry& Registry();

  // Multiplies the colour of every world sprite as it is drawn, so the night
  // falls on the whole street at once; the UI keeps its own colours.
  Color worldTint;

 private:
  struct PendingRemoval {
    ObjectRef ref;
    double dueTime;
  };

  void RunCreation(const std::vector<Component*>& created, bool showActive);
  void CollectTree(GameObject& root, std::vector<GameObject*>& out) const;
  void RemoveNow(GameObject& object);
  void DropRemoved();
  friend class GameObject;
  void Retag(GameObject& object, std::string tag);
  // Brings the object's place in its tag's active list in line with its state.
  void ListTagged(GameObject& object);
  void UnlistTagged(GameObject& object);
  void TriggerSet(GameObject& object);
  void Rename(GameObject& object, std::string name);
  void ListUpdater(Component& component);
  void FollowLocale();
  void RemoveDue(double now);
  static void InsertInOrder(std::vector<Component*>& list, Component* component);
  void UnlistUpdater(Component& component);

  Engine& engine;
  int index;
  Scheduler scheduler;
  std::vector<std::unique_ptr<GameObject>> owned;
  std::vector<GameObject*> objects;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  // The objects of each tag in creation order (ids grow with creation), all of
  // them and those active in the hierarchy, so a lookup asked every frame
  // copies its answer and looks at nothing else.
  struct TagGroup {
    std::vector<GameObject*> all;
    std::vector<GameObject*> active;
  };
  std::unordered_map<std::string, TagGroup, NameHash, std::equal_to<>> tagged;
  std::vector<Component*> components;  // creation order
  // The components with an Update on objects active in the hierarchy, in
  // creation order, so a frame visits only those. A shown object's components
  // join as it is shown; hidden ones and those whose Update turned out empty
  // are skipped and dropped after the loop. Built whole when the scene starts.
  std::vector<Component*> updaters;
  // Listed during the loop but not to run until the next frame: made in it, or
  // shown when the loop had passed their place.
  std::vector<Component*> joining;
  bool updatersStale = true;
  bool updatersUntidy = false;
  int localeSeen = -1;  // the language the components were last told of; -1 before the first frame
  bool updating = false;
  std::uint64_t updatingOrder = 0;  // of the component whose Update runs
  std::uint64_t firstNewOrder = 0;  // the first made during the loop
  std::uint64_t nextOrder = 1;
  // The objects of each name in creation order, for lookups by name or path.
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> named;
  Contacts contacts;
  std::vector<std::unique_ptr<GameObject>> graveyard;
  // Removed in this step and still in `objects`, `components` and `owned` until DropRemoved.
  std::vector<GameObject*> justRemoved;
  std::vector<PendingRemoval> removals;
  double firstRemovalDue = std::numeric_limits<double>::infinity();
  PointerRouter pointer{objects};
  Focus focus;
  int instantiating = 0;
  std::uint64_t nextId = 1;
  bool started = false;
  bool starting = false;
  bool tornDown = false;
};

}  // namespace platform
