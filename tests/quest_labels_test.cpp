// Every label of the quest panel, the album, its large view and the HUD's
// quest marker fits its box in both languages, measured with the window's own
// fonts the way the window fits them (shrunk, then wrapped).
#ifdef NOODLECART_HAS_WINDOW

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Quest/HalamanQuest.h"
#include "Scripts/Quest/KoleksiManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"
#include "support/LabelMeasure.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Text;
using testing_support::TestWorld;

// Keys that complete all eighteen quests, so the marker shows its widest count.
const std::vector<std::pair<const char*, int>> kEveryGoal = {{"Terjual", 5000},
                                                             {"Uang", 10000000},
                                                             {"LevelGerobak_", 15},
                                                             {"LevelSpawn", 5},
                                                             {"IklanDitonton", 50}};

class QuestLabels : public ::testing::TestWithParam<int> {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no label is checked when the
  // measuring tool is not ready.
  void SetUp() override { ASSERT_TRUE(measure.Ready()) << measure.Problem(); }

  void StartMain() {
    platform::Store& store = world.GetStore();
    store.SetInt("Tutorial", 1);
    store.SetInt("PertamaKali", 1);
    store.SetInt("Bahasa", GetParam());
    store.SetFloat("Rating", 5.0f);
    // Written before the scene starts, so the first frames already find every goal reached; Rating
    // is set apart because it is stored as a float.
    for (const auto& [key, value] : kEveryGoal) store.SetInt(key, value);
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
    world.GetLocalization().SelectLocale(GetParam());
    world.StartList(scenes::MakeSceneList(), 1);
    world.Frames(2);
  }

  void ExpectAllFit(const GameObject& root) {
    // The count is kept because a tree without labels would pass with nothing checked.
    measured += measure.ExpectTreeFits(root, world.GetLocalization());
  }

  GameObject& Find(const char* path) { return *world.GetScene().Find(path); }

  TestWorld world;
  testing_support::LabelMeasure measure;
  int measured = 0;
};

TEST_P(QuestLabels, EveryCardPageTheAlbumAndEachItemsLargeView) {
  StartMain();
  GameObject& panel = Find("panelQuest");
  panel.SetActive(true);
  auto& pages = *world.GetScene().FindComponent<HalamanQuest>();
  // Five cards to a page put eighteen cards on four pages. Each page is measured before the turn,
  // so the turn after the fourth adds nothing to check.
  for (int page = 0; page < 4; ++page) {
    world.Frames(1);
    ExpectAllFit(panel);
    pages.HalamanBerikutnya();
  }
  panel.SetActive(false);
  ExpectAllFit(Find("bukaQuest"));

  auto& album = *Find("panelKoleksi").GetComponent<KoleksiManager>();
  // A grey item opens no large view, so every item is unlocked before the clicks below.
  for (const std::string& item : album.itemNames) album.UnlockItem(item);
  Find("panelKoleksi").SetActive(true);
  world.Frames(1);
  for (platform::Button* item : album.itemButtons) {
    item->Click();
    world.Frames(1);
    ExpectAllFit(Find("panelKoleksi"));
  }
  // 72 is four labels for each of the eighteen cards; a run that found no cards would otherwise
  // pass.
  EXPECT_GT(measured, 18 * 4) << "the cards were measured";
}

// The parameter is the locale index, and these words replace 0 and 1 in the reported test name.
INSTANTIATE_TEST_SUITE_P(Languages, QuestLabels, ::testing::Values(0, 1), [](const auto& info) {
  return info.param == 0 ? "English" : "Indonesian";
});

}  // namespace

#endif  // NOODLECART_HAS_WINDOW
