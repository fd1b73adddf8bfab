// Every label of every screen and panel fits its box in both languages, as the
// window draws it: each panel is opened in turn, and each shown label is fitted
// with the window's own fonts and its own fitting (shrunk, then wrapped). A
// label fails when even its smallest size runs past its box.
#ifdef NOODLECART_HAS_WINDOW

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Others/PanelUpgrade.h"
#include "platform/core/Engine.h"
#include "platform/save/SaveFiles.h"
#include "platform/sdl/FontLookup.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"
#include "support/LabelMeasure.h"
#include "support/PanelWalk.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Text;
using testing_support::TestWorld;

class LabelFit : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { ASSERT_TRUE(measure.Ready()) << measure.Problem(); }

  void Start(int scene, bool tutorialDone) {
    testing_support::StoreWidestWords(world.GetStore(), GetParam(), tutorialDone);
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
    world.GetLocalization().SelectLocale(GetParam());
    world.StartList(scenes::MakeSceneList(), scene);
    world.Frames(2);
  }

  void ExpectShownFit(const GameObject& root) {
    measured += measure.ExpectTreeFits(root, world.GetLocalization(), /*shownOnly=*/true);
  }

  // Opens every hidden part of the screen in turn (its hidden parents with
  // it), measures what it shows, and closes it again.
  void OpenEachPanel(GameObject& canvas) {
    testsupport::OpenEachHiddenPart(world, canvas,
                                    [this](GameObject& shown) { ExpectShownFit(shown); });
  }

  GameObject& Canvas() { return *world.GetScene().Find("Canvas"); }

  TestWorld world;
  testing_support::LabelMeasure measure;
  int measured = 0;
};

// The fitting itself. A caption a little too wide for its box shrinks and stays
// on one line, even in a tall box; one far too wide wraps only once even the
// smallest size before wrapping is too wide, then as large as its lines fit. A sentence in a box a
// paragraph high wraps at its own size. What cannot fit even so is reported.
TEST(FitLabel, CaptionsShrinkBeforeTheyWrapSentencesWrapAndWhatCannotFitIsReported) {
  testing_support::LabelMeasure measure;
  ASSERT_TRUE(measure.Ready()) << measure.Problem();
  const std::string caption = "Bahasa Indonesia";
  const std::string sentence = "Customers walk along the street";
  const int size = 48;
  const long smallest = std::lround(size * platform::sdl::kShrinkBeforeWrap);
  platform::sdl::LabelFit natural = measure.Fit(caption, size, true, 0, 0);
  ASSERT_GT(natural.width, 0);
  EXPECT_EQ(natural.pixelSize, size);
  EXPECT_FALSE(natural.wrap);
  const int oneLine = natural.height * 3 / 2;
  const int paragraph = natural.height * 4;
  const int narrow = natural.width / 2;
  const int aLittleNarrow = natural.width * 85 / 100;

  for (int height : {oneLine, paragraph}) {
    SCOPED_TRACE("a box " + std::to_string(height) + " px high");
    platform::sdl::LabelFit shrunk = measure.Fit(caption, size, true, aLittleNarrow, height);
    EXPECT_FALSE(shrunk.wrap);
    EXPECT_LT(shrunk.pixelSize, size);
    EXPECT_GE(shrunk.pixelSize, smallest);
    EXPECT_LE(shrunk.width, aLittleNarrow);
  }

  platform::sdl::LabelFit squeezed = measure.Fit(caption, size, true, narrow, oneLine);
  EXPECT_TRUE(squeezed.wrap);
  EXPECT_LT(squeezed.pixelSize, size);
  EXPECT_GT(measure.Fit(caption, smallest, true, 0, 0).width, narrow)
      << "it wraps only because one line at the smallest size is too wide";
  EXPECT_LE(squeezed.width, narrow);
  EXPECT_LE(squeezed.height, oneLine);

  // Words held together by no-break spaces still make a sentence.
  for (const std::string& words :
       {sentence, std::string("3.55\u00A0\u2192\u00A03.7 ribu semangkok")}) {
    SCOPED_TRACE(words);
    const int sentenceWidth = measure.Fit(words, size, true, 0, 0).width;
    platform::sdl::LabelFit wrapped =
        measure.Fit(words, size, true, sentenceWidth * 80 / 100, paragraph);
    EXPECT_TRUE(wrapped.wrap);
    EXPECT_EQ(wrapped.pixelSize, size);
    EXPECT_LE(wrapped.width, sentenceWidth * 80 / 100);
    EXPECT_LE(wrapped.height, paragraph);
  }

  Text label;
  label.fontSize = size;
  label.bold = true;
  const auto box = [](int width, int height) {
    return platform::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
  };
  EXPECT_EQ(measure.Misfit(label, caption, box(narrow, oneLine)), "");
  EXPECT_NE(measure.Misfit(label, caption, box(narrow, 12)), "");
}

