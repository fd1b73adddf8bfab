// One loaded scene: its objects in creation order, its components, its
// scheduler, and the frame steps that walk them.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scheduler.h"
#include "platform/Template.h"

namespace platform {

class Engine;
class UiElement;

class Scene {
 public:
  Scene(Engine& engine, int index);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int Index() const { return index; }
  Engine& GetEngine() const { return engine; }
  Scheduler& GetScheduler() { return scheduler; }

  // Builders and components create objects; before Start no component call runs.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A UI element with a rectangle relative to its parent's.
  GameObject& CreateUi(std::string name, GameObject* parent, Rect rect);
  // Builds the template at a world position, unrotated, and runs the creation
  // calls (then the shown calls) of its components inside this call.
  GameObject& Instantiate(const Template& recipe, Vec3 position, GameObject* parent = nullptr);
  // Removal after `delay` seconds of game time, with the children, in step 7.
  void Remove(GameObject& object, double delay = 0.0);

  // The first active object with the tag, in creation order, or null.
  GameObject* FindWithTag(std::string_view tag) const;
  // Every active object with the tag, in creation order.
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // The first object (active or not) whose path ends in `nameOrPath`, matched by
  // whole path parts ("quest[3]/claimButton" matches "Canvas/panelQuest/quest[3]/claimButton").
  GameObject* Find(std::string_view nameOrPath, bool activeOnly = false) const;
  // The first component of a kind on an object active in the hierarchy.
  template <class T>
  T* FindComponent() const {
    for (GameObject* object : objects) {
      if (!object->ActiveInHierarchy() || object->IsRemoved()) continue;
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // Live objects in creation order.
  const std::vector<GameObject*>& Objects() const { return objects; }
  // UI elements in draw order (depth first from the UI roots, in creation order).
  std::vector<GameObject*> UiDrawOrder() const;

  // Frame steps, called by the engine in order.
  void Start();
  void DeliverContacts();
  void RoutePointer(const Input& input);
  void UpdateComponents();
  void RunScheduled();
  void FlushRemovals();
  void Quit();
  // Removes every object with its hidden calls.
  void Teardown();

  bool Started() const { return started; }

  // Called by GameObject.
  void ActiveChanged(const std::vector<GameObject*>& changed, bool nowActive);
  void ComponentAttached(Component& component);
  ObjectRegistry& Registry();

 private:
  struct PendingRemoval {
    ObjectRef ref;
    double dueTime;
  };

  void RunCreation(const std::vector<Component*>& created, bool showActive);
  void CollectTree(GameObject& root, std::vector<GameObject*>& out) const;
  void RemoveNow(GameObject& object);
  GameObject* TopTapTarget(Vec2 worldPoint) const;
  UiElement* TopUiTarget(Vec2 screenPoint) const;
  bool Overlaps(const GameObject& a, const GameObject& b) const;

  Engine& engine;
  int index;
  Scheduler scheduler;
  std::vector<std::unique_ptr<GameObject>> owned;
  std::vector<GameObject*> objects;
  std::vector<Component*> components;  // creation order
  std::vector<std::unique_ptr<GameObject>> graveyard;
  std::vector<PendingRemoval> removals;
  std::set<std::pair<std::uint64_t, std::uint64_t>> contacts;
  ObjectRef pressedUi;
  UiElement* pressedComponent = nullptr;  // valid while pressedUi resolves
  int instantiating = 0;
  std::uint64_t nextId = 1;
  bool started = false;
  bool starting = false;
  bool tornDown = false;
};

}  // namespace platform
