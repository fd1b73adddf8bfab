// A panel larger than the screen scrolls, and every part of it can be brought
// onto the screen: it opens at its top, stops at its edges, follows a drag (the
// press the drag began is not fired), the wheel and the focus; one that fits
// never moves.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollPanel.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Input;
using platform::Rect;
using platform::ScrollPanel;
using platform::Vec2;
using testing_support::TestWorld;

constexpr float kBanner = 100.0f;

// A dimmed panel over the whole screen, its frame `frame` with a button at its
// top-left and one at its bottom-right corner.
class ScrollFixture : public ::testing::Test {
 protected:
  void Build(Rect frame) {
    world.Start([&](platform::Scene& scene) {
      GameObject& canvas = scene.CreateUi("Canvas", nullptr, platform::Camera::kReferenceCanvas);
      dimmer = &scene.CreateUi("panel", &canvas, platform::Camera::kReferenceCanvas);
      dimmer->SetChildAnchor(platform::UiAnchor::Centre);
      dimmer->AddComponent<platform::Image>().blocksInput = true;
      panel = &dimmer->AddComponent<ScrollPanel>();
      panel->clearBelow = kBanner;
      GameObject& body = scene.CreateUi("frame", dimmer, frame);
      body.AddComponent<platform::Image>();
      first = Control(scene, body, "first", {20, 20, 120, 120});
      last = Control(scene, body, "last", {frame.width - 140, frame.height - 140, 120, 120});
      dimmer->SetActive(false);
    });
    world.GetEngine().focusNames.close = "none";
    dimmer->SetActive(true);
    world.Frames(1);
  }

  GameObject* Control(platform::Scene& scene, GameObject& parent, const std::string& name,
                      Rect rect) {
    GameObject& control = scene.CreateUi(name, &parent, rect);
    control.AddComponent<platform::Button>().AddListener([this, name] { pressed += name + " "; });
    return &control;
  }

  Rect FrameRect() const { return dimmer->FindChild("frame")->ScreenRect(); }

  void Drag(Vec2 from, Vec2 to, int steps = 4) {
    Input down;
    down.pointerDown = down.pointerHeld = true;
    down.pointerPosition = from;
    world.Frame(down);
    for (int i = 1; i <= steps; ++i) {
      Input held;
      held.pointerHeld = true;
      held.pointerPosition = {from.x + (to.x - from.x) * i / steps,
                              from.y + (to.y - from.y) * i / steps};
      world.Frame(held);
    }
    Input up;
    up.pointerUp = true;
    up.pointerPosition = to;
    world.Frame(up);
  }

  TestWorld world;
  GameObject* dimmer = nullptr;
  ScrollPanel* panel = nullptr;
  GameObject* first = nullptr;
  GameObject* last = nullptr;
  std::string pressed;
};

constexpr float kScreenBottom = platform::Camera::kReferenceHeight - kBanner;

TEST_F(ScrollFixture, ATallPanelOpensAtItsTopAndStopsAtItsEdges) {
  Build({460, -300, 1000, 1680});
  EXPECT_NEAR(FrameRect().y, 0.0f, 0.01f) << "opened at its top";
  EXPECT_TRUE(panel->CanScroll());
  panel->ScrollBy({0, 5000});
  EXPECT_NEAR(FrameRect().y + FrameRect().height, kScreenBottom, 0.01f)
      << "its bottom stops above the covered strip";
  panel->ScrollBy({0, -5000});
  EXPECT_NEAR(FrameRect().y, 0.0f, 0.01f);
  EXPECT_NEAR(FrameRect().x, 460.0f, 0.01f) << "a panel that fits across does not move across";

  // Shown again, it starts at its top.
  panel->ScrollBy({0, 400});
  dimmer->SetActive(false);
  dimmer->SetActive(true);
  EXPECT_NEAR(FrameRect().y, 0.0f, 0.01f);
}

TEST_F(ScrollFixture, APanelThatFitsNeverMoves) {
  const Rect frame{460, 120, 1000, 800};
  Build(frame);
  EXPECT_FALSE(panel->CanScroll());
  panel->ScrollBy({300, 300});
  panel->ScrollIntoView(*last);
  Drag({900, 700}, {900, 200});
  const Rect now = FrameRect();
  EXPECT_EQ(now.x, frame.x);
  EXPECT_EQ(now.y, frame.y);
}

TEST_F(ScrollFixture, AWidePanelScrollsAcrossToEitherEdge) {
  Build({-400, 100, 2720, 700});
  EXPECT_NEAR(FrameRect().x + FrameRect().width, 1920.0f, 0.01f)
      << "opened with its right edge, where the close button stands, in sight";
  panel->ScrollBy({-5000, 0});
  EXPECT_NEAR(FrameRect().x, 0.0f, 0.01f);
  panel->ScrollBy({5000, 0});
  EXPECT_NEAR(FrameRect().x + FrameRect().width, 1920.0f, 0.01f);
}

