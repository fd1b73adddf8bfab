/*
 * Selects and orders the world's sprites, then works out where each one lands on the output.
 * WorldDrawList gives the back-to-front order, and PlaceSprite maps one object through the
 * letterbox's view. The list holds plain pointers into the scene, so it must not outlive the
 * objects.
 */
#include "platform/sdl/WorldDrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SpriteRenderer.h"

namespace platform::sdl {

std::vector<WorldSprite> WorldDrawList(const Scene& scene) {
  std::vector<WorldSprite> list;
  for (GameObject* object : scene.Objects()) {
    if (!object->ActiveInHierarchy() || object->IsRemoved() || object->IsUi()) continue;
    const auto* renderer = object->GetComponent<SpriteRenderer>();
    if (!renderer || renderer->sprite.Empty()) continue;
    list.push_back({object, renderer, object->Position().z});
  }
  // Stability keeps the scene's order for equal sprites. With (order, z) pairs, (0, 5) is drawn
  // first, then (0, 2), then (1, 9).
  std::stable_sort(list.begin(), list.end(), [](const WorldSprite& a, const WorldSprite& b) {
    if (a.renderer->order != b.renderer->order) return a.renderer->order < b.renderer->order;
    return a.z > b.z;
  });
  return list;
}

SpritePlacement PlaceSprite(const GameObject& object, const SpriteRenderer& renderer,
                            const Letterbox& letterbox) {
  Vec3 position = object.Position();
  Vec2 scale = object.WorldScale();
  Vec2 centre = letterbox.ToOutput(letterbox.View().WorldToScreen({position.x, position.y}));
  float pixelsPerUnit = Camera::kPixelsPerUnit * letterbox.scale;
  // The size uses the scale without its sign, which is carried by the flips below; a negative
  // width would break the centring.
  float width = renderer.size.x * std::fabs(scale.x) * pixelsPerUnit;
  float height = renderer.size.y * std::fabs(scale.y) * pixelsPerUnit;
  SpritePlacement placement;
  placement.rect = {centre.x - width / 2.0f, centre.y - height / 2.0f, width, height};
  // World rotation turns counter-clockwise with y up; the screen's y runs down.
  placement.angle = -object.Rotation();
  placement.flipX = scale.x < 0.0f;
  placement.flipY = scale.y < 0.0f;
  return placement;
}

}  // namespace platform::sdl
