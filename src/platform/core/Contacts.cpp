#include "platform/core/Contacts.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"

namespace platform {

namespace {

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

bool ById(const GameObject* a, const GameObject* b) {
  return a->Id() < b->Id();
}

// An area covering more cells than this is tested against every other area.
constexpr std::int64_t kMostCells = 16;
// Cells of the grid are this many times the median area's larger side: an
// area then covers two to four cells, and a cell holds a few areas.
constexpr float kCellsPerArea = 2.0f;
// Cell coordinates stop here, far beyond any street; the bounds still decide.
constexpr float kFarthestCell = 1 << 30;
// So few areas are swept along x, which costs less than a grid and, however
// they stack, cannot cost much.
constexpr std::size_t kFewAreas = 64;

std::uint64_t CellKey(std::int32_t x, std::int32_t y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 32) |
         static_cast<std::uint32_t>(x);
}

std::size_t SlotOf(std::uint64_t key, std::size_t mask) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

}  // namespace

void Contacts::Add(GameObject& object) {
  auto at = std::lower_bound(triggered.begin(), triggered.end(), &object, ById);
  if (at != triggered.end() && *at == &object) return;
  triggered.insert(at, &object);
  alongX.push_back(&object);
}

void Contacts::Forget(GameObject& object) {
  std::erase(triggered, &object);
  std::erase(alongX, &object);
}

bool Contacts::Meet(const Entry& a, const Entry& b) {
  return (a.kinds & b.meets) != 0 && (b.kinds & a.meets) != 0;
}

bool Contacts::Overlaps(const Entry& a, const Entry& b) {
  if (!BoundsOverlap(a.bounds, b.bounds)) return false;
  if (a.circle) return CircleTouches(a.bounds, b.bounds, b.circle);
  if (b.circle) return CircleTouches(b.bounds, a.bounds, false);
  return true;
}

void Contacts::Deliver(std::int64_t frame) {
  found.clear();
  if (triggered.size() <= kFewAreas) {
    CollectAlongX(frame);
    SweepAlongX();
  } else {
    Collect(frame);
    ChooseCellSize();
    FillGrid();
    PairWithinCells();
    PairLarge();
    SortPairs();
  }
  FindStarted();
  Tell();
}

// An area whose bounds are not numbers touches nothing, so it is left out.
bool Contacts::Take(GameObject* object, std::int64_t frame, Entry& entry) {
  if (!object->ActiveInHierarchy() || object->IsRemoved()) return false;
  if (object->CreatedFrame() >= frame) return false;
  Bounds bounds = TriggerBounds(*object);
  if (std::isnan(bounds.minX) || std::isnan(bounds.minY) || std::isnan(bounds.maxX) ||
      std::isnan(bounds.maxY)) {
    return false;
  }
  const TriggerArea& area = *object->Trigger();
  entry = {object,     object->Id(), bounds,
           area.kinds, area.meets,   area.shape == TriggerArea::Shape::Circle,
           false};
  return true;
}

// Each entry is written where it stays: one built aside and copied in costs a
// stalled load of what was just stored, for every area of every step.
void Contacts::Collect(std::int64_t frame) {
  entries.clear();
  for (GameObject* object : triggered) {
    if (!Take(object, frame, entries.emplace_back())) entries.pop_back();
  }
}

// Sorted by the left edge, and the order kept for the next step: the areas
// left out go after, to be sorted in when they take part again.
void Contacts::CollectAlongX(std::int64_t frame) {
  entries.clear();
  leftOut.clear();
  for (GameObject* object : alongX) {
    if (!Take(object, frame, entries.emplace_back())) {
      entries.pop_back();
      leftOut.push_back(object);
    }
  }
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (!(entries[i - 1].bounds.minX > entries[i].bounds.minX)) continue;
    const Entry moving = entries[i];
    std::size_t at = i;
    for (; at > 0 && entries[at - 1].bounds.minX > moving.bounds.minX; --at) {
      entries[at] = entries[at - 1];
    }
    entries[at] = moving;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) alongX[i] = entries[i].object;
  std::copy(leftOut.begin(), leftOut.end(),
            alongX.begin() + static_cast<std::ptrdiff_t>(entries.size()));
}

