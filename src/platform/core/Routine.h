// Timed routines: C++20 coroutines that wait in game time.
//
//   Routine Nunggu() {
//     co_await WaitSeconds{lamaNunggu};
//     ...
//   }
//   StartRoutine(Nunggu());
//
// A started routine runs at once up to its first wait. It belongs to the
// component that started it and ends when that component's object stops being
// active in the hierarchy or is removed. Awaiting another routine runs it in
// place; the awaiting routine resumes in the same step when it ends.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

struct RoutineRoot;

// Waits s seconds of game time: resumes in the first frame whose game time is at
// least s past the start of the wait, and never in the frame the wait began.
struct WaitSeconds {
  double seconds = 0.0;
};

// Waits for the next frame, whatever the time scale.
struct NextFrame {};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineRoot* root = nullptr;
    std::coroutine_handle<> continuation;

    // At the end, hands over to the awaiting routine in the same step.
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
      void await_resume() noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    auto await_transform(WaitSeconds wait);
    auto await_transform(NextFrame wait);
    Routine&& await_transform(Routine&& child) { return std::move(child); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle); }
  bool Done() const { return !handle || handle.done(); }

  // Awaiting a routine starts it inside the awaiting one.
  bool await_ready() const noexcept { return !handle || handle.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle, {}); }

 private:
  explicit Routine(Handle handle) : handle(handle) {}
  void Reset() {
    if (handle) handle.destroy();
    handle = {};
  }

  Handle handle;
};

// The scheduler's clock, which a routine reads when it begins a wait.
struct RoutineClock {
  double time = 0.0;
  std::int64_t frame = 0;
  // No waiting routine wakes before this, so a frame earlier than it resumes
  // none and need not look at them; each wait begun lowers it.
  double earliestWake = 0.0;
};

// What the scheduler knows of one started routine: the innermost coroutine that
// waits, and for what.
struct RoutineRoot {
  RoutineClock* clock = nullptr;
  Routine::Handle top;
  std::coroutine_handle<> waiting;
  double wakeTime = 0.0;
  std::int64_t earliestFrame = 0;
  bool finished = false;
  bool ended = false;  // stopped from outside; destroyed when it is safe
  bool running = false;
  const void* owner = nullptr;
};

struct TimeAwaiter {
  RoutineRoot* root;
  double seconds;
  bool nextFrameOnly;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> self) const noexcept {
    RoutineClock& clock = *root->clock;
    root->waiting = self;
    root->earliestFrame = clock.frame + 1;
    root->wakeTime = nextFrameOnly ? 0.0 : clock.time + seconds;
    if (root->wakeTime < clock.earliestWake) clock.earliestWake = root->wakeTime;
  }
  void await_resume() const noexcept {}
};

inline auto Routine::promise_type::await_transform(WaitSeconds wait) {
  return TimeAwaiter{root, wait.seconds, false};
}

inline auto Routine::promise_type::await_transform(NextFrame) {
  return TimeAwaiter{root, 0.0, true};
}

inline std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  handle.promise().root = parent.promise().root;
  handle.promise().continuation = parent;
  return handle;
}

inline std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    Handle finished) noexcept {
  promise_type& promise = finished.promise();
  if (promise.continuation) return promise.continuation;
  if (promise.root) promise.root->finished = true;
  return std::noop_coroutine();
}

}  // namespace platform
