#include "platform/core/Scheduler.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// A wait of s seconds is over once the game time is at least s past its start,
// give or take the rounding of summed frame steps.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
  Clear();
}

void Scheduler::Clear() {
  for (auto& root : routines) {
    if (root->top && !root->running) root->top.destroy();
    root->top = {};
  }
  routines.clear();
  calls.clear();
}

void Scheduler::SetClock(double time, std::int64_t frame) {
  clock.time = time;
  clock.frame = frame;
}

void Scheduler::Start(const Component* owner, Routine routine) {
  Routine::Handle top = routine.Release();
  if (!top) return;
  auto root = std::make_unique<RoutineRoot>();
  root->clock = &clock;
  root->owner = owner;
  root->top = top;
  root->waiting = top;
  top.promise().root = root.get();
  RoutineRoot* raw = root.get();
  routines.push_back(std::move(root));
  raw->running = true;
  ++resumeDepth;
  top.resume();
  --resumeDepth;
  raw->running = false;
  if (raw->finished || raw->ended) DestroyEnded();
}

void Scheduler::EndRoutines(const Component* owner) {
  bool any = false;
  for (auto& root : routines) {
    if (root->owner == owner && !root->ended) {
      root->ended = true;
      any = true;
    }
  }
  if (any) DestroyEnded();
}

void Scheduler::Schedule(const Component* owner, std::string name, double delay, double period,
                         std::function<void()> call) {
  // Scheduled while due work runs, it waits for the next frame; scheduled
  // earlier (a creation call, a per-frame call) it may run in this frame's step.
  std::int64_t earliestFrame = runningStep ? clock.frame + 1 : clock.frame;
  calls.push_back(
      {owner, std::move(name), clock.time + delay, period, earliestFrame, std::move(call)});
  earliestCall = std::min(earliestCall, calls.back().dueTime);
}

void Scheduler::Cancel(const Component* owner, std::string_view name) {
  for (Call& call : calls) {
    if (call.owner == owner && call.name == name) call.cancelled = true;
  }
  if (!runningCalls) std::erase_if(calls, [](const Call& call) { return call.cancelled; });
}

bool Scheduler::IsScheduled(const Component* owner, std::string_view name) const {
  return std::any_of(calls.begin(), calls.end(), [&](const Call& call) {
    return !call.cancelled && call.owner == owner && call.name == name;
  });
}

void Scheduler::CancelAll(const Component* owner) {
  for (Call& call : calls) {
    if (call.owner == owner) call.cancelled = true;
  }
  if (!runningCalls) std::erase_if(calls, [](const Call& call) { return call.cancelled; });
}

void Scheduler::RunDue() {
  runningStep = true;
  ResumeDueRoutines();
  RunDueCalls();
  runningStep = false;
}

bool Scheduler::IsDue(double dueTime, std::int64_t earliestFrame) const {
  return clock.frame >= earliestFrame && clock.time >= dueTime - kTimeTolerance;
}

void Scheduler::ResumeDueRoutines() {
  // Routines started while this runs wait at least until the next frame, so a
  // pass over the ones present at the start is complete.
  if (clock.time >= clock.earliestWake - kTimeTolerance) ResumeWoken();
  // Most frames end no routine: the list is not walked again for nothing.
  if (endedSome) DestroyEnded();
}

// The earliest wake is found anew: of those that stay asleep here, and of the
// waits begun meanwhile.
void Scheduler::ResumeWoken() {
  clock.earliestWake = std::numeric_limits<double>::infinity();
  std::size_t count = routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineRoot* root = routines[i].get();
    if (root->ended || root->finished || root->running) continue;
    if (!IsDue(root->wakeTime, root->earliestFrame)) {
      clock.earliestWake = std::min(clock.earliestWake, root->wakeTime);
      continue;
    }
    root->running = true;
    ++resumeDepth;
    root->waiting.resume();
    --resumeDepth;
    root->running = false;
    if (root->finished || root->ended) endedSome = true;
  }
}

// A frame before the earliest due time runs nothing and cancels nothing, so
// it skips the list; a pass finds the earliest anew.
void Scheduler::RunDueCalls() {
  if (clock.time < earliestCall - kTimeTolerance) return;
  earliestCall = std::numeric_limits<double>::infinity();
  runningCalls = true;
  std::size_t count = calls.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (calls[i].cancelled) continue;
    if (!IsDue(calls[i].dueTime, calls[i].earliestFrame)) {
      earliestCall = std::min(earliestCall, calls[i].dueTime);
      continue;
    }
    // The call may schedule more calls, which can move the vector: copy first.
    std::function<void()> call = calls[i].call;
    if (calls[i].period > 0.0) {
      calls[i].dueTime += calls[i].period;
      calls[i].earliestFrame = clock.frame + 1;
      earliestCall = std::min(earliestCall, calls[i].dueTime);
    } else {
      calls[i].cancelled = true;
    }
    call();
  }
  runningCalls = false;
  std::erase_if(calls, [](const Call& call) { return call.cancelled; });
}

void Scheduler::DestroyEnded() {
  // Frames are destroyed outside of their own execution: a routine that hid its
  // own object is still on the stack and goes at its next wait.
  for (auto& root : routines) {
    if ((root->ended || root->finished) && !root->running && root->top) {
      root->top.destroy();
      root->top = {};
    }
  }
  // While any routine runs, a pass over the list may be under way: only the
  // outermost level shortens it.
  if (resumeDepth > 0) {
    endedSome = true;  // a routine that ends itself is destroyed at the outermost pass
    return;
  }
  endedSome = false;
  std::erase_if(routines, [](const std::unique_ptr<RoutineRoot>& root) { return !root->top; });
}

std::size_t Scheduler::RoutineCount() const {
  return static_cast<std::size_t>(std::count_if(routines.begin(), routines.end(),
                                                [](const auto& root) { return !root->ended; }));
}

}  // namespace platform
