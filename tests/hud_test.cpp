// The HUD's labels and tutorial gate, the quit panel, the language switch, the
// screen wake and the money pop-up.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/GameManager/BahasaManager.h"
#include "Scripts/GameManager/CanvasManager.h"
#include "Scripts/GameManager/HalamanTutorial.h"
#include "Scripts/GameManager/PanahRating.h"
#include "Scripts/GameManager/ScreenManager.h"
#include "Scripts/Others/UangPopUp.h"
#include "platform/core/Engine.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pulse.h"
#include "scenes/SceneList.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Scene;
using testing_support::TestWorld;

class HudTest : public ::testing::Test {
 protected:
  // Called by each test rather than from SetUp, so that a test can write to the store before the
  // scene exists.
  void Start() {
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
    // The manager's fields are wired in the same callback that adds it, before the tests run a
    // frame.
    world.Start([&](Scene& scene) {
      GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
      hud = &canvas.AddComponent<CanvasManager>();
      auto label = [&](const char* name) {
        return &scene.CreateUi(name, &canvas, {0, 0, 100, 50}).AddComponent<platform::Text>();
      };
      hud->uangText = label("uangText");
      hud->ratingText = label("ratingText");
      hud->terjual = label("terjual");
      hud->panelQuit = &scene.CreateUi("panelQuit", &canvas, {0, 0, 1920, 1080});
      // Both panels begin hidden, so a panel found open later was opened by the code under test.
      hud->panelQuit->SetActive(false);
      hud->panelTutorial = &scene.CreateUi("panelTutorial", &canvas, {0, 0, 1920, 1080});
      hud->panelTutorial->SetActive(false);
      canvas.AddComponent<ScreenManager>();
    });
  }

  TestWorld world;
  CanvasManager* hud = nullptr;
};

TEST_F(HudTest, AnEmptyStoreShowsZerosAndHoldsGameTimeForTheTutorial) {
  Start();
  EXPECT_EQ(world.GetEngine().screen.targetFrameRate, 60);
  world.Frames(1);
  // Taken after one frame, so whatever the first frame added to game time does not count against
  // the hold.
  double heldAt = world.GetEngine().Time();
  world.Frames(60);
  EXPECT_EQ(hud->uangText->text, "0");
  EXPECT_EQ(hud->ratingText->text, "0.0");
  EXPECT_EQ(hud->terjual->text, "Sold: 0");
  EXPECT_TRUE(hud->panelTutorial->ActiveSelf());
  EXPECT_EQ(world.GetEngine().timeScale, 0.0f);
  // Exact equality is right here: a time scale of zero adds nothing, so there is no rounding to
  // allow for.
  EXPECT_EQ(world.GetEngine().Time(), heldAt);
  // Finishing the tutorial stores the flag within the call; the panel and game time are checked a
  // frame later.
  hud->TutorialSelesai();
  EXPECT_EQ(world.GetStore().GetInt("Tutorial"), 1);
  world.Frames(1);
  EXPECT_FALSE(hud->panelTutorial->ActiveSelf());
  EXPECT_GT(world.GetEngine().Time(), heldAt);
}

TEST_F(HudTest, LabelsFollowTheStoreOnTheNextFrameInTheSelectedLanguage) {
  Start();
  struct Case {
    int uang;
    float rating;
    int terjual;
    const char* uangText;
    const char* ratingText;
    const char* terjualText;
  };
  // Money picks its unit before rounding, so 999999 becomes 1000.0 ribu and not 1.0 juta. The sold
  // count is cut instead of rounded, so 2999999 is 2 juta, and it stays in full up to 999999.
  // Ratings round halves up: 4.25 gives 4.3, and 4.95f, stored a little below 4.95, must still
  // give 5.0.
  const Case cases[] = {
      {1500, 4.25f, 999999, "1.5 ribu", "4.3", "Terjual: 999999"},
      {-20, 5.0f, 1000000, "-20", "5.0", "Terjual: 1 juta"},
      {999999, 4.95f, 2999999, "1000.0 ribu", "5.0", "Terjual: 2 juta"},
  };
  // Chosen after the scene has started, so the labels have to follow a switch made during play.
  world.GetLocalization().SelectLocale(1);
  for (const Case& c : cases) {
    world.GetStore().SetInt("Uang", c.uang);
    world.GetStore().SetFloat("Rating", c.rating);
    world.GetStore().SetInt("Terjual", c.terjual);
    world.Frames(1);
    EXPECT_EQ(hud->uangText->text, c.uangText);
    EXPECT_EQ(hud->ratingText->text, c.ratingText);
    EXPECT_EQ(hud->terjual->text, c.terjualText);
  }
}