// A size group is drawn at the smallest size any member fits at alone; a member
// showing nothing does not count, and a label whose group has no member is
// fitted alone.
TEST(LabelGroups, AGroupTakesTheSmallestSizeItsShownMembersFitAt) {
  testing_support::LabelMeasure measure;
  ASSERT_TRUE(measure.Ready()) << measure.Problem();
  const int size = 48;
  const int width = measure.Fit("Noodles", size, true, 0, 0).width * 2;
  const std::string longName = "Mustard Greens Lv. 10/10";
  const int longAlone = measure.Fit(longName, size, true, width, size * 3).pixelSize;
  ASSERT_LT(longAlone, size) << "the long name must need shrinking for this to show anything";

  std::optional<platform::sdl::FontFiles> files = platform::sdl::FindFonts();
  ASSERT_TRUE(files);
  platform::sdl::FontCache fonts(*files);
  platform::sdl::LabelGroups groups(fonts);
  for (const std::string& text : {std::string("Noodles"), longName, std::string()}) {
    groups.Add("row", text, size, true, width, size * 3);
  }
  EXPECT_EQ(groups.Size("row"), longAlone);
  platform::sdl::LabelFit shortOne = groups.Fit("row", "Noodles", size, true, width, size * 3);
  EXPECT_EQ(shortOne.pixelSize, longAlone);
  EXPECT_FALSE(shortOne.wrap);
  EXPECT_EQ(groups.Size("none"), 0);
  EXPECT_EQ(groups.Fit("none", "Noodles", size, true, width, size * 3).pixelSize, size);
  groups.Clear();
  EXPECT_EQ(groups.Size("row"), 0);
}

TEST_P(LabelFit, EveryPanelOfTheLoadingScreen) {
  Start(0, false);
  OpenEachPanel(Canvas());
  EXPECT_GT(measured, 3);
}

TEST_P(LabelFit, EveryPanelOfTheStreetWithTheTutorial) {
  Start(1, false);
  OpenEachPanel(Canvas());
  EXPECT_GT(measured, 100);
}

TEST_P(LabelFit, EveryPanelOfTheStreetAfterTheTutorial) {
  Start(1, true);
  OpenEachPanel(Canvas());
  EXPECT_GT(measured, 100);
}

// The window's renderer drawing into memory at the reference size.
struct SoftwareWindow {
  explicit SoftwareWindow(platform::Log& log) {
    std::optional<platform::sdl::FontFiles> fonts = platform::sdl::FindFonts();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) target = SDL_CreateSoftwareRenderer(surface);
    if (!fonts || !target) return;
    renderer = std::make_unique<platform::sdl::SceneRenderer>(
        target, std::string(NOODLECART_SOURCE_ASSETS) + "/sprites", log, *fonts);
  }
  ~SoftwareWindow() {
    renderer.reset();
    if (target) SDL_DestroyRenderer(target);
    if (surface) SDL_FreeSurface(surface);
  }
  SoftwareWindow(const SoftwareWindow&) = delete;
  SoftwareWindow& operator=(const SoftwareWindow&) = delete;

  SDL_Surface* surface = nullptr;
  SDL_Renderer* target = nullptr;
  std::unique_ptr<platform::sdl::SceneRenderer> renderer;
};

