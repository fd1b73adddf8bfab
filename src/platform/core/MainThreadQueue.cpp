#include "platform/core/MainThreadQueue.h"

#include <utility>
#include <vector>

namespace platform {

MainThreadQueue::Ticket MainThreadQueue::Reserve(ObjectRef target, double dueTime) {
  std::lock_guard lock(mutex);
  Ticket ticket = nextTicket++;
  entries.emplace(ticket, Entry{target, dueTime, true, false, {}});
  count.store(entries.size(), std::memory_order_release);
  return ticket;
}

void MainThreadQueue::Fulfil(Ticket ticket, std::function<void()> call) {
  {
    std::lock_guard lock(mutex);
    auto found = entries.find(ticket);
    // A ticket that was cancelled or already drained is not in the map, so its late answer is
    // dropped here.
    if (found == entries.end() || found->second.call) return;
    found->second.call = std::move(call);
  }
  given.notify_all();
}

void MainThreadQueue::Cancel(Ticket ticket) {
  {
    std::lock_guard lock(mutex);
    entries.erase(ticket);
    count.store(entries.size(), std::memory_order_release);
  }
  given.notify_all();
}

void MainThreadQueue::Post(ObjectRef target, std::function<void()> call) {
  std::lock_guard lock(mutex);
  entries.emplace(nextTicket++, Entry{target, 0.0, false, false, std::move(call)});
  count.store(entries.size(), std::memory_order_release);
}

void MainThreadQueue::PostAt(ObjectRef target, double dueTime, std::function<void()> call) {
  std::lock_guard lock(mutex);
  entries.emplace(nextTicket++, Entry{target, dueTime, true, true, std::move(call)});
  count.store(entries.size(), std::memory_order_release);
}

bool MainThreadQueue::Ready(const Entry& entry, double now, bool deterministic) const {
  if (!entry.reserved) return true;
  // A tiny allowance, so a due time summed from 1/60 s steps is not missed by rounding.
  if (deterministic || entry.timed) return entry.dueTime <= now + 1e-6;
  return static_cast<bool>(entry.call);
}

// A call posted while the count is read is one the drain could have missed
// under the lock too: it runs at the next drain.
void MainThreadQueue::Drain(double now, bool deterministic) {
  if (count.load(std::memory_order_acquire) == 0) return;
  std::vector<Entry> due;
  {
    std::unique_lock lock(mutex);
    const Ticket end = nextTicket;
    for (auto it = entries.begin(); it != entries.end() && it->first < end;) {
      if (!Ready(it->second, now, deterministic)) {
        ++it;
        continue;
      }
      Ticket ticket = it->first;
      given.wait(lock, [&] {
        auto found = entries.find(ticket);
        return found == entries.end() || static_cast<bool>(found->second.call);
      });
      it = entries.find(ticket);
      if (it == entries.end()) {
        it = entries.upper_bound(ticket);
        continue;
      }
      due.push_back(std::move(it->second));
      it = entries.erase(it);
    }
    count.store(entries.size(), std::memory_order_release);
  }
  // Run outside the lock: a call may reserve or post again.
  for (Entry& entry : due) {
    if (entry.target) entry.call();
  }
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex);
  return entries.size();
}

}  // namespace platform
