/*
 * Hands out slots by index and generation; raising the generation on removal makes older
 * references to a slot resolve to null, even once the slot holds another object.
 */
#include "platform/core/ObjectRef.h"

namespace platform {

ObjectRef ObjectRegistry::Register(GameObject* object) {
  std::uint32_t index;
  if (!freeSlots.empty()) {
    index = freeSlots.back();
    freeSlots.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = object;
  return ObjectRef(this, index, slots[index].generation);
}

void ObjectRegistry::Unregister(const ObjectRef& ref) {
  if (ref.registry != this || ref.index >= slots.size()) return;
  Slot& slot = slots[ref.index];
  // A second removal through the same reference stops here, so the slot does not enter the free
  // list twice.
  if (slot.generation != ref.generation) return;
  slot.object = nullptr;
  ++slot.generation;
  freeSlots.push_back(ref.index);
}

GameObject* ObjectRegistry::Resolve(std::uint32_t index, std::uint32_t generation) const {
  if (index >= slots.size()) return nullptr;
  const Slot& slot = slots[index];
  return slot.generation == generation ? slot.object : nullptr;
}

}  // namespace platform