// The title labels of the upgrade cards under `root`, whatever the card's kind.
void CardTitles(const GameObject& root, std::vector<const GameObject*>& titles) {
  for (const char* name : {"namaBahandanLevel", "namaPeralatandanLevel", "namaLevel"}) {
    if (root.Name() == name) titles.push_back(&root);
  }
  for (const GameObject* child : root.Children()) CardTitles(*child, titles);
}

// The titles of one row of upgrade cards come in one size, the largest at which
// every title of the row fits: a long name ("Mustard Greens Lv. 10/10") sets the
// size of its row rather than being drawn smaller than its neighbours alone.
TEST_P(LabelFit, TheTitlesOfEachRowOfUpgradeCardsShareTheLargestSizeThatFitsThemAll) {
  SoftwareWindow window(world.GetLog());
  ASSERT_NE(window.renderer, nullptr);
  world.GetStore().SetInt("LevelBahan_sawi", 10);
  world.GetStore().SetInt("LevelPeralatan_alatmakan", 5);
  Start(1, true);
  GameObject& panel = *world.GetScene().Find("panelUpgrade");
  panel.SetActive(true);
  auto* tabs = panel.GetComponent<PanelUpgrade>();
  ASSERT_NE(tabs, nullptr);
  for (int page = 0; page < static_cast<int>(tabs->contents.size()); ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    tabs->ShowContent(page);
    world.Frames(1);
    measure.GatherGroups(panel, world.GetLocalization(), /*shownOnly=*/true);
    std::vector<const GameObject*> titles;
    CardTitles(*tabs->contents[page], titles);
    ASSERT_FALSE(titles.empty());
    int smallestAlone = 1000;
    std::vector<int> drawn;
    for (const GameObject* object : titles) {
      const Text& title = *object->GetComponent<Text>();
      const platform::Rect box = object->ScreenRect();
      const int alone = measure
                            .Fit(title.text, static_cast<int>(std::lround(title.fontSize)),
                                 title.bold, static_cast<int>(std::lround(box.width)),
                                 static_cast<int>(std::lround(box.height)))
                            .pixelSize;
      smallestAlone = std::min(smallestAlone, alone);
      drawn.push_back(measure.Drawn(title, title.text, box).pixelSize);
      EXPECT_EQ(measure.Misfit(title, title.text, box), "") << title.text;
    }
    for (int size : drawn) EXPECT_EQ(size, smallestAlone);
    // The window's renderer, drawing the same screen at the reference size,
    // gathers the same one size for the row.
    window.renderer->Draw(world.GetScene(), platform::sdl::Letterbox::Fit(1920, 1080));
    const std::string& group = titles.front()->GetComponent<Text>()->sizeGroup;
    EXPECT_FALSE(group.empty());
    EXPECT_EQ(window.renderer->Groups().Size(group), smallestAlone);
  }
}

// The slot's four steps of a batch read as one row: "−10" is drawn at the size of "−5".
TEST_P(LabelFit, TheSlotsBatchStepsShareOneSize) {
  Start(1, true);
  GameObject& panel = *world.GetScene().Find("panelSlot");
  panel.SetActive(true);
  world.Frames(1);
  measure.GatherGroups(panel, world.GetLocalization(), /*shownOnly=*/true);
  std::vector<int> drawn;
  for (const char* name :
       {"KurangAutoSpin10", "KurangAutoSpin5", "TambahAutoSpin5", "TambahAutoSpin10"}) {
    const GameObject& caption = *world.GetScene().Find(name)->FindChild("caption");
    const Text& label = *caption.GetComponent<Text>();
    const std::string shown = testing_support::LabelMeasure::Shown(label, world.GetLocalization());
    drawn.push_back(measure.Drawn(label, shown, caption.ScreenRect()).pixelSize);
    EXPECT_EQ(measure.Misfit(label, shown, caption.ScreenRect()), "") << shown;
  }
  for (int size : drawn) EXPECT_EQ(size, drawn.front());
}

