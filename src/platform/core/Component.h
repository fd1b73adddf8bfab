// The base of every game component. The engine calls the virtuals below; the
// frame order they run in is that of Engine::RunFrame:
//   1 time, 2 input, 3 trigger contacts, 4 pointer (UI, then taps),
//   5 per-frame calls, 6 routines then delayed calls, 7 removals, 8 draw.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Routine.h"

namespace platform {

class Engine;
class GameObject;
class Scene;

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Once, before anything else: when the scene starts (in creation order, on
  // shown and hidden objects alike, all before the first frame), or inside the
  // call that makes the object from a template.
  virtual void OnCreate() {}
  // Step 5 of every frame while the object is active in the hierarchy, in
  // creation order. Objects made during a frame first run in the next one.
  // A kind that does not override it is marked here on its first call, and the
  // scene stops calling it: a frame visits only components with work to do.
  virtual void Update() { updateIsEmpty = true; }
  // Inside the change that makes the object active in the hierarchy (and once
  // for every active object when the scene starts, after the creation calls).
  virtual void OnShow() {}
  // Inside the change that makes it inactive in the hierarchy, and when it is
  // removed while active. Its routines have ended by then.
  virtual void OnHide() {}
  // Step 4, when a press lands on the object's tap area and no UI element
  // takes it.
  virtual void OnTap() {}
  // Step 3, when this object's trigger area starts to overlap `other`'s.
  virtual void OnTriggerStart(GameObject& other) { (void)other; }
  // Once when the application quits, before the hidden calls.
  virtual void OnQuit() {}
  // At the start of step 5 of the first frame after the selected language
  // changed, on every created component, shown or hidden.
  virtual void OnLocaleChanged() {}

  GameObject& Object() const { return *gameObject; }
  // Whether its creation call has run.
  bool Created() const { return created; }
  Scene& GetScene() const;
  // Kept from the attachment: per-frame calls ask for it often.
  Engine& GetEngine() const { return *engine; }

  // Starts a timed routine owned by this component; does nothing while the
  // object is inactive in the hierarchy.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  // A named delayed call of one of this component's operations.
  template <class T>
  void Invoke(std::string name, double delay, void (T::*operation)()) {
    T* self = static_cast<T*>(this);
    ScheduleCall(std::move(name), delay, 0.0, [self, operation] { (self->*operation)(); });
  }
  // A named repeating call: first after `delay`, then every `period` seconds.
  template <class T>
  void InvokeRepeating(std::string name, double delay, double period, void (T::*operation)()) {
    T* self = static_cast<T*>(this);
    ScheduleCall(std::move(name), delay, period, [self, operation] { (self->*operation)(); });
  }
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  // The frame's step in game seconds.
  float DeltaTime() const { return *deltaTime; }

 private:
  friend class GameObject;
  void ScheduleCall(std::string name, double delay, double period, std::function<void()> call);

  GameObject* gameObject = nullptr;
  Engine* engine = nullptr;
  const float* deltaTime = nullptr;  // the engine's, read in place
  const char* kind = nullptr;        // the mark of its exact kind, set by AddComponent
  std::uint64_t order = 0;           // creation order in the scene
  bool created = false;
  bool updateIsEmpty = false;
  bool listed = false;  // in the scene's list of components to update

  friend class Scene;
  friend class Contacts;
  friend class PointerRouter;
};

}  // namespace platform
