// The trigger contact step (step 3 of the frame): which trigger areas began to
// touch since the last step, told to both objects of each pair.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class GameObject;

// An axis-aligned box in world units.
struct Bounds {
  float minX, minY, maxX, maxY;
};

class Contacts {
 public:
  // An object given a trigger area; the list keeps creation order, and an
  // object added twice is kept once.
  void Add(GameObject& object);
  // A removed object leaves the list.
  void Forget(GameObject& object);
  // Finds the pairs of shown trigger areas that touch and tells each pair that
  // did not touch at the last step, in creation order of the pairs (by the
  // lower id, then the higher), the lower first. Objects made in `frame` wait
  // for the next step.
  void Deliver(std::int64_t frame);

 private:
  struct Entry {
    GameObject* object;
    Bounds bounds;
  };
  struct Pair {
    std::uint64_t low, high;
    GameObject* first;
    GameObject* second;
    std::pair<std::uint64_t, std::uint64_t> ids() const { return {low, high}; }
    friend bool operator<(const Pair& a, const Pair& b) { return a.ids() < b.ids(); }
  };
  static bool Overlaps(const Entry& a, const Entry& b);
  void Collect(std::int64_t frame);
  void FindTouching();
  void FindStarted();
  void Tell();

  // Objects with a trigger area, in creation order.
  std::vector<GameObject*> triggered;
  // Pairs (lower id, higher id) that touched in the last step, sorted.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> last;
  // Kept from step to step, so once they have grown to what the scene needs
  // the step allocates nothing.
  std::vector<Entry> entries;
  std::vector<Pair> touching;
  std::vector<Pair> started;
};

}  // namespace platform
