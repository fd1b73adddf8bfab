// Every label of the banner, the house advertisement and the HUD's ad caption
// fits its box in both languages, measured with the window's own fonts the way
// the window fits them (shrunk, then wrapped).
#ifdef NOODLECART_HAS_WINDOW

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Ads/AdmobBanner.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"
#include "support/LabelMeasure.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Text;
using testing_support::TestWorld;

class AdLabels : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(measure.Ready()) << measure.Problem(); }

  // Hidden parts (the caption for an earned reward) are measured too.
  void ExpectAllFit(const GameObject& root) {
    measured += measure.ExpectTreeFits(root, world.GetLocalization());
  }

  TestWorld world;
  testing_support::LabelMeasure measure;
  int measured = 0;
};

TEST_P(AdLabels, TheBannerTheHouseAdAndTheButtonCaption) {
  platform::Store& store = world.GetStore();
  store.SetInt("Tutorial", 1);
  store.SetInt("PertamaKali", 1);
  store.SetInt("Bahasa", GetParam());
  world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
  world.GetLocalization().SelectLocale(GetParam());
  world.StartList(scenes::MakeSceneList(), 1);
  auto& ads = *world.GetScene().FindComponent<AdmobBanner>();
  ASSERT_TRUE(world.FramesUntil([&] { return ads.HasRewardedAd(); }, 600));
  ads.ShowRewardedAd();
  world.Frames(2);
  for (const char* name : {"banner", "iklanHadiah", "houseAd"}) {
    GameObject* root = world.GetScene().Find(name, true);
    ASSERT_NE(root, nullptr) << name;
    ExpectAllFit(*root);
  }
  EXPECT_EQ(measured, 8) << "every label was measured";
}

INSTANTIATE_TEST_SUITE_P(Languages, AdLabels, ::testing::Values(0, 1), [](const auto& info) {
  return info.param == 0 ? "English" : "Indonesian";
});

}  // namespace

#endif  // NOODLECART_HAS_WINDOW