// Where the platform offers the save's export and import (the browser), the settings panel
// has their two buttons below the sound sliders: their captions fit, the buttons sit inside
// the panel apart from each other and from the sliders, and each press reaches the platform.
// Without it they are not there.
TEST_P(LabelFit, TheSettingsPanelWithTheSaveFileButtons) {
  struct Offered : platform::SaveFiles {
    void OfferExport() override { ++exports; }
    void AskImport() override { ++imports; }
    int exports = 0;
    int imports = 0;
  } offered;
  world.UseSaveFiles(offered);
  Start(1, true);
  GameObject& panel = *world.GetScene().Find("panelSetting");
  panel.SetActive(true);
  world.Frames(1);
  ExpectShownFit(panel);
  GameObject* frameImage = world.GetScene().Find("panelSetting/frame", true);
  ASSERT_NE(frameImage, nullptr);
  const platform::Rect frame = frameImage->ScreenRect();
  GameObject* exportButton = world.GetScene().Find("eksporSimpanan", true);
  GameObject* importButton = world.GetScene().Find("imporSimpanan", true);
  ASSERT_NE(exportButton, nullptr);
  ASSERT_NE(importButton, nullptr);
  platform::Rect a = exportButton->ScreenRect();
  platform::Rect b = importButton->ScreenRect();
  for (const platform::Rect& r : {a, b}) {
    EXPECT_GE(r.x, frame.x);
    EXPECT_GE(r.y, frame.y);
    EXPECT_LE(r.x + r.width, frame.x + frame.width);
    EXPECT_LE(r.y + r.height, frame.y + frame.height);
  }
  EXPECT_LE(a.x + a.width, b.x) << "the two buttons overlap";
  const platform::Rect sound = world.GetScene().Find("panelSetting/suara", true)->ScreenRect();
  EXPECT_LE(sound.y + sound.height, std::min(a.y, b.y)) << "the sound sliders run into them";
  world.Tap(a.Centre());
  world.Tap(b.Centre());
  EXPECT_EQ(offered.exports, 1);
  EXPECT_EQ(offered.imports, 1);
}

TEST_P(LabelFit, NoSaveFileButtonsWhereThePlatformOffersNone) {
  Start(1, true);
  EXPECT_EQ(world.GetScene().Find("eksporSimpanan", true), nullptr);
  EXPECT_EQ(world.GetScene().Find("imporSimpanan", true), nullptr);
}

// Each of the save's notices, with the widest time its placeholder takes.
TEST_P(LabelFit, EverySaveNotice) {
  using Kind = platform::SaveNotice::Kind;
  for (Kind kind : {Kind::Restored, Kind::RestoredMissing, Kind::StartedAfresh,
                    Kind::NotSavingDiskFull, Kind::NotSavingReadOnly, Kind::NotSavingDiskFailing}) {
    world.GetStore().Notify({kind, {{"waktu", "2088-12-28 23:58"}}});
  }
  Start(1, true);
  ASSERT_NE(world.GetScene().Find("Canvas/saveNotice"), nullptr);
  GameObject& notice = *world.GetScene().Find("Canvas/saveNotice");
  for (int shown = 0; shown < 6; ++shown) {
    ASSERT_TRUE(notice.ActiveInHierarchy());
    EXPECT_NE(notice.FindChild("label")->GetComponent<Text>()->text, "");
    ExpectShownFit(notice);
    world.GetStore().DismissNotice();
    world.Frames(1);
  }
  EXPECT_FALSE(notice.ActiveInHierarchy());
  EXPECT_EQ(measured, 12);
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFit, ::testing::Values(0, 1), [](const auto& info) {
  return info.param == 0 ? "English" : "Indonesian";
});

}  // namespace

#endif  // NOODLECART_HAS_WINDOW
