// Taps on the street: the ripple under the finger and the extra customer.
#include <gtest/gtest.h>

#include "Scripts/Others/TapEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/StreetFixture.h"

namespace {

using testing_support::StreetFixture;

// The play area (a band across the screen), the ripple and the tap effect, on
// a started street with the shop open.
struct PlayArea {
  explicit PlayArea(StreetFixture& street)
      : scene(street.world.GetScene()),
        canvas(scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080})),
        riak(scene.CreateUi("tapEffectImage", &canvas, {0, 0, 140, 140})),
        image(riak.AddComponent<platform::Image>()) {
    image.enabled = false;
    auto& effect = canvas.AddComponent<TapEffect>();
    effect.tapEffectImage = &image;
    effect.tapArea = &scene.CreateUi("tapArea", &canvas, {0, 200, 1920, 700});
    effect.pembeliManager = street.spawner;
    street.jam->tokoTerbuka = true;
  }
  platform::Scene& scene;
  platform::GameObject& canvas;
  platform::GameObject& riak;
  platform::Image& image;
};

TEST(TapEffectTest, ATapInsideThePlayAreaRipplesAndCallsOneCustomer) {
  StreetFixture street;
  street.Start();
  PlayArea play(street);
  platform::Image& image = play.image;
  platform::GameObject& riak = play.riak;
  platform::ScriptedRandom& random = street.world.GetRandom();
  random.QueueInt(6);  // the clock's visitor roll in the first frame: nobody

  street.world.Tap({500, 100});
  EXPECT_FALSE(image.enabled);
  EXPECT_EQ(street.JumlahPembeli(), 0);

  for (int value : {0, 0, 99, 9}) random.QueueInt(value);
  street.world.Tap({500, 400});
  EXPECT_EQ(street.JumlahPembeli(), 1);
  EXPECT_TRUE(image.enabled);
  EXPECT_EQ(riak.ScreenRect().Centre().x, 500.0f);
  EXPECT_EQ(riak.ScreenRect().Centre().y, 400.0f);
  street.world.Frames(4);
  EXPECT_TRUE(image.enabled);
  street.world.Frames(1);
  EXPECT_FALSE(image.enabled);
  EXPECT_EQ(random.PendingInts(), 0u);
  street.jam->tokoTerbuka = false;
}

// Inside the play area sit a button, a shown blocking panel and a hidden
// button: the first two take their presses, which then call nobody and draw no
// ripple; a press where the hidden button would be is a street tap.
TEST(TapEffectTest, APressThatTheUiTakesIsNotAStreetTap) {
  StreetFixture street;
  street.Start();
  PlayArea play(street);
  platform::Scene& scene = play.scene;
  platform::GameObject& canvas = play.canvas;
  platform::Image& image = play.image;
  int clicks = 0;
  scene.CreateUi("TambahMie", &canvas, {100, 300, 100, 100})
      .AddComponent<platform::Button>()
      .AddListener([&] { ++clicks; });
  scene.CreateUi("panel", &canvas, {800, 300, 300, 300})
      .AddComponent<platform::Image>()
      .blocksInput = true;
  platform::GameObject& hidden = scene.CreateUi("Order", &canvas, {1400, 300, 100, 100});
  hidden.AddComponent<platform::Button>();
  hidden.SetActive(false);
  platform::ScriptedRandom& random = street.world.GetRandom();
  random.QueueInt(6);  // the clock's visitor roll in the first frame: nobody

  street.world.Tap({150, 350});
  street.world.Tap({950, 450});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(street.JumlahPembeli(), 0);
  EXPECT_FALSE(image.enabled);

  for (int value : {0, 0, 99, 9}) random.QueueInt(value);
  street.world.Tap({1450, 350});
  EXPECT_EQ(street.JumlahPembeli(), 1);
  EXPECT_TRUE(image.enabled);
  EXPECT_EQ(random.PendingInts(), 0u);
  street.jam->tokoTerbuka = false;
}

TEST(TapEffectTest, TheRippleWaitsWithFrozenGameTime) {
  StreetFixture street;
  street.Start();
  platform::Scene& scene = street.world.GetScene();
  platform::GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
  auto& image =
      scene.CreateUi("tapEffectImage", &canvas, {0, 0, 140, 140}).AddComponent<platform::Image>();
  auto& effect = canvas.AddComponent<TapEffect>();
  effect.tapEffectImage = &image;
  effect.tapArea = &canvas;
  effect.pembeliManager = street.spawner;
  street.world.GetRandom().QueueInt(6);
  street.world.GetEngine().timeScale = 0.0f;
  street.world.Tap({960, 540});
  street.world.Frames(60);
  EXPECT_TRUE(image.enabled);
  street.world.GetEngine().timeScale = 1.0f;
  street.world.Frames(7);
  EXPECT_FALSE(image.enabled);
}

}  // namespace