// A drag past the slop moves the panel with the finger and lets the press go
// unfired; a press that hardly moves is still a press.
TEST_F(ScrollFixture, ADragScrollsThePanelInsteadOfPressingWhatItBeganOn) {
  Build({460, -300, 1000, 1680});
  const Rect before = first->ScreenRect();
  Drag(first->ScreenRect().Centre(), {before.Centre().x, before.Centre().y - 1}, 2);
  EXPECT_EQ(pressed, "first ") << "a wobble is a press";
  pressed.clear();

  const Vec2 from{before.Centre().x, 600};
  Drag(before.Centre(), {before.Centre().x, before.Centre().y - 300});
  EXPECT_EQ(pressed, "");
  EXPECT_NEAR(first->ScreenRect().y, before.y - 300, 0.01f) << "the panel follows the finger";
  Drag(from, {from.x, from.y + 2000});
  EXPECT_NEAR(FrameRect().y, 0.0f, 0.01f) << "and stops at its top";
}

TEST_F(ScrollFixture, TheWheelScrollsThePanelUnderThePointer) {
  Build({460, -300, 1000, 1680});
  Input wheel;
  wheel.pointerPosition = {960, 540};
  wheel.wheel = -2.0f;  // towards the player: what lies below comes up
  world.Frame(wheel);
  EXPECT_NEAR(FrameRect().y, -240.0f, 0.01f);
  wheel.wheel = 1.0f;
  world.Frame(wheel);
  EXPECT_NEAR(FrameRect().y, -120.0f, 0.01f);
}

// Keys reach a control below the screen: the panel scrolls it into view, and a
// press lands on it there.
TEST_F(ScrollFixture, TheFocusScrollsItsControlOntoTheScreen) {
  Build({460, -300, 1000, 1680});
  Input key;
  key.device = platform::InputDevice::Keyboard;
  key.focusActions = platform::kFocusNext;
  world.Frame(key);  // shows the focus
  for (int i = 0; i < 2 && world.GetScene().GetFocus().Focused() != last; ++i) world.Frame(key);
  ASSERT_EQ(world.GetScene().GetFocus().Focused(), last);
  const Rect shown = last->ScreenRect();
  EXPECT_LE(shown.y + shown.height, kScreenBottom + 0.01f);
  EXPECT_GE(shown.y, 0.0f);
  key.focusActions = platform::kFocusPress;
  world.Frame(key);
  world.Frames(1);
  EXPECT_EQ(pressed, "last ");
}

// The engine's own rule: the UI scale for a screen of a given size, from what
// the layout declares as its smallest text, control and gap.
TEST(CompactScale, TheUiIsNeverDrawnBelowTheReadableSizes) {
  struct Case {
    const char* name;
    float width, height, pointsPerUnit;
    platform::ReadableLayout layout;
    float expected;
  } cases[] = {
      {"a full-size screen keeps the layout's size", 1920, 1080, 1, {22, 100, 16}, 1.0f},
      {"4:3 shrinks as before", 1440, 1080, 1, {22, 100, 16}, 0.75f},
      {"a phone: the smallest text sets it",
       844,
       390,
       1,
       {22, 100, 16},
       12.0f / (22 * 390 / 1080.0f)},
      {"the same phone at three pixels a CSS pixel",
       2532,
       1170,
       1.0f / 3,
       {22, 100, 16},
       12.0f / (22 * 390 / 1080.0f)},
      {"the gap sets it", 844, 390, 1, {40, 100, 10}, 8.0f / (10 * 390 / 1080.0f)},
      {"the control sets it", 844, 390, 1, {40, 60, 40}, 44.0f / (60 * 390 / 1080.0f)},
      {"portrait: the canvas is as wide as the screen",
       390,
       844,
       1,
       {22, 100, 16},
       12.0f / (22 * 390 / 1440.0f)},
      {"nothing declared", 844, 390, 1, {}, 1.0f},
  };
  for (const Case& check : cases) {
    TestWorld world;
    world.Start([](platform::Scene&) {});
    platform::Engine& engine = world.GetEngine();
    engine.SetReadableLayout(check.layout);
    engine.SetScreenSize(check.width, check.height, check.pointsPerUnit);
    EXPECT_NEAR(engine.UiScale(), check.expected, 1e-4) << check.name;
  }
}

// Headless, --screen gives the size in CSS pixels: at a phone's the HUD is
// drawn larger, the dump still gives reference pixels, and `tap X Y` lands on
// what the dump shows there.
TEST(CompactScale, AHeadlessRunAtAPhonesSizePlaysTheCompactLayout) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(testsupport::PrepareSave(folder / "save.db",
                                       {{"Tutorial", 1}, {"PertamaKali", 1}, {"Bahasa", 0}}));
  const float width = platform::Camera::WidthFor(844, 390);
  // The HUD grows only as far as its 1920-wide layout fits across.
  const float hud = width / platform::Camera::kReferenceWidth;
  ASSERT_GT(hud, 1.0f);
  const float x = width - 84 * hud;
  const float y = 80 * hud;
  testsupport::ExpectTapOnSettingsButton(folder.Path(), x, y, "--screen 844x390",
                                         "press Tutup\nframes 2\nexpect hidden panelSetting\n");
}

}  // namespace