void Contacts::ChooseCellSize() {
  extents.clear();
  for (const Entry& entry : entries) {
    extents.push_back(
        std::max(entry.bounds.maxX - entry.bounds.minX, entry.bounds.maxY - entry.bounds.minY));
  }
  float median = 0.0f;
  if (!extents.empty()) {
    auto middle = extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2);
    std::nth_element(extents.begin(), middle, extents.end());
    median = *middle;
  }
  // Points, or areas of no size: any cell will do.
  float cellSize = median > 1e-6f && std::isfinite(median) ? median * kCellsPerArea : 1.0f;
  perCell = 1.0f / cellSize;
}

// Rounded down by hand: std::floor is a library call on the baseline x86-64.
std::int32_t Contacts::CellOf(float coordinate) const {
  float cell = std::clamp(coordinate * perCell, -kFarthestCell, kFarthestCell);
  auto whole = static_cast<std::int32_t>(cell);
  return static_cast<float>(whole) > cell ? whole - 1 : whole;
}

Contacts::CellRange Contacts::Cover(const Bounds& bounds) const {
  return {CellOf(bounds.minX), CellOf(bounds.minY), CellOf(bounds.maxX), CellOf(bounds.maxY)};
}

void Contacts::FillGrid() {
  large.clear();
  links.clear();
  std::size_t covered = 0;
  covers.resize(entries.size());
  for (std::uint32_t i = 0; i < entries.size(); ++i) {
    CellRange& range = covers[i];
    range = Cover(entries[i].bounds);
    std::int64_t count =
        (std::int64_t{range.x1} - range.x0 + 1) * (std::int64_t{range.y1} - range.y0 + 1);
    entries[i].large = count > kMostCells;
    if (entries[i].large) {
      large.push_back(i);
    } else {
      covered += static_cast<std::size_t>(count);
    }
  }
  std::size_t wanted = 64;
  while (wanted < covered * 2) wanted *= 2;
  if (cells.size() < wanted) {
    cells.assign(wanted, Cell{});
  } else {
    for (std::uint32_t slot : usedCells) cells[slot] = Cell{};
  }
  usedCells.clear();
  for (std::uint32_t i = 0; i < entries.size(); ++i) {
    if (entries[i].large) continue;
    const CellRange& range = covers[i];
    for (std::int32_t y = range.y0; y <= range.y1; ++y) {
      for (std::int32_t x = range.x0; x <= range.x1; ++x) Insert(CellKey(x, y), i);
    }
  }
}

void Contacts::Insert(std::uint64_t key, std::uint32_t entry) {
  const std::size_t mask = cells.size() - 1;
  std::size_t slot = SlotOf(key, mask);
  while (cells[slot].first != 0 && cells[slot].key != key) slot = (slot + 1) & mask;
  Cell& cell = cells[slot];
  if (cell.first == 0) {
    cell.key = key;
    usedCells.push_back(static_cast<std::uint32_t>(slot));
  }
  links.push_back({entry, cell.first});
  cell.first = static_cast<std::uint32_t>(links.size());
}

// Two areas that share several cells are paired in one of them only: the cell
// of the lower left corner of where they overlap, which both cover.
void Contacts::PairWithinCells() {
  for (std::uint32_t slot : usedCells) {
    const Cell& cell = cells[slot];
    members.clear();
    for (std::uint32_t link = cell.first; link != 0; link = links[link - 1].next) {
      members.push_back(links[link - 1].entry);
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
      for (std::size_t j = i + 1; j < members.size(); ++j) {
        std::uint32_t a = std::min(members[i], members[j]);
        std::uint32_t b = std::max(members[i], members[j]);
        const Bounds& first = entries[a].bounds;
        const Bounds& second = entries[b].bounds;
        if (!BoundsOverlap(first, second)) continue;
        std::int32_t x = CellOf(std::max(first.minX, second.minX));
        std::int32_t y = CellOf(std::max(first.minY, second.minY));
        if (CellKey(x, y) == cell.key) Consider(a, b);
      }
    }
  }
}

