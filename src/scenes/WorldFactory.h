// Small makers of street objects shared by the scene builders: a sprite on an
// object, an object placed in the world, a picture hung from a parent, a
// trigger area, an animation state. The UI's counterpart is UiFactory.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SpriteRenderer.h"
#include "scenes/MainSceneValues.h"

namespace scenes {

// Draw orders of the street, back to front.
constexpr int kOrderBackground = -10;
constexpr int kOrderTable = 0;
constexpr int kOrderChair = 1;
constexpr int kOrderCustomer = 2;
constexpr int kOrderBowl = 3;
constexpr int kOrderTop = 5;

platform::SpriteRenderer& AddSprite(platform::GameObject& object, const std::string& sprite,
                                    platform::Vec2 size, int order);

platform::GameObject& PlaceObject(platform::Scene& scene, std::string name,
                                  platform::GameObject* parent, platform::Vec3 position);

// A child picture offset from its parent.
platform::GameObject& AttachPicture(platform::GameObject& parent, std::string name,
                                    const Picture& picture, int order);

// Trigger areas of the street. A walker (a customer, the thief, the beggar)
// acts only where it reaches a spot (the counter, the begging spot), so
// walkers never meet one another: a crowded queue costs no pairs.
void WalkerArea(platform::GameObject& object, platform::Vec2 size);
void SpotArea(platform::GameObject& object, platform::Vec2 size);

// A state of an animator: the frames shown while `parameter` is set ("" for the
// fallback state), at `framesPerSecond`.
platform::Animator::State AnimationState(std::string parameter,
                                         const std::vector<std::string>& frames,
                                         float framesPerSecond);

}  // namespace scenes
