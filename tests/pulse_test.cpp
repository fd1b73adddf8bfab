// The pulse that draws the eye: a UI element grows around its centre, a street
// object by its scale, both fade a little at the peak and start again from
// rest each time they are shown.
#include <gtest/gtest.h>

#include "platform/core/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pulse.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using testing_support::TestWorld;

TEST(Pulse, GrowsAroundTheCentreFadesAtThePeakAndRestartsWhenShown) {
  TestWorld world;
  GameObject* ring = nullptr;
  GameObject* street = nullptr;
  world.Start([&](platform::Scene& scene) {
    ring = &scene.CreateUi("ring", nullptr, {100, 200, 40, 20});
    ring->AddComponent<platform::Image>();
    auto& pulse = ring->AddComponent<platform::Pulse>();
    pulse.rate = 1.0f;
    pulse.growth = 0.5f;
    pulse.fade = 0.5f;
    street = &scene.CreateObject("street");
    street->SetLocalScale({2.0f, 1.0f});
    street->AddComponent<platform::SpriteRenderer>();
    street->AddComponent<platform::Pulse>().rate = 1.0f;
  });
  // Half a throb: the peak.
  world.Frames(30);
  platform::Rect rect = *ring->UiRect();
  EXPECT_NEAR(rect.width, 60.0f, 0.1f);
  EXPECT_NEAR(rect.height, 30.0f, 0.1f);
  EXPECT_NEAR(rect.x + rect.width / 2, 120.0f, 0.01f);
  EXPECT_NEAR(rect.y + rect.height / 2, 210.0f, 0.01f);
  EXPECT_NEAR(ring->GetComponent<platform::Image>()->color.a, 0.5f, 0.01f);
  EXPECT_NEAR(street->LocalScale().x, 2.0f * 1.25f, 0.01f);
  EXPECT_NEAR(street->LocalScale().y, 1.25f, 0.01f);

  // Hidden at the peak, it shows again at rest.
  ring->SetActive(false);
  ring->SetActive(true);
  EXPECT_NEAR(ring->UiRect()->width, 40.0f, 0.01f);
  EXPECT_NEAR(ring->GetComponent<platform::Image>()->color.a, 1.0f, 0.01f);
  // A whole throb later it is back at rest.
  world.Frames(30);
  world.Frames(30);
  EXPECT_NEAR(ring->UiRect()->width, 40.0f, 0.1f);
}

}  // namespace
