// Hands answers from other threads to the main thread. A service that works on
// a thread of its own (the advertising service) never calls a component from
// there: it posts the call here, and the engine runs the queue at one point of
// the frame (after the frame's input, before trigger contacts), so components
// are only ever called on the main thread, between two of their own calls.
//
// A call is addressed to a scene object; a call whose object has been removed
// (its scene unloaded by a language change) is dropped, never run.
//
// Deterministic runs (headless, tests) need the answer in the same frame every
// time, whatever the other thread's speed: there a call reserved for a due time
// runs in the first drain at or after that time, waiting for its answer if the
// thread has not given it yet. In the window a reserved call runs in the first
// drain after its answer came.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/ObjectRef.h"

namespace platform {

class MainThreadQueue {
 public:
  using Ticket = std::uint64_t;

  // The main thread is the one that makes the queue.
  MainThreadQueue() : mainThread(std::this_thread::get_id()) {}

  // Main thread: a place in line for a call to `target` that another thread
  // will give later with Fulfil; `dueTime` is on the engine's unscaled clock.
  Ticket Reserve(ObjectRef target, double dueTime);
  // Any thread: gives the reserved call. A ticket given twice keeps the first.
  void Fulfil(Ticket ticket, std::function<void()> call);
  // Any thread: gives up a reserved place (its service is going away).
  void Cancel(Ticket ticket);
  // Any thread: a call for `target` that runs at the next drain.
  void Post(ObjectRef target, std::function<void()> call);
  // Main thread: a call for `target` that runs in the first drain at or after `dueTime`, in
  // the window too. What a service without a thread of its own (the browser build) uses for
  // an answer it knows at once but gives only after its delay.
  void PostAt(ObjectRef target, double dueTime, std::function<void()> call);

  // Main thread, at the engine's fixed point of the frame: runs the calls that
  // are ready, in the order their places were taken. Calls posted or reserved
  // while it runs wait for the next drain.
  void Drain(double now, bool deterministic);

  // Calls reserved or posted and not yet run or dropped.
  std::size_t Pending() const;
  bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }

 private:
  struct Entry {
    ObjectRef target;
    double dueTime = 0.0;
    bool reserved = false;
    // Runs at its due time even where reserved calls run as soon as they are given.
    bool timed = false;
    std::function<void()> call;  // empty until given
  };

  bool Ready(const Entry& entry, double now, bool deterministic) const;

  const std::thread::id mainThread;
  mutable std::mutex mutex;
  std::condition_variable given;
  std::map<Ticket, Entry> entries;
  // The size of `entries`, read without the lock: most frames have nothing to
  // drain, and then the drain takes no lock.
  std::atomic<std::size_t> count{0};
  Ticket nextTicket = 1;
};

}  // namespace platform
