/*
 * Holds a scene's objects and components and drives their life: creation, shown and hidden calls,
 * per-frame updates, timed routines and removal. Ids and component orders only rise, so the lists
 * stay sorted by creation and can be searched by halves. Before Start, components are merely
 * collected; Start creates and shows them, and later ones are created as they are attached or when
 * their template is built. Remove only queues: FlushRemovals takes due objects out of the lists
 * and frees their memory one flush later. Lookups by name and tag read lists that creation,
 * renaming, retagging, activity changes and removal keep current.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"

namespace platform {

namespace {

// A removal due no more than this after the current time counts as due, so rounding in summed
// times does not hold it back another frame.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

const Camera& Scene::GetCamera() const {
  return engine.GetCamera();
}

SafeInsets Scene::GetSafeInsets() const {
  return engine.GetSafeInsets();
}

float Scene::GetUiScale() const {
  return engine.UiScale();
}

// The clock is set here so that a routine begun before the first RunScheduled measures its wait
// from the engine's present time and frame.
Scene::Scene(Engine& engine, int index) : engine(engine), index(index) {
  scheduler.SetClock(engine.Time(), engine.Frame());
}

Scene::~Scene() {
  // Routine frames go before the components they belong to.
  scheduler.Clear();
  // References held outside the scene must resolve to null once the objects are freed. No OnHide
  // is called on this path; Teardown is what gives those calls.
  for (auto& object : owned) engine.Registry().Unregister(object->ref);
}

ObjectRegistry& Scene::Registry() {
  return engine.Registry();
}

// The new id is the highest so far, so appending keeps `owned`, `objects` and the name's list in
// id order, which the binary searches in Rename and DropRemoved depend on.
GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name), nextId++);
  GameObject& created = *object;
  created.ref = engine.Registry().Register(&created);
  created.createdFrame = engine.Frame();
  owned.push_back(std::move(object));
  objects.push_back(&created);
  named[created.name].push_back(&created);
  if (parent) {
    created.parent = parent;
    parent->children.push_back(&created);
    // A child of a hidden parent starts hidden. The flag is set directly, without ActiveChanged,
    // as the object has no components to tell yet.
    created.activeInHierarchy = parent->activeInHierarchy;
  }
  return created;
}

GameObject& Scene::CreateUi(std::string name, GameObject* parent, Rect rect) {
  GameObject& created = CreateObject(std::move(name), parent);
  created.SetUiRect(rect);
  return created;
}

GameObject& Scene::Instantiate(const Template& recipe, Vec3 position, GameObject* parent) {
  std::size_t firstComponent = components.size();
  // While this count is above zero ComponentAttached creates nothing, so the tree is built and
  // placed before RunCreation makes its first OnCreate call.
  ++instantiating;
  GameObject& root = CreateObject(recipe.Name(), parent);
  recipe.Build(root);
  root.SetPosition(position);
  --instantiating;
  if (started || starting) {
    // A copy, because an OnCreate may attach more components and move the storage of `components`.
    // With 40 components before and 3 built, it holds those at indexes 40 to 42.
    std::vector<Component*> made(components.begin() + static_cast<std::ptrdiff_t>(firstComponent),
                                 components.end());
    RunCreation(made, true);
  }
  return root;
}

void Scene::ComponentAttached(Component& component) {
  // Orders are unique and rising, so the append below keeps `components` sorted. Before Start the
  // component is only recorded, and Start's snapshot creates it.
  component.order = nextOrder++;
  components.push_back(&component);
  if (component.Object().ActiveInHierarchy()) ListUpdater(component);
  // A component added to a live object outside a template is created at once.
  if ((started || starting) && instantiating == 0) RunCreation({&component}, true);
}

void Scene::InsertInOrder(std::vector<Component*>& list, Component* component) {
  auto at =
      std::lower_bound(list.begin(), list.end(), component,
                       [](const Component* a, const Component* b) { return a->order < b->order; });
  list.insert(at, component);
}

void Scene::ListUpdater(Component& component) {
  // A stale list will be rebuilt whole by UpdateComponents, so adding to it now is pointless.
  // `listed` covers both `updaters` and `joining` and keeps a component from entering twice.
  if (updatersStale || component.listed || component.updateIsEmpty) return;
  component.listed = true;
  if (!updating) {
    InsertInOrder(updaters, &component);
  } else if (component.order > updatingOrder && component.order < firstNewOrder) {
    // Shown by an Update before its place in the loop: it runs in this frame,
    // as it would had it been in the list all along. The place is after the
    // loop's, so the loop's index stays valid.
    InsertInOrder(updaters, &component);
  } else {
    // An insertion before the loop's place would shift the running component one index on and
    // update it twice. With updatingOrder 5 and firstNewOrder 9, order 7 enters the loop, while
    // orders 2 and 9 wait here.
    joining.push_back(&component);
  }
}

// Erases at once, which would upset the index of a running update loop. RemoveNow uses it; a
// component that is merely hidden is left for the tidy pass in UpdateComponents.
void Scene::UnlistUpdater(Component& component) {
  if (!component.listed) return;
  component.listed = false;
  std::erase(updaters, &component);
  std::erase(joining, &component);
}

void Scene::TriggerSet(GameObject& object) {
  // RemoveNow makes the contacts forget an object once, so a trigger set on it after that is not
  // added again.
  if (!object.removed) contacts.Add(object);
}

// Two passes, so that an OnShow finds the whole batch created. `made` must be a copy or a list of
// its own, since either call may attach components to the scene.
void Scene::RunCreation(const std::vector<Component*>& made, bool showActive) {
  for (Component* component : made) {
    component->created = true;
    component->OnCreate();
  }
  if (!showActive) return;
  for (Component* component : made) {
    GameObject& object = component->Object();
    // Asked again here because an OnCreate, or an OnShow earlier in this pass, may have hidden the
    // object.
    if (object.ActiveInHierarchy() && !object.IsRemoved()) component->OnShow();
  }
}

void Scene::Remove(GameObject& object, double delay) {
  const double due = engine.Time() + delay;
  // Holds a reference, not a pointer: the object may go earlier with its parent or through a
  // second request, and then resolves to null. Even a delay of zero waits for the next
  // FlushRemovals.
  removals.push_back({object.Ref(), due});
  firstRemovalDue = std::min(firstRemovalDue, due);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  auto group = tagged.find(tag);
  if (group == tagged.end() || group->second.active.empty()) return nullptr;
  // The list is in id order, so this is the oldest active object with the tag.
  return group->second.active.front();
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  FindAllWithTag(tag, found);
  return found;
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& found) const {
  found.clear();
  auto group = tagged.find(tag);
  if (group != tagged.end()) found = group->second.active;
}

// Returns the live list, not a copy: showing, hiding, retagging or removing objects during a walk
// changes it. An unknown tag gets an empty group, so that objects tagged later appear in the list
// already handed out.
const std::vector<GameObject*>& Scene::ActiveWithTag(std::string_view tag) {
  auto group = tagged.find(tag);
  if (group == tagged.end()) group = tagged.try_emplace(std::string(tag)).first;
  return group->second.active;
}

namespace {

void InsertById(std::vector<GameObject*>& list, GameObject& object) {
  auto at =
      std::lower_bound(list.begin(), list.end(), &object,
                       [](const GameObject* a, const GameObject* b) { return a->Id() < b->Id(); });
  // An object already listed is left alone, so ListTagged can be called again for the same state
  // without making a duplicate.
  if (at == list.end() || *at != &object) list.insert(at, &object);
}

void EraseById(std::vector<GameObject*>& list, GameObject& object) {
  auto at =
      std::lower_bound(list.begin(), list.end(), &object,
                       [](const GameObject* a, const GameObject* b) { return a->Id() < b->Id(); });
  if (at != list.end() && *at == &object) list.erase(at);
}

}  // namespace

void Scene::Retag(GameObject& object, std::string tag) {
  // Must come before the tag changes, since the old group is found by the object's present tag.
  UnlistTagged(object);
  object.tag = std::move(tag);
  if (object.tag.empty() || object.removed) return;
  // `all` takes hidden objects too. Indexing also makes the group, without which ListTagged would
  // return and leave `active` unfilled.
  InsertById(tagged[object.tag].all, object);
  ListTagged(object);
}

// Reads the object's present state instead of being told the change, so a repeated or late call
// still puts it where it belongs.
void Scene::ListTagged(GameObject& object) {
  if (object.tag.empty()) return;
  auto group = tagged.find(object.tag);
  if (group == tagged.end()) return;
  if (object.ActiveInHierarchy() && !object.removed) {
    InsertById(group->second.active, object);
  } else {
    EraseById(group->second.active, object);
  }
}

void Scene::UnlistTagged(GameObject& object) {
  if (object.tag.empty()) return;
  auto group = tagged.find(object.tag);
  if (group == tagged.end()) return;
  EraseById(group->second.all, object);
  EraseById(group->second.active, object);
}

// Leaves the old name's list before the name is overwritten, then enters the new one by id, so
// Find still meets the oldest object first. A removed object only changes its name, as RemoveNow
// has already unlisted it.
void Scene::Rename(GameObject& object, std::string name) {
  if (!object.removed) {
    auto group = named.find(object.name);
    if (group != named.end()) {
      std::erase(group->second, &object);
      if (group->second.empty()) named.erase(group);
    }
  }
  object.name = std::move(name);
  if (object.removed) return;
  std::vector<GameObject*>& group = named[object.name];
  auto at =
      std::lower_bound(group.begin(), group.end(), &object,
                       [](const GameObject* a, const GameObject* b) { return a->Id() < b->Id(); });
  group.insert(at, &object);
}

GameObject* Scene::Find(std::string_view nameOrPath, bool activeOnly) const {
  // Only the last part of a path selects the candidates: "Shop/Door" looks under "Door", then
  // tests each one against the full path.
  const std::size_t slash = nameOrPath.rfind('/');
  const std::string_view last =
      slash == std::string_view::npos ? nameOrPath : nameOrPath.substr(slash + 1);
  auto group = named.find(last);
  if (group == named.end()) return nullptr;
  for (GameObject* object : group->second) {
    if (activeOnly && !object->ActiveInHierarchy()) continue;
    if (object->PathEndsWith(nameOrPath)) return object;
  }
  return nullptr;
}

void Scene::FindAll(std::string_view nameOrPath, std::vector<GameObject*>& found,
                    bool activeOnly) const {
  // Cleared before the early return, so a name that nothing bears does not leave the caller's
  // former results in place.
  found.clear();
  const std::size_t slash = nameOrPath.rfind('/');
  auto group =
      named.find(slash == std::string_view::npos ? nameOrPath : nameOrPath.substr(slash + 1));
  if (group == named.end()) return;
  for (GameObject* object : group->second) {
    if (activeOnly && !object->ActiveInHierarchy()) continue;
    if (object->PathEndsWith(nameOrPath)) found.push_back(object);
  }
}

// Lists a parent before its children, and the children in their own order; hidden objects are
// included.
void Scene::CollectTree(GameObject& root, std::vector<GameObject*>& out) const {
  out.push_back(&root);
  for (GameObject* child : root.children) CollectTree(*child, out);
}

std::vector<GameObject*> Scene::UiDrawOrder() const {
  std::vector<GameObject*> order;
  for (GameObject* object : objects) {
    // A UI object under a parent that is not UI starts a tree of its own.
    bool uiRoot = object->IsUi() && (!object->Parent() || !object->Parent()->IsUi());
    if (uiRoot) CollectTree(*object, order);
  }
  std::erase_if(order, [](GameObject* object) { return !object->IsUi(); });
  return order;
}

void Scene::Start() {
  starting = true;
  // Components attached by an OnCreate are not in this copy; `starting` makes ComponentAttached
  // and Instantiate create and show them on the spot.
  std::vector<Component*> snapshot = components;
  RunCreation(snapshot, false);
  starting = false;
  started = true;
  // `started` is already true, so a hide made by one of these OnShow calls reaches OnHide through
  // ActiveChanged, and the check below then skips the hidden object.
  for (Component* component : snapshot) {
    GameObject& object = component->Object();
    if (object.ActiveInHierarchy() && !object.IsRemoved()) component->OnShow();
  }
}

void Scene::ActiveChanged(const std::vector<GameObject*>& changed, bool nowActive) {
  // Before any call, which may look the tag up or change an object back.
  for (GameObject* object : changed) ListTagged(*object);
  if (!nowActive) {
    // Routines end even before the scene has started, and ahead of the OnHide calls.
    for (GameObject* object : changed) {
      for (auto& component : object->components) scheduler.EndRoutines(component.get());
    }
  }
  // Before the scene has started, the start's own shown pass covers everything.
  if (!started) return;
  for (GameObject* object : changed) {
    // A call made meanwhile may have turned this object back: a shown call that
    // hides a child, say. It then gets no call for the change it no longer has.
    if (object->ActiveInHierarchy() != nowActive || object->IsRemoved()) continue;
    if (nowActive) {
      for (auto& component : object->components) ListUpdater(*component);
    } else {
      // Only a listed component leaves a stale place behind.
      for (auto& component : object->components) updatersUntidy |= component->listed;
    }
    // By index, since a call may add a component to this object and move the vector's storage.
    for (std::size_t i = 0; i < object->components.size(); ++i) {
      Component* component = object->components[i].get();
      if (!component->created) continue;
      if (nowActive) {
        component->OnShow();
      } else {
        component->OnHide();
      }
    }
  }
}

void Scene::DeliverContacts() {
  contacts.Deliver(engine.Frame());
}

// An object made during this frame, in the contact or tap step as much as in
// this one, gets its first per-frame call in the next frame.
// A change of language is rare; a label that shows a fixed word hears of it
// here rather than asking every frame.
void Scene::FollowLocale() {
  const int locale = engine.GetLocalization().SelectedLocale();
  if (locale == localeSeen) return;
  // -1 means no locale has been seen yet; that first look only records it, with no change to
  // announce.
  const bool first = localeSeen == -1;
  localeSeen = locale;
  if (first) return;
  // By index: a call may add components, which hear of the language as they are shown.
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (components[i]->created) components[i]->OnLocaleChanged();
  }
}

void Scene::UpdateComponents() {
  FollowLocale();
  if (updatersStale) {
    updaters.clear();
    for (Component* component : components) {
      GameObject& object = component->Object();
      component->listed =
          !component->updateIsEmpty && object.ActiveInHierarchy() && !object.IsRemoved();
      if (component->listed) updaters.push_back(component);
    }
    updatersStale = false;
  }
  // A component removed during the loop stays allocated until the frame ends
  // and is skipped by its object's removed flag; one added runs from the next frame.
  updating = true;
  // Components attached from here on get this order or a higher one, which is how ListUpdater
  // tells them from older ones shown during the loop.
  firstNewOrder = nextOrder;
  const std::int64_t frame = engine.Frame();
  // The size is read again at each step because ListUpdater may insert components after the
  // current place.
  for (std::size_t i = 0; i < updaters.size(); ++i) {
    Component* component = updaters[i];
    GameObject& object = component->Object();
    // An object made in frame 12 is passed over in frame 12 and first updated in frame 13.
    if (object.CreatedFrame() >= frame) continue;
    if (component->created && object.ActiveInHierarchy() && !object.IsRemoved()) {
      updatingOrder = component->order;
      component->Update();
      // Once updateIsEmpty is set, the tidy below drops the component, and ListUpdater refuses it
      // while the flag stands.
      if (component->updateIsEmpty) updatersUntidy = true;
    }
  }
  updating = false;
  // With the loop over, no index depends on the positions, so those that waited can go to their
  // proper places.
  for (Component* component : joining) InsertInOrder(updaters, component);
  joining.clear();
  if (updatersUntidy) {
    // One pass drops what was hidden or has an empty update, and sets `listed` to match. A
    // component hidden and shown again before this pass keeps its place, as `listed` stayed true.
    std::erase_if(updaters, [](Component* component) {
      const GameObject& object = component->Object();
      component->listed =
          !component->updateIsEmpty && object.ActiveInHierarchy() && !object.IsRemoved();
      return !component->listed;
    });
    updatersUntidy = false;
  }
}

void Scene::RunScheduled() {
  // The clock goes first, so that due times are compared with this frame and new waits are counted
  // from it.
  scheduler.SetClock(engine.Time(), engine.Frame());
  scheduler.RunDue();
}

void Scene::FlushRemovals() {
  // Frees what the previous flush removed. What this one removes lasts until the next, so a
  // pointer taken earlier in the frame does not dangle yet.
  graveyard.clear();
  const double now = engine.Time();
  // Most frames remove nothing, which the earliest due time tells without a
  // look at every removal waiting.
  if (now >= firstRemovalDue - kTimeTolerance) RemoveDue(now);
  DropRemoved();
}

void Scene::RemoveDue(double now) {
  // Due removals are set aside first, because RemoveNow calls OnHide, which may call Remove and
  // grow `removals` during a walk of it.
  std::vector<PendingRemoval> due;
  // Rebuilt from the removals that stay: with due times 5, 7.5 and 9 at time 5, the first is taken
  // and this becomes 7.5. With none left it stays infinite until Remove lowers it.
  firstRemovalDue = std::numeric_limits<double>::infinity();
  std::erase_if(removals, [&](const PendingRemoval& removal) {
    if (now < removal.dueTime - kTimeTolerance) {
      firstRemovalDue = std::min(firstRemovalDue, removal.dueTime);
      return false;
    }
    due.push_back(removal);
    return true;
  });
  for (const PendingRemoval& removal : due) {
    if (GameObject* object = removal.ref.Get()) RemoveNow(*object);
  }
}

// The scene's lists keep creation order, which is the order of ids (objects) and of
// `order` (components), so a removed entry is found by a binary search rather than a walk;
// the objects' memory goes at the next step.
void Scene::DropRemoved() {
  const auto byId = [](const GameObject* a, const GameObject* b) { return a->Id() < b->Id(); };
  for (GameObject* member : justRemoved) {
    for (auto& component : member->components) {
      auto at = std::lower_bound(
          components.begin(), components.end(), component.get(),
          [](const Component* a, const Component* b) { return a->order < b->order; });
      if (at != components.end() && *at == component.get()) components.erase(at);
    }
    auto at = std::lower_bound(objects.begin(), objects.end(), member, byId);
    if (at != objects.end() && *at == member) objects.erase(at);
    auto held = std::lower_bound(owned.begin(), owned.end(), member,
                                 [](const std::unique_ptr<GameObject>& a, const GameObject* b) {
                                   return a->Id() < b->Id();
                                 });
    if (held != owned.end() && held->get() == member) {
      graveyard.push_back(std::move(*held));
      owned.erase(held);
    }
  }
  justRemoved.clear();
}

void Scene::RemoveNow(GameObject& object) {
  std::vector<GameObject*> tree;
  CollectTree(object, tree);
  for (GameObject* member : tree) {
    for (auto& component : member->components) scheduler.EndRoutines(component.get());
  }
  // The hide calls come while the tree is still linked, named and registered, so an OnHide can
  // still find its relatives and resolve references to them.
  for (GameObject* member : tree) {
    if (!member->ActiveInHierarchy() || !started) continue;
    for (std::size_t i = 0; i < member->components.size(); ++i) {
      if (member->components[i]->created) member->components[i]->OnHide();
    }
  }
  // Only the top is cut from its parent; the links inside the tree stay, as its members go
  // together.
  if (object.parent) std::erase(object.parent->children, &object);
  object.parent = nullptr;
  for (GameObject* member : tree) {
    for (auto& component : member->components) {
      // Comes after the hide calls, so that it also covers what an OnHide has scheduled.
      scheduler.CancelAll(component.get());
      UnlistUpdater(*component);
    }
    if (member->trigger) contacts.Forget(*member);
    auto group = named.find(member->name);
    if (group != named.end()) {
      std::erase(group->second, member);
      if (group->second.empty()) named.erase(group);
    }
    member->removed = true;
    // Set directly, not through ActiveChanged, which would be a second source of OnHide calls.
    member->activeInHierarchy = false;
    engine.Registry().Unregister(member->ref);
    // The object is still in `objects` and `owned` until DropRemoved runs, so a caller of
    // RemoveNow has to follow it with that.
    justRemoved.push_back(member);
    UnlistTagged(*member);
  }
}

void Scene::Quit() {
  // A copy, as an OnQuit may attach components. Hidden components are told as well, since only
  // `created` is checked.
  std::vector<Component*> snapshot = components;
  for (Component* component : snapshot) {
    if (component->created) component->OnQuit();
  }
}

void Scene::Teardown() {
  if (tornDown) return;
  // The roots are gathered first because an OnHide may create objects and grow `objects`; removing
  // a root takes its whole tree.
  std::vector<GameObject*> roots;
  for (GameObject* object : objects) {
    if (!object->Parent()) roots.push_back(object);
  }
  for (GameObject* root : roots) {
    if (!root->IsRemoved()) RemoveNow(*root);
  }
  DropRemoved();
  tornDown = true;
  // Routine frames go before the graveyard is emptied, since that destroys the components they
  // belong to.
  scheduler.Clear();
  graveyard.clear();
}

}  // namespace platform
