// Builds the street visitors of the main scene: the begging spot, the cat, and
// the beggar's and the thief's templates for the clock to instantiate. Values
// come from assets/scenes/visitors.json.
#pragma once

#include "platform/core/Template.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

struct VisitorValues;

struct VisitorParts {
  platform::Template pengemisPrefab;
  platform::Template tuyulPrefab;
};

// The canvas layer for words that hang over street objects; made before the
// HUD so that every screen covers them.
platform::GameObject& BuildStreetWords(platform::Scene& scene, platform::GameObject& canvas);

// The begging spot, the shop's front step (tinted with `background`) and the
// cat; the templates put the ask panel's word under `streetWords`.
VisitorParts BuildVisitors(platform::Scene& scene, const VisitorValues& values,
                           platform::GameObject& background, platform::GameObject& streetWords);

}  // namespace scenes
