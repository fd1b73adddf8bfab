#include "platform/core/Scene.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiElement.h"

namespace platform {

namespace {

constexpr double kTimeTolerance = 1e-6;

Vec2 AbsScale(const GameObject& object) {
  Vec2 scale = object.WorldScale();
  return {std::fabs(scale.x), std::fabs(scale.y)};
}

Vec2 AreaCentre(const GameObject& object, Vec2 offset) {
  Vec3 position = object.Position();
  Vec2 scale = object.WorldScale();
  return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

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

Scene::Scene(Engine& engine, int index) : engine(engine), index(index) {
  scheduler.SetClock(engine.Time(), engine.Frame());
}

Scene::~Scene() {
  // Routine frames go before the components they belong to.
  scheduler.Clear();
  for (auto& object : owned) engine.Registry().Unregister(object->ref);
}

ObjectRegistry& Scene::Registry() {
  return engine.Registry();
}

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
    created.activeInHierarchy = parent->activeInHierarchy;
  }
  return created;
}

GameObject& Scene::CreateUi(std::string name, GameObject* parent, Rect rect) {
  GameObject& created = CreateObject(std::move(name), parent);
  created.uiRect = rect;
  return created;
}

GameObject& Scene::Instantiate(const Template& recipe, Vec3 position, GameObject* parent) {
  std::size_t firstComponent = components.size();
  ++instantiating;
  GameObject& root = CreateObject(recipe.Name(), parent);
  recipe.Build(root);
  root.SetPosition(position);
  --instantiating;
  if (started || starting) {
    std::vector<Component*> made(components.begin() + static_cast<std::ptrdiff_t>(firstComponent),
                                 components.end());
    RunCreation(made, true);
  }
  return root;
}

void Scene::ComponentAttached(Component& component) {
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
    joining.push_back(&component);
  }
}

void Scene::UnlistUpdater(Component& component) {
  if (!component.listed) return;
  component.listed = false;
  std::erase(updaters, &component);
  std::erase(joining, &component);
}

void Scene::TriggerSet(GameObject& object) {
  if (object.removed) return;
  auto at =
      std::lower_bound(triggered.begin(), triggered.end(), &object,
                       [](const GameObject* a, const GameObject* b) { return a->Id() < b->Id(); });
  if (at != triggered.end() && *at == &object) return;
  triggered.insert(at, &object);
}

void Scene::RunCreation(const std::vector<Component*>& made, bool showActive) {
  for (Component* component : made) {
    component->created = true;
    component->OnCreate();
  }
  if (!showActive) return;
  for (Component* component : made) {
    GameObject& object = component->Object();
    if (object.ActiveInHierarchy() && !object.IsRemoved()) component->OnShow();
  }
}

