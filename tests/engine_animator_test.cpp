// The animation controller: named boolean parameters pick the state, and the
// state's frames cycle on the object's sprite.
#include <gtest/gtest.h>

#include "platform/core/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

using platform::Sprite;
using testing_support::TestWorld;

TEST(EngineAnimator, TheFirstSetParameterPicksTheStateAndItsFramesCycle) {
  TestWorld world;
  platform::Animator* anim = nullptr;
  platform::SpriteRenderer* sprite = nullptr;
  world.Start([&](platform::Scene& scene) {
    platform::GameObject& customer = scene.CreateObject("customer");
    sprite = &customer.AddComponent<platform::SpriteRenderer>();
    anim = &customer.AddComponent<platform::Animator>();
    // The list order is the priority: "isMakan" stands before "isJalan", so it wins when both are
    // set. The entry with the empty name has no parameter to wait for and is the fallback, so it
    // must stay last.
    anim->states = {{"isMakan", {Sprite{"eat"}}, 6.0f},
                    {"isJalan", {Sprite{"walk0"}, Sprite{"walk1"}}, 6.0f},
                    {"", {Sprite{"stand"}}, 6.0f}};
  });
  world.Frames(1);
  EXPECT_EQ(sprite->sprite.name, "stand");
  anim->SetBool("isJalan", true);
  world.Frames(1);
  EXPECT_EQ(sprite->sprite.name, "walk0");
  // Six pictures a second at sixty frames a second gives each picture ten frames. Ten frames after
  // walk0 appeared comes walk1, and ten more wrap round to walk0.
  world.Frames(10);
  EXPECT_EQ(sprite->sprite.name, "walk1");
  world.Frames(10);
  EXPECT_EQ(sprite->sprite.name, "walk0");
  anim->SetBool("isMakan", true);
  world.Frames(1);
  EXPECT_EQ(sprite->sprite.name, "eat");
  EXPECT_TRUE(anim->GetBool("isJalan"));
  // A parameter that was never set reads as false.
  EXPECT_FALSE(anim->GetBool("isBerdiri"));
}

}  // namespace