// Only areas whose x ranges meet are tested. The entries are not in creation
// order, so the few pairs found are put in it by their ids.
void Contacts::SweepAlongX() {
  for (std::uint32_t i = 0; i < entries.size(); ++i) {
    for (std::uint32_t j = i + 1; j < entries.size(); ++j) {
      if (entries[j].bounds.minX > entries[i].bounds.maxX) break;
      if (entries[i].id < entries[j].id) {
        Consider(i, j);
      } else {
        Consider(j, i);
      }
    }
  }
  std::sort(found.begin(), found.end(), [this](const Pair& a, const Pair& b) {
    return Ids{entries[a.low].id, entries[a.high].id} < Ids{entries[b.low].id, entries[b.high].id};
  });
  std::swap(found, touching);
}

void Contacts::PairLarge() {
  for (std::uint32_t big : large) {
    for (std::uint32_t other = 0; other < entries.size(); ++other) {
      // A pair of two large areas is taken once, from the lower.
      if (other == big || (entries[other].large && other < big)) continue;
      if (BoundsOverlap(entries[big].bounds, entries[other].bounds)) {
        Consider(std::min(big, other), std::max(big, other));
      }
    }
  }
}

void Contacts::Consider(std::uint32_t a, std::uint32_t b) {
  if (Meet(entries[a], entries[b]) && Overlaps(entries[a], entries[b])) found.push_back({a, b});
}

// By the lower entry in one counting pass, then each one's few by the higher.
void Contacts::SortPairs() {
  pairStarts.assign(entries.size() + 1, 0);
  for (const Pair& pair : found) ++pairStarts[pair.low + 1];
  for (std::size_t i = 1; i < pairStarts.size(); ++i) pairStarts[i] += pairStarts[i - 1];
  touching.resize(found.size());
  for (const Pair& pair : found) touching[pairStarts[pair.low]++] = pair;
  auto byHigh = [](const Pair& a, const Pair& b) { return a.high < b.high; };
  std::size_t begin = 0;
  for (std::size_t low = 0; low < entries.size(); ++low) {
    // pairStarts[low] is now where the bucket of `low` ends.
    std::size_t end = pairStarts[low];
    if (end - begin > 1) {
      std::sort(touching.begin() + static_cast<std::ptrdiff_t>(begin),
                touching.begin() + static_cast<std::ptrdiff_t>(end), byHigh);
    }
    begin = end;
  }
}

// Both lists in the same order, the new contacts are those of this step
// missing from the last, found in one walk.
void Contacts::FindStarted() {
  started.clear();
  now.clear();
  auto before = last.begin();
  for (const Pair& pair : touching) {
    Ids ids{entries[pair.low].id, entries[pair.high].id};
    now.push_back(ids);
    while (before != last.end() && *before < ids) ++before;
    if (before == last.end() || *before != ids) started.push_back(pair);
  }
  std::swap(last, now);
}

// A contact call may hide either object, which then hears no more of it; the
// lists are not touched by the calls, which cannot reach this step.
void Contacts::Tell() {
  for (const Pair& pair : started) {
    GameObject* low = entries[pair.low].object;
    GameObject* high = entries[pair.high].object;
    for (auto [self, other] : {std::pair(low, high), std::pair(high, low)}) {
      if (!self->ActiveInHierarchy() || !other->ActiveInHierarchy()) continue;
      const auto& components = self->Components();
      for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->created) components[i]->OnTriggerStart(*other);
      }
    }
  }
}

}  // namespace platform