TEST_F(HudTest, TheBackKeyOpensTheQuitPanelOverTheTutorialAndQuitEndsTheGame) {
  Start();
  world.Back();
  EXPECT_TRUE(hud->panelQuit->ActiveSelf());
  EXPECT_TRUE(hud->panelTutorial->ActiveSelf());
  // A second press must not close the panel again or let game time go.
  world.Back();
  EXPECT_TRUE(hud->panelQuit->ActiveSelf());
  EXPECT_EQ(world.GetEngine().timeScale, 0.0f);
  EXPECT_TRUE(world.GetEngine().screen.neverSleep);
  // Quit raises the request; the screen's wake setting is checked only after Shutdown, when it
  // must be off.
  hud->Quit();
  EXPECT_TRUE(world.GetEngine().QuitRequested());
  world.GetEngine().Shutdown();
  EXPECT_FALSE(world.GetEngine().screen.neverSleep);
}

TEST_F(HudTest, ANegativeTutorialFlagLeavesPanelAndTimeAlone) {
  // Stored before Start so the manager meets it from its first frame. The value is neither the
  // missing entry that opens the tutorial nor the 1 that finishing it writes.
  world.GetStore().SetInt("Tutorial", -1);
  Start();
  world.Frames(3);
  EXPECT_FALSE(hud->panelTutorial->ActiveSelf());
  EXPECT_EQ(world.GetEngine().timeScale, 1.0f);
}

// The how-to-play panel of the real street: one page at a time with its
// number, back and next only where they lead somewhere, the first page again
// at every showing; afterwards the starter pack's halo breathes until the
// pack is taken, and never comes back.
TEST(TutorialPages, OnePageAtATimeThenTheStarterPackPulsesUntilTaken) {
  TestWorld world;
  world.GetStore().SetInt("PertamaKali", 1);
  world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
  world.StartList(scenes::MakeSceneList(), 1);
  world.Frames(2);
  Scene& scene = world.GetScene();
  // With true, Find passes over hidden objects, so null means hidden or absent.
  auto shown = [&](const char* name) { return scene.Find(name, true) != nullptr; };
  // The control must be showing, because Find's result is used without a check. The frame
  // afterwards lets the click take effect.
  auto press = [&](const char* name) {
    scene.Find(name, true)->GetComponent<platform::Button>()->Click();
    world.Frames(1);
  };
  auto& pages = *scene.FindComponent<HalamanTutorial>();
  const int count = static_cast<int>(pages.halaman.size());
  // Three pages give a middle one with both back and next, and make the page before the last
  // differ from the first, which the reset check below relies on.
  ASSERT_GE(count, 3);
  ASSERT_TRUE(shown("panelTutorial"));
  EXPECT_FALSE(shown("sorotStarterPack")) << "no halo while the tutorial is up";
  platform::Rect frame = scene.Find("panelTutorial/frame")->ScreenRect();
  platform::Rect pack = scene.Find("StarterPack")->ScreenRect();
  // The frame may lie below the pack, to its right or to its left; a frame above it would not
  // pass.
  EXPECT_TRUE(frame.y >= pack.y + pack.height || frame.x >= pack.x + pack.width ||
              pack.x >= frame.x + frame.width)
      << "the tutorial leaves the starter pack in sight";
  EXPECT_EQ(scene.Find("panelTutorial")->GetComponent<platform::Image>()->color.a, 0.0f)
      << "and dims nothing";
  // Each turn checks the page and then presses next, except on the last, so the loop ends there.
  // With three pages the number reads 1 / 3, 2 / 3, 3 / 3.
  for (int page = 0; page < count; ++page) {
    SCOPED_TRACE("page " + std::to_string(page + 1));
    for (int i = 0; i < count; ++i) EXPECT_EQ(pages.halaman[i]->ActiveSelf(), i == page);
    EXPECT_EQ(pages.halamanTutorialText->text,
              std::to_string(page + 1) + " / " + std::to_string(count));
    EXPECT_EQ(shown("HalamanTutorialSebelumnya"), page > 0);
    EXPECT_EQ(shown("HalamanTutorialBerikutnya"), page < count - 1);
    EXPECT_TRUE(shown("TutorialSelesai"));
    if (page < count - 1) press("HalamanTutorialBerikutnya");
  }
  press("HalamanTutorialSebelumnya");
  EXPECT_EQ(pages.halamanAktif, count - 2);
  // No frame runs between hiding and showing, so the page must go back to 0 as part of being
  // shown.
  pages.Object().SetActive(false);
  pages.Object().SetActive(true);
  EXPECT_EQ(pages.halamanAktif, 0) << "a new showing starts at the first page";

  press("TutorialSelesai");
  world.Frames(1);
  EXPECT_FALSE(shown("panelTutorial"));
  ASSERT_TRUE(shown("sorotStarterPack"));
  GameObject& halo = *scene.Find("sorotStarterPack", true);
  const float rest = halo.UiRect()->width;
  float widest = rest;
  // The widest of 90 frames is kept, since a single sample could fall where the halo is narrow.
  for (int frame = 0; frame < 90; ++frame) {
    world.Frames(1);
    widest = std::max(widest, halo.UiRect()->width);
  }
  EXPECT_GT(widest, rest) << "the halo swells and shrinks";
  press("StarterPack");
  world.Frames(1);
  EXPECT_FALSE(shown("sorotStarterPack"));
  EXPECT_FALSE(shown("StarterPack"));
}

