// Timed routines and named delayed and repeating calls of one scene, all in game
// time. Each belongs to a component and ends with it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The clock that waits begun from now on measure against.
  void SetClock(double time, std::int64_t frame);
  double Time() const { return clock.time; }

  // Runs the routine at once up to its first wait and keeps it until it ends.
  void Start(const Component* owner, Routine routine);
  // Ends every routine of the owner. A routine that is running right now stops
  // at its next wait.
  void EndRoutines(const Component* owner);

  // A call after `delay` seconds; with `period` > 0 it repeats. Scheduling never
  // replaces an earlier call of the same name.
  void Schedule(const Component* owner, std::string name, double delay, double period,
                std::function<void()> call);
  // Removes every pending call of that name on that owner.
  void Cancel(const Component* owner, std::string_view name);
  bool IsScheduled(const Component* owner, std::string_view name) const;
  void CancelAll(const Component* owner);

  // Step 6 of the frame: routines whose wait is over resume, then the calls that
  // are due run. Waits begun and calls scheduled meanwhile are due next frame at
  // the earliest.
  void RunDue();

  // Destroys every routine and call (the scene is going away).
  void Clear();

  std::size_t RoutineCount() const;
  std::size_t CallCount() const { return calls.size(); }

 private:
  struct Call {
    const Component* owner;
    std::string name;
    double dueTime;
    double period;
    std::int64_t earliestFrame;
    std::function<void()> call;
    bool cancelled = false;
  };

  void ResumeDueRoutines();
  void RunDueCalls();
  void DestroyEnded();
  bool IsDue(double dueTime, std::int64_t earliestFrame) const;
  void ResumeWoken();

  RoutineClock clock;
  std::vector<std::unique_ptr<RoutineRoot>> routines;
  std::vector<Call> calls;
  // No call is due before this (see RunDueCalls).
  double earliestCall = 0.0;
  bool runningCalls = false;
  bool runningStep = false;
  int resumeDepth = 0;
  bool endedSome = false;  // routines ended since the list was last shortened
};

}  // namespace platform
