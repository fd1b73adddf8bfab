/*
 * Makes the plain parts that street objects are built from. AddSprite is the common step that
 * gives an object its picture, and AttachPicture uses it on a new child. WalkerArea and SpotArea
 * both go through SetArea with opposite masks, which decides who can meet whom.
 */
#include "scenes/WorldFactory.h"

#include <cstdint>

namespace scenes {

platform::SpriteRenderer& AddSprite(platform::GameObject& object, const std::string& sprite,
                                    platform::Vec2 size, int order) {
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite.name = sprite;
  renderer.size = size;
  renderer.order = order;
  return renderer;
}

platform::GameObject& PlaceObject(platform::Scene& scene, std::string name,
                                  platform::GameObject* parent, platform::Vec3 position) {
  platform::GameObject& object = scene.CreateObject(std::move(name), parent);
  object.SetPosition(position);
  return object;
}

// Sets a local position, unlike PlaceObject, so the offset is in the parent's units and a mirrored
// parent mirrors it too.
platform::GameObject& AttachPicture(platform::GameObject& parent, std::string name,
                                    const Picture& picture, int order) {
  platform::GameObject& object = parent.GetScene().CreateObject(std::move(name), &parent);
  object.SetLocalPosition({picture.offset.x, picture.offset.y, 0.0f});
  AddSprite(object, picture.sprite, picture.size, order);
  return object;
}

namespace {

constexpr std::uint32_t kSpot = 1;
// A separate bit from kSpot, so neither mask includes the other.
constexpr std::uint32_t kWalker = 2;

void SetArea(platform::GameObject& object, platform::Vec2 size, std::uint32_t kinds,
             std::uint32_t meets) {
  platform::TriggerArea area;
  area.size = size;
  area.kinds = kinds;
  area.meets = meets;
  object.SetTrigger(area);
}

}  // namespace

// Is a walker (2) and meets spots (1). SpotArea is the reverse, so a walker and a spot match from
// both sides, while two walkers or two spots share no bit.
void WalkerArea(platform::GameObject& object, platform::Vec2 size) {
  SetArea(object, size, kWalker, kSpot);
}

void SpotArea(platform::GameObject& object, platform::Vec2 size) {
  SetArea(object, size, kSpot, kWalker);
}

platform::Animator::State AnimationState(std::string parameter,
                                         const std::vector<std::string>& frames,
                                         float framesPerSecond) {
  platform::Animator::State state;
  state.parameter = std::move(parameter);
  // Each name becomes a frame of its own, in the given order. At 4 frames a second a two-frame
  // walk takes half a second.
  for (const std::string& frame : frames) state.frames.push_back({frame});
  state.framesPerSecond = framesPerSecond;
  return state;
}

}  // namespace scenes
