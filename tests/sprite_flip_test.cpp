// A card image turns over when its picture changes: its drawn width narrows to
// a line about its centre and comes back whole, in real time, also while the
// game's time stands still.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/SpriteFlip.h"
#include "support/TestWorld.h"

namespace {

TEST(SpriteFlip, AChangedPictureTurnsTheCardAboutItsCentreAndBackWhole) {
  testing_support::TestWorld world;
  platform::GameObject* card = nullptr;
  platform::SpriteFlip* flip = nullptr;
  world.Start([&](platform::Scene& scene) {
    card = &scene.CreateUi("card", nullptr, {100, 50, 200, 280});
    card->AddComponent<platform::Image>().sprite = {"card_back"};
    flip = &card->AddComponent<platform::SpriteFlip>();
  });
  world.GetEngine().timeScale = 0.0f;
  world.Frames(3);
  EXPECT_EQ(card->UiRect()->width, 200.0f) << "no change, no turn";

  card->GetComponent<platform::Image>()->sprite = {"memory_2"};
  float narrowest = 200.0f;
  int frames = 0;
  for (; frames < 60 && (frames == 0 || flip->Flipping()); ++frames) {
    world.Frames(1);
    narrowest = std::min(narrowest, card->UiRect()->width);
    EXPECT_FLOAT_EQ(card->UiRect()->x + card->UiRect()->width / 2.0f, 200.0f);
  }
  EXPECT_LT(narrowest, 20.0f);
  EXPECT_LE(frames, 14) << "about 0.2 s";
  EXPECT_EQ(card->UiRect()->width, 200.0f);
  EXPECT_EQ(card->UiRect()->x, 100.0f);

  // Hidden mid-turn, it comes back whole.
  card->GetComponent<platform::Image>()->sprite = {"card_back"};
  world.Frames(4);
  card->SetActive(false);
  card->SetActive(true);
  EXPECT_EQ(card->UiRect()->width, 200.0f);
}

}  // namespace