void Scene::Remove(GameObject& object, double delay) {
  removals.push_back({object.Ref(), engine.Time() + delay});
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  auto group = tagged.find(tag);
  if (group == tagged.end()) return nullptr;
  for (GameObject* object : group->second) {
    if (object->ActiveInHierarchy()) return object;
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  FindAllWithTag(tag, found);
  return found;
}

void Scene::FindAllWithTag(std::string_view tag, std::vector<GameObject*>& found) const {
  found.clear();
  auto group = tagged.find(tag);
  if (group == tagged.end()) return;
  for (GameObject* object : group->second) {
    if (object->ActiveInHierarchy()) found.push_back(object);
  }
}

void Scene::Retag(GameObject& object, std::string tag) {
  if (!object.tag.empty()) {
    auto group = tagged.find(object.tag);
    if (group != tagged.end()) std::erase(group->second, &object);
  }
  object.tag = std::move(tag);
  if (object.tag.empty() || object.removed) return;
  std::vector<GameObject*>& group = tagged[object.tag];
  auto at =
      std::lower_bound(group.begin(), group.end(), &object,
                       [](const GameObject* a, const GameObject* b) { return a->Id() < b->Id(); });
  group.insert(at, &object);
}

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

void Scene::CollectTree(GameObject& root, std::vector<GameObject*>& out) const {
  out.push_back(&root);
  for (GameObject* child : root.children) CollectTree(*child, out);
}

std::vector<GameObject*> Scene::UiDrawOrder() const {
  std::vector<GameObject*> order;
  for (GameObject* object : objects) {
    bool uiRoot = object->IsUi() && (!object->Parent() || !object->Parent()->IsUi());
    if (uiRoot) CollectTree(*object, order);
  }
  std::erase_if(order, [](GameObject* object) { return !object->IsUi(); });
  return order;
}

void Scene::Start() {
  starting = true;
  std::vector<Component*> snapshot = components;
  RunCreation(snapshot, false);
  starting = false;
  started = true;
  for (Component* component : snapshot) {
    GameObject& object = component->Object();
    if (object.ActiveInHierarchy() && !object.IsRemoved()) component->OnShow();
  }
}

void Scene::ActiveChanged(const std::vector<GameObject*>& changed, bool nowActive) {
  if (!nowActive) {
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
      updatersUntidy = true;
    }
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

bool Scene::Overlaps(const ContactEntry& a, const ContactEntry& b) const {
  if (!BoundsOverlap(a.bounds, b.bounds)) return false;
  bool circleA = a.object->trigger->shape == TriggerArea::Shape::Circle;
  bool circleB = b.object->trigger->shape == TriggerArea::Shape::Circle;
  if (circleA) return CircleTouches(a.bounds, b.bounds, circleB);
  if (circleB) return CircleTouches(b.bounds, a.bounds, false);
  return true;
}

void Scene::DeliverContacts() {
  contactEntries.clear();
  for (GameObject* object : triggered) {
    if (!object->ActiveInHierarchy() || object->IsRemoved()) continue;
    if (object->CreatedFrame() >= engine.Frame()) continue;
    contactEntries.push_back({object, TriggerBounds(*object)});
  }
  // Sweep along x: only areas whose x ranges meet are tested.
  std::sort(
      contactEntries.begin(), contactEntries.end(),
      [](const ContactEntry& a, const ContactEntry& b) { return a.bounds.minX < b.bounds.minX; });
  touching.clear();
  for (std::size_t i = 0; i < contactEntries.size(); ++i) {
    for (std::size_t j = i + 1; j < contactEntries.size(); ++j) {
      if (contactEntries[j].bounds.minX > contactEntries[i].bounds.maxX) break;
      if (!Overlaps(contactEntries[i], contactEntries[j])) continue;
      GameObject* a = contactEntries[i].object;
      GameObject* b = contactEntries[j].object;
      if (a->Id() > b->Id()) std::swap(a, b);
      touching.push_back({a->Id(), b->Id(), a, b});
    }
  }
  // Both lists sorted by their pairs' ids, the new contacts are those of this
  // step missing from the last, found in one walk; they are reported in
  // creation order of their pairs.
  std::sort(touching.begin(), touching.end());
  startedContacts.clear();
  auto before = contacts.begin();
  for (const Contact& contact : touching) {
    while (before != contacts.end() && *before < contact.ids()) ++before;
    if (before == contacts.end() || *before != contact.ids()) startedContacts.push_back(contact);
  }
  contacts.clear();
  for (const Contact& contact : touching) contacts.push_back(contact.ids());
  std::vector<std::pair<GameObject*, GameObject*>> started;
  started.reserve(startedContacts.size());
  for (const Contact& contact : startedContacts) started.push_back({contact.first, contact.second});
  for (auto [a, b] : started) {
    for (auto [self, other] : {std::pair(a, b), std::pair(b, a)}) {
      if (!self->ActiveInHierarchy() || !other->ActiveInHierarchy()) continue;
      for (std::size_t i = 0; i < self->components.size(); ++i) {
        if (self->components[i]->created) self->components[i]->OnTriggerStart(*other);
      }
    }
  }
}

// The draw order backwards, the last drawn first: the UI roots from the last made, and in
// each tree the children from the last before their parent. A hidden object's whole tree is
// hidden, so it is passed over without a look inside; a press costs what is shown.
UiElement* Scene::TopUiTarget(Vec2 screenPoint) const {
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    const GameObject* object = *it;
    bool uiRoot = object->IsUi() && (!object->Parent() || !object->Parent()->IsUi());
    if (!uiRoot) continue;
    if (UiElement* hit = TopUiTargetIn(*object, screenPoint)) return hit;
  }
  return nullptr;
}

UiElement* Scene::TopUiTargetIn(const GameObject& object, Vec2 screenPoint) const {
  if (!object.ActiveInHierarchy() || object.IsRemoved()) return nullptr;
  for (auto it = object.children.rbegin(); it != object.children.rend(); ++it) {
    if (UiElement* hit = TopUiTargetIn(**it, screenPoint)) return hit;
  }
  if (!object.IsUi() || !object.ScreenRect().Contains(screenPoint)) return nullptr;
  UiElement* blocking = nullptr;
  for (const auto& component : object.components) {
    auto* element = dynamic_cast<UiElement*>(component.get());
    if (!element || !element->TakesInput()) continue;
    // A button or slider on a panel gets the press before the panel itself.
    if (!dynamic_cast<Image*>(element)) return element;
    blocking = element;
  }
  return blocking;
}

Vec2 Scene::TapCentre(const GameObject& object) {
  return AreaCentre(object, object.tapArea->offset);
}

GameObject* Scene::TopTapTarget(Vec2 worldPoint) const {
  GameObject* best = nullptr;
  int bestOrder = 0;
  float bestZ = 0.0f;
  for (GameObject* object : objects) {
    if (!object->tapArea || !object->ActiveInHierarchy() || object->IsRemoved()) continue;
    Vec2 centre = AreaCentre(*object, object->tapArea->offset);
    Vec2 scale = AbsScale(*object);
    float halfWidth = object->tapArea->size.x * scale.x / 2.0f;
    float halfHeight = object->tapArea->size.y * scale.y / 2.0f;
    if (std::fabs(worldPoint.x - centre.x) > halfWidth ||
        std::fabs(worldPoint.y - centre.y) > halfHeight) {
      continue;
    }
    auto* renderer = object->GetComponent<SpriteRenderer>();
    int order = renderer ? renderer->order : 0;
    float z = object->Position().z;
    // Later in creation order draws later among equals, so it wins ties.
    if (!best || order > bestOrder || (order == bestOrder && z <= bestZ)) {
      best = object;
      bestOrder = order;
      bestZ = z;
    }
  }
  return best;
}

void Scene::RoutePointer(const Input& input) {
  pressTakenByUi = false;
  if (input.pointerDown) {
    if (UiElement* element = TopUiTarget(input.pointerPosition)) {
      pressTakenByUi = true;
      pressedUi = element->Object().Ref();
      pressedComponent = element;
      element->OnPointerDown(input.pointerPosition);
    } else if (GameObject* target =
                   TopTapTarget(GetCamera().ScreenToWorld(input.pointerPosition))) {
      for (std::size_t i = 0; i < target->components.size(); ++i) {
        if (target->components[i]->created) target->components[i]->OnTap();
      }
    }
  }
  GameObject* pressed = pressedUi.Get();
  if (!pressed || !pressed->ActiveInHierarchy()) {
    pressedUi = {};
    return;
  }
  if (input.pointerHeld && !input.pointerUp) pressedComponent->OnPointerDrag(input.pointerPosition);
  if (input.pointerUp) {
    bool inside = pressed->ScreenRect().Contains(input.pointerPosition);
    UiElement* element = pressedComponent;
    pressedUi = {};
    element->OnPointerUp(input.pointerPosition, inside);
  }
}

// An object made during this frame, in the contact or tap step as much as in
// this one, gets its first per-frame call in the next frame.
void Scene::UpdateComponents() {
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
  firstNewOrder = nextOrder;
  for (std::size_t i = 0; i < updaters.size(); ++i) {
    Component* component = updaters[i];
    GameObject& object = component->Object();
    if (object.CreatedFrame() >= engine.Frame()) continue;
    if (component->created && object.ActiveInHierarchy() && !object.IsRemoved()) {
      updatingOrder = component->order;
      component->Update();
      if (component->updateIsEmpty) updatersUntidy = true;
    }
  }
  updating = false;
  for (Component* component : joining) InsertInOrder(updaters, component);
  joining.clear();
  if (updatersUntidy) {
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
  scheduler.SetClock(engine.Time(), engine.Frame());
  scheduler.RunDue();
}

void Scene::FlushRemovals() {
  graveyard.clear();
  double now = engine.Time();
  std::vector<PendingRemoval> due;
  std::erase_if(removals, [&](const PendingRemoval& removal) {
    if (now < removal.dueTime - kTimeTolerance) return false;
    due.push_back(removal);
    return true;
  });
  for (const PendingRemoval& removal : due) {
    if (GameObject* object = removal.ref.Get()) RemoveNow(*object);
  }
  DropRemoved();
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
  for (GameObject* member : tree) {
    if (!member->ActiveInHierarchy() || !started) continue;
    for (std::size_t i = 0; i < member->components.size(); ++i) {
      if (member->components[i]->created) member->components[i]->OnHide();
    }
  }
  if (object.parent) std::erase(object.parent->children, &object);
  object.parent = nullptr;
  for (GameObject* member : tree) {
    for (auto& component : member->components) {
      scheduler.CancelAll(component.get());
      UnlistUpdater(*component);
    }
    if (member->trigger) std::erase(triggered, member);
    auto group = named.find(member->name);
    if (group != named.end()) {
      std::erase(group->second, member);
      if (group->second.empty()) named.erase(group);
    }
    member->removed = true;
    member->activeInHierarchy = false;
    engine.Registry().Unregister(member->ref);
    justRemoved.push_back(member);
    if (!member->tag.empty()) {
      auto group = tagged.find(member->tag);
      if (group != tagged.end()) std::erase(group->second, member);
    }
  }
}

void Scene::Quit() {
  std::vector<Component*> snapshot = components;
  for (Component* component : snapshot) {
    if (component->created) component->OnQuit();
  }
}

void Scene::Teardown() {
  if (tornDown) return;
  std::vector<GameObject*> roots;
  for (GameObject* object : objects) {
    if (!object->Parent()) roots.push_back(object);
  }
  for (GameObject* root : roots) {
    if (!root->IsRemoved()) RemoveNow(*root);
  }
  DropRemoved();
  tornDown = true;
  scheduler.Clear();
  graveyard.clear();
}

}  // namespace platform
