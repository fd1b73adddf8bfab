/*
 * Passes timed work to the scene's scheduler, with the component itself as the key for finding its
 * routines and named calls again. The scene is reached through the game object, so the component
 * must be attached first.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

Scene& Component::GetScene() const {
  return gameObject->GetScene();
}

void Component::StartRoutine(Routine routine) {
  if (!gameObject->ActiveInHierarchy() || gameObject->IsRemoved()) return;
  GetScene().GetScheduler().Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
  GetScene().GetScheduler().EndRoutines(this);
}

void Component::CancelInvoke(std::string_view name) {
  GetScene().GetScheduler().Cancel(this, name);
}

bool Component::IsInvoking(std::string_view name) const {
  return GetScene().GetScheduler().IsScheduled(this, name);
}

// Unlike StartRoutine, this does not check that the object is active.
void Component::ScheduleCall(std::string name, double delay, double period,
                             std::function<void()> call) {
  GetScene().GetScheduler().Schedule(this, std::move(name), delay, period, std::move(call));
}

}  // namespace platform