TEST(BahasaManagerTest, TheCurrentLanguageIsTickedAndDisabledAndAChoiceRestarts) {
  TestWorld world;
  // The stored number is also the locale index: 1 is Indonesian and 0 is English.
  world.GetStore().SetInt("Bahasa", 1);
  BahasaManager* bahasa = nullptr;
  world.Start([&](Scene& scene) {
    GameObject& panel = scene.CreateUi("panelSetting", nullptr, {0, 0, 100, 100});
    bahasa = &panel.AddComponent<BahasaManager>();
    bahasa->buttonIndonesia =
        &scene.CreateUi("buttonIndonesia", &panel, {}).AddComponent<platform::Button>();
    bahasa->buttonEnglish =
        &scene.CreateUi("buttonEnglish", &panel, {}).AddComponent<platform::Button>();
    bahasa->ceklisIndo = &scene.CreateUi("ceklisIndo", &panel, {});
    bahasa->ceklisInggris = &scene.CreateUi("ceklisInggris", &panel, {});
  });
  world.Frames(1);
  EXPECT_EQ(world.GetLocalization().SelectedLocale(), 1);
  EXPECT_FALSE(bahasa->buttonIndonesia->interactable);
  EXPECT_TRUE(bahasa->buttonEnglish->interactable);
  EXPECT_TRUE(bahasa->ceklisIndo->ActiveSelf());
  EXPECT_FALSE(bahasa->ceklisInggris->ActiveSelf());
  // No frame runs between the choice and the checks, so the store, the locale and both buttons
  // must change within the call.
  bahasa->UbahBahasaEnglish();
  EXPECT_EQ(world.GetStore().GetInt("Bahasa"), 0);
  EXPECT_EQ(world.GetLocalization().SelectedLocale(), 0);
  EXPECT_FALSE(bahasa->buttonEnglish->interactable);
  EXPECT_TRUE(bahasa->buttonIndonesia->interactable);
}

TEST(UangPopUpTest, RisesFadesAndIsRemovedAfterTwoSeconds) {
  TestWorld world;
  platform::Template popUp("uangPopUp", [](GameObject& root) {
    root.AddComponent<platform::SpriteRenderer>();
    root.AddComponent<UangPopUp>();
  });
  // A reference that turns false once its object is removed; a plain pointer could not be asked
  // that.
  platform::ObjectRef made;
  world.Start([](Scene&) {});
  made = world.GetScene().Instantiate(popUp, {1.0f, 0.0f, 0.0f}).Ref();
  // Two seconds are 120 frames: after 119 the pop-up is still there but nearly transparent, and
  // the next one removes it.
  world.Frames(119);
  ASSERT_TRUE(made);
  EXPECT_GT(made->Position().y, 1.0f);
  EXPECT_LT(made->GetComponent<platform::SpriteRenderer>()->color.a, 0.1f);
  world.Frames(1);
  EXPECT_FALSE(made);
}

