// The focus that keys and pads move: the direction search, reading order, the
// top panel that holds it, its close control, and a target that goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Focus.h"
#include "platform/core/InputMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/TestWorld.h"

namespace {

using platform::Focus;
using platform::GameObject;
using platform::Input;
using platform::Scene;
using platform::Vec2;
using testing_support::TestWorld;

// Five stand-ins laid out around a centre at (500, 500).
std::string NameOf(const GameObject* object) {
  return object ? object->Name() : "nothing";
}

std::vector<Focus::Candidate> Cross(std::vector<GameObject*>& objects) {
  std::vector<Vec2> centres = {{500, 500}, {500, 300}, {700, 520}, {300, 650}, {900, 100}};
  std::vector<Focus::Candidate> candidates;
  for (std::size_t i = 0; i < centres.size(); ++i) candidates.push_back({objects[i], centres[i]});
  return candidates;
}

TEST(FocusSearch, ADirectionPicksTheNearestCentreWithin45Degrees) {
  TestWorld world;
  std::vector<GameObject*> objects;
  world.Start([&](Scene& scene) {
    for (int i = 0; i < 5; ++i) objects.push_back(&scene.CreateObject("c" + std::to_string(i)));
  });
  std::vector<Focus::Candidate> candidates = Cross(objects);
  struct Case {
    Vec2 direction;
    int expected;
  } cases[] = {
      {{0, -1}, 1},  // straight up
      {{1, 0}, 2},   // right, a little below
      {{-1, 0}, 3},  // left and down at 37 degrees: inside the cone
      {{0, 1}, -1},  // down: the nearest below lies at 53 degrees
      {{1, -1}, 1},  // up and right (the stick): 45 degrees exactly counts, and is nearer
      {{1, -1.2f}, 1}, {{1.2f, -1}, 4},
  };
  for (const Case& check : cases) {
    EXPECT_EQ(Focus::Toward(candidates, {500, 500}, check.direction, objects[0]), check.expected)
        << check.direction.x << "," << check.direction.y;
  }
  // Nothing further left than the leftmost.
  EXPECT_EQ(Focus::Toward(candidates, {300, 650}, {-1, 0}, objects[3]), -1);
}

TEST(FocusSearch, ReadingOrderIsRowsTopDownEachLeftToRight) {
  TestWorld world;
  std::vector<GameObject*> objects;
  world.Start([&](Scene& scene) {
    for (int i = 0; i < 5; ++i) objects.push_back(&scene.CreateObject("c" + std::to_string(i)));
  });
  // Two in one row a few pixels apart in height, read left to right.
  std::vector<Focus::Candidate> candidates = {{objects[0], {800, 210}},
                                              {objects[1], {100, 200}},
                                              {objects[2], {500, 600}},
                                              {objects[3], {400, 400}},
                                              {objects[4], {300, 620}}};
  EXPECT_EQ(Focus::ReadingOrder(candidates), (std::vector<int>{1, 0, 3, 4, 2}));
}

// A HUD button, a street target, and a panel with two buttons and its close control.
struct Board {
  GameObject* hud = nullptr;
  GameObject* target = nullptr;
  GameObject* panel = nullptr;
  GameObject* close = nullptr;
  GameObject* ok = nullptr;
  GameObject* slider = nullptr;
  int okPresses = 0;
  int hudPresses = 0;
};

void Build(Scene& scene, Board& board) {
  scene.GetEngine().focusNames.close = "Tutup";
  GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
  board.hud = &scene.CreateUi("hudButton", &canvas, {100, 100, 100, 100});
  board.hud->AddComponent<platform::Button>().AddListener([&board] { ++board.hudPresses; });
  board.target = &scene.CreateObject("bowl");
  board.target->SetPosition({3.0f, -2.0f, 0.0f});
  board.target->tapArea = platform::TapArea{{1.0f, 1.0f}, {}};
  board.panel = &scene.CreateUi("panel", &canvas, {0, 0, 1920, 1080});
  board.panel->AddComponent<platform::Image>().blocksInput = true;
  board.close = &scene.CreateUi("Tutup", board.panel, {850, 300, 80, 80});
  board.close->AddComponent<platform::Button>().AddListener(
      [&board] { board.panel->SetActive(false); });
  board.ok = &scene.CreateUi("ok", board.panel, {800, 600, 200, 100});
  board.ok->AddComponent<platform::Button>().AddListener([&board] { ++board.okPresses; });
  board.slider = &scene.CreateUi("volume", board.panel, {800, 800, 300, 40});
  board.slider->AddComponent<platform::Slider>().SetValue(0.5f);
  board.panel->SetActive(false);
}

Input Key(const char* name) {
  Input input;
  bool valid = false;
  platform::KeyChord chord = platform::ReadKeyChord(name, valid);
  platform::ApplyBinding(*platform::FindKey(chord.key), chord.shift,
                         platform::InputDevice::Keyboard, input);
  return input;
}

TEST(FocusPlay, KeysStayInThePanelOnTopAndCloseItThroughItsOwnControl) {
  TestWorld world;
  Board board;
  world.Start([&](Scene& scene) { Build(scene, board); });
  Focus& focus = world.GetEngine().CurrentScene().GetFocus();
  world.Frame(Key("Tab"));
  EXPECT_EQ(NameOf(focus.Focused()), NameOf(board.hud));
  board.panel->SetActive(true);
  world.Frames(1);
  // Into the panel, its first control in reading order; the HUD is out of reach.
  EXPECT_EQ(NameOf(focus.Focused()), NameOf(board.close));
  world.Frame(Key("Down"));
  EXPECT_EQ(NameOf(focus.Focused()), NameOf(board.ok));
  world.Frame(Key("Return"));
  EXPECT_EQ(board.okPresses, 1);
  world.Frame(Key("Left"));
  EXPECT_EQ(NameOf(focus.Focused()), NameOf(board.ok));
  EXPECT_EQ(board.hudPresses, 0);
  // A slider takes left and right as its own.
  world.Frame(Key("Down"));
  ASSERT_EQ(NameOf(focus.Focused()), NameOf(board.slider));
  world.Frame(Key("Right"));
  EXPECT_FLOAT_EQ(board.slider->GetComponent<platform::Slider>()->Value(), 0.6f);
  world.Frame(Key("Shift+Tab"));
  EXPECT_EQ(NameOf(focus.Focused()), NameOf(board.ok));
  // Backspace closes through the panel's own control; the focus goes back.
  world.Frame(Key("Backspace"));
  world.Frames(1);
  EXPECT_FALSE(board.panel->ActiveSelf());
  EXPECT_EQ(NameOf(focus.Focused()), NameOf(board.hud));
  // With no panel up it is the back key.
  world.Frame(Key("Backspace"));
  EXPECT_TRUE(world.GetEngine().GetInput().backDown);
}

TEST(FocusPlay, WhenTheFocusedTargetGoesTheNearestTakesItsPlace) {
  TestWorld world;
  Board board;
  world.Start([&](Scene& scene) { Build(scene, board); });
  Focus& focus = world.GetEngine().CurrentScene().GetFocus();
  world.Frame(Key("Tab"));
  world.Frame(Key("Right"));
  ASSERT_EQ(NameOf(focus.Focused()), NameOf(board.target));
  // A press on a target is a press at its tap area's centre.
  world.Frame(Key("Space"));
  Vec2 centre = world.GetEngine().GetCamera().WorldToScreen({3.0f, -2.0f});
  EXPECT_TRUE(world.GetEngine().GetInput().pointerDown);
  EXPECT_FLOAT_EQ(world.GetEngine().GetInput().pointerPosition.x, centre.x);
  world.GetEngine().CurrentScene().Remove(*board.target);
  world.Frames(2);
  EXPECT_EQ(NameOf(focus.Focused()), NameOf(board.hud));
}

TEST(FocusPlay, TheStreetCallComesOnlyWithNoPanelUp) {
  TestWorld world;
  Board board;
  world.Start([&](Scene& scene) { Build(scene, board); });
  world.Frame(Key("C"));
  EXPECT_TRUE(world.GetEngine().GetInput().streetCall);
  board.panel->SetActive(true);
  world.Frame(Key("C"));
  EXPECT_FALSE(world.GetEngine().GetInput().streetCall);
}

}  // namespace
