// Weak references to scene objects. An object that can be removed (a customer,
// a visitor, a pop-up) is held through an ObjectRef across frames; the pointer
// it gives is used within the frame and never kept.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class GameObject;
class ObjectRegistry;

class ObjectRef {
 public:
  ObjectRef() = default;

  // The object, or null once it has been removed (or for an empty reference).
  GameObject* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  GameObject* operator->() const { return Get(); }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
    return a.registry == b.registry && a.index == b.index && a.generation == b.generation;
  }

 private:
  friend class ObjectRegistry;
  ObjectRef(const ObjectRegistry* registry, std::uint32_t index, std::uint32_t generation)
      : registry(registry), index(index), generation(generation) {}

  const ObjectRegistry* registry = nullptr;
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
};

// Generational slots: a slot is reused after its object is gone, with a new
// generation, so an old reference to it resolves to nothing.
class ObjectRegistry {
 public:
  ObjectRef Register(GameObject* object);
  void Unregister(const ObjectRef& ref);
  GameObject* Resolve(std::uint32_t index, std::uint32_t generation) const;

 private:
  struct Slot {
    GameObject* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
};

inline GameObject* ObjectRef::Get() const {
  return registry ? registry->Resolve(index, generation) : nullptr;
}

}  // namespace platform