// The pop-up's label says what was paid, in the HUD's money format, and fades
// with the sprite.
TEST(UangPopUpTest, TheLabelShowsTheAmountPaidAndFadesWithThePopUp) {
  TestWorld world;
  world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
  platform::Text* label = nullptr;
  // The builder runs again for every Instantiate, so label points at the newest pop-up's text.
  platform::Template popUp("uangPopUp", [&label](GameObject& root) {
    root.AddComponent<platform::SpriteRenderer>();
    auto& uang = root.AddComponent<UangPopUp>();
    // The label has no parent and is not part of the pop-up's object, so it can only fade if the
    // pop-up passes its colour on through jumlahText.
    label = &root.GetScene().CreateUi("jumlahText", nullptr, {}).AddComponent<platform::Text>();
    uang.jumlahText = label;
  });
  world.Start([](Scene&) {});
  GameObject* made = nullptr;
  struct Case {
    int paid;
    const char* english;
    const char* indonesian;
  };
  // 3600 is 3.6 thousand, 750 is too small for a unit, and 1250000 is 1.25 million with the half
  // rounded up to 1.3.
  for (const Case& c : {Case{3600, "+3.6 thousand", "+3.6 ribu"}, Case{750, "+750", "+750"},
                        Case{1250000, "+1.3 million", "+1.3 juta"}}) {
    world.GetLocalization().SelectLocale(0);
    made = &world.GetScene().Instantiate(popUp, {0.0f, 0.0f, 0.0f});
    // Set after the object is made but before its first frame, which is when the text is checked.
    made->GetComponent<UangPopUp>()->jumlah = c.paid;
    world.Frames(1);
    EXPECT_EQ(label->text, c.english);
    // The pop-up is already showing, so its text must be built anew in the other language.
    world.GetLocalization().SelectLocale(1);
    world.Frames(1);
    EXPECT_EQ(label->text, c.indonesian);
  }
  // The last pop-up is now 102 frames old out of 120, so made still points to a living object
  // whose fade is well along.
  world.Frames(100);
  EXPECT_FLOAT_EQ(label->color.a, made->GetComponent<platform::SpriteRenderer>()->color.a);
  EXPECT_LT(label->color.a, 0.5f);
}

// The rating plate's arrow: up after a rise, down after a fall, for 1.5 real
// seconds from the last change; nothing at start.
TEST(PanahRatingTest, AnArrowFollowsEachChangeOfTheRatingForAMoment) {
  TestWorld world;
  // Stored before the scene starts, so the first rating read is a starting value and not a rise.
  world.GetStore().SetFloat("Rating", 2.0f);
  PanahRating* panah = nullptr;
  world.Start([&](Scene& scene) {
    GameObject& plate = scene.CreateUi("ratingTextPlate", nullptr, {0, 0, 200, 100});
    panah = &plate.AddComponent<PanahRating>();
    panah->panahNaik = &scene.CreateUi("panahNaik", &plate, {});
    panah->panahTurun = &scene.CreateUi("panahTurun", &plate, {});
  });
  // Gives "updown" if both arrows show at once, so each comparison also checks that the other one
  // is hidden.
  auto shown = [&] {
    return std::string(panah->panahNaik->ActiveSelf() ? "up" : "") +
           (panah->panahTurun->ActiveSelf() ? "down" : "");
  };
  world.Frames(5);
  EXPECT_EQ(shown(), "");
  // A step of 0.005 is too small to move the one-decimal label, yet it must bring out the arrow.
  world.GetStore().SetFloat("Rating", 2.005f);
  world.Frames(1);
  EXPECT_EQ(shown(), "up");
  // One second in, the up arrow still has half a second left, so the fall has to replace it rather
  // than wait for it.
  world.Frames(60);
  world.GetStore().SetFloat("Rating", 1.985f);
  world.Frames(1);
  EXPECT_EQ(shown(), "down");
  // The time scale at 0 (the tutorial) does not hold the arrow.
  world.GetEngine().timeScale = 0.0f;
  // With the frame already run this makes 89 since the fall, just short of the 90 in 1.5 s; three
  // more go safely past it.
  world.Frames(88);
  EXPECT_EQ(shown(), "down");
  world.Frames(3);
  EXPECT_EQ(shown(), "");
}

}  // namespace
