// Which world sprites are drawn, in which order, and where on the output.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/sdl/Letterbox.h"

namespace platform {
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace platform

namespace platform::sdl {

struct WorldSprite {
  GameObject* object = nullptr;
  const SpriteRenderer* renderer = nullptr;
  float z = 0.0f;
};

// Objects active in the hierarchy with a sprite, first drawn first: by `order`
// (higher later), then z (lower later), then creation order.
std::vector<WorldSprite> WorldDrawList(const Scene& scene);

// Where a sprite lands on the output: the unrotated rectangle centred on the
// object, turned clockwise on screen by `angle` degrees about its centre.
struct SpritePlacement {
  Rect rect;  // output pixels
  float angle = 0.0f;
  bool flipX = false;  // a negative x scale mirrors
  bool flipY = false;
};

SpritePlacement PlaceSprite(const GameObject& object, const SpriteRenderer& renderer,
                            const Letterbox& letterbox);

}  // namespace platform::sdl
