// The trigger contact step (step 3 of the frame): which trigger areas began to
// touch since the last step, told to both objects of each pair.
//
// The broad phase is a grid of square cells about twice the common area's size
// (the median), so an area meets only those in the cells it covers: the cost
// grows with the areas and the pairs that touch, however they crowd or stack.
// An area much larger than the cells is tested against every other instead; a
// few dozen areas are swept along x, collected in the order the last sweep
// left them, so an insertion sort has little to move when they moved little.
// The pairs that touched are kept from step to step in the order they are told.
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
  // Finds the pairs of shown trigger areas that touch, each of a kind the
  // other meets (TriggerArea::kinds, ::meets), and tells each pair that
  // did not touch at the last step, in creation order of the pairs (by the
  // lower id, then the higher), the lower first. Objects made in `frame` wait
  // for the next step.
  void Deliver(std::int64_t frame);

 private:
  struct CellRange {
    std::int32_t x0, y0, x1, y1;
  };
  struct Entry {
    GameObject* object;
    std::uint64_t id;
    Bounds bounds;
    std::uint32_t kinds, meets;
    bool circle;
    bool large;  // tested against every other, not through the grid
  };
  // Entries by their place in `entries`, the one made first as `low`.
  struct Pair {
    std::uint32_t low, high;
  };
  using Ids = std::pair<std::uint64_t, std::uint64_t>;
  // A cell of the grid: its coordinates and the first of its members, chained
  // through `links`.
  struct Cell {
    std::uint64_t key = 0;
    std::uint32_t first = 0;  // one past the link's index; 0 for an unused slot
  };
  struct Link {
    std::uint32_t entry;
    std::uint32_t next;  // as Cell::first
  };
  static bool Meet(const Entry& a, const Entry& b);
  static bool Overlaps(const Entry& a, const Entry& b);
  // Whether the object's area takes part in this step, and its entry.
  static bool Take(GameObject* object, std::int64_t frame, Entry& entry);
  void Collect(std::int64_t frame);
  void CollectAlongX(std::int64_t frame);
  void ChooseCellSize();
  std::int32_t CellOf(float coordinate) const;
  CellRange Cover(const Bounds& bounds) const;
  void FillGrid();
  void Insert(std::uint64_t key, std::uint32_t entry);
  void SweepAlongX();
  void PairWithinCells();
  void PairLarge();
  void Consider(std::uint32_t a, std::uint32_t b);
  void SortPairs();
  void FindStarted();
  void Tell();

  // Objects with a trigger area, in creation order, and the same objects in
  // the order the last sweep left them: those swept along x, then the others.
  std::vector<GameObject*> triggered;
  std::vector<GameObject*> alongX;
  std::vector<GameObject*> leftOut;
  // The pairs that touched in the last step, in the order they are told.
  std::vector<Ids> last;
  // Kept from step to step, so once they have grown to what the scene needs
  // the step allocates nothing.
  std::vector<Entry> entries;
  std::vector<CellRange> covers;  // of each entry, corners included
  std::vector<float> extents;
  std::vector<std::uint32_t> large;
  std::vector<Cell> cells;  // open addressing; a power of two long
  std::vector<std::uint32_t> usedCells;
  std::vector<Link> links;
  std::vector<std::uint32_t> members;
  std::vector<Pair> found;
  std::vector<std::uint32_t> pairStarts;
  std::vector<Pair> touching;  // by low, then high
  std::vector<Ids> now;
  std::vector<Pair> started;
  float perCell = 1.0f;  // cells to a world unit
};

}  // namespace platform
