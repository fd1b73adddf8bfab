// The loading screen: the first-start language choice, the five-second bar and
// the switch to the main scene, also while game time stands still.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/Slider.h"
#include "scenes/SceneList.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

class LoadingScreenTest : public ::testing::Test {
 protected:
  void StartGame() {
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
    world.StartList(scenes::MakeSceneList());
  }
  platform::GameObject* Shown(const char* name) { return world.GetScene().Find(name, true); }
  float Bar() {
    return world.GetScene().Find("loadingSlider")->GetComponent<platform::Slider>()->Value();
  }
  void Press(const char* name) {
    world.Tap(world.GetScene().Find(name, true)->ScreenRect().Centre());
  }

  TestWorld world;
};

TEST_F(LoadingScreenTest, AFreshInstallAsksForTheLanguageBeforeLoading) {
  StartGame();
  world.Frames(120);
  ASSERT_NE(Shown("panelBahasa"), nullptr);
  EXPECT_EQ(Bar(), 0.0f);
  EXPECT_EQ(world.GetScene().Index(), 0);
  EXPECT_EQ(Shown("UbahBahasaEnglish/ceklis"), nullptr);
  EXPECT_EQ(Shown("UbahBahasaIndonesia/ceklis"), nullptr);
  Press("UbahBahasaIndonesia");
  EXPECT_EQ(world.GetStore().GetInt("PertamaKali"), 1);
  EXPECT_EQ(world.GetStore().GetInt("Bahasa"), 1);
  EXPECT_EQ(world.GetLocalization().SelectedLocale(), 1);
  // The choice shows at once, while the bar fills.
  EXPECT_NE(Shown("UbahBahasaIndonesia/ceklis"), nullptr);
  EXPECT_EQ(Shown("UbahBahasaEnglish/ceklis"), nullptr);
  world.Frames(150);
  EXPECT_NEAR(Bar(), 0.5f, 0.02f);
  EXPECT_NE(Shown("UbahBahasaIndonesia/ceklis"), nullptr);
  // A second press while loading starts no second load.
  Press("UbahBahasaIndonesia");
  EXPECT_TRUE(world.FramesUntil([&] { return world.GetScene().Index() == 1; }, 200));
  EXPECT_GE(world.GetEngine().Frame(), 300);
}

TEST_F(LoadingScreenTest, ALaterStartSkipsThePanelAndRunsTheBarForFiveSeconds) {
  world.GetStore().SetInt("PertamaKali", 1);
  StartGame();
  EXPECT_EQ(Shown("panelBahasa"), nullptr);
  world.Frames(299);
  EXPECT_EQ(world.GetScene().Index(), 0);
  EXPECT_GT(Bar(), 0.98f);
  EXPECT_TRUE(world.FramesUntil([&] { return world.GetScene().Index() == 1; }, 5));
}

TEST_F(LoadingScreenTest, TheBarRunsEvenWhileGameTimeStandsStill) {
  world.GetStore().SetInt("PertamaKali", 1);
  StartGame();
  // A restart from the main scene with the tutorial pending keeps the time scale at 0.
  world.GetEngine().timeScale = 0.0f;
  EXPECT_TRUE(world.FramesUntil([&] { return world.GetScene().Index() == 1; }, 400));
}

}  // namespace
