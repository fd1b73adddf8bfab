// Trigger contacts, taps, the UI toolkit and the camera.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/Recorder.h"
#include "support/TestWorld.h"

namespace {

using platform::Button;
using platform::GameObject;
using platform::Rect;
using platform::Scene;
using platform::TriggerArea;
using platform::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Journal;
using testing_support::Recorder;
using testing_support::TestWorld;

GameObject& Area(Scene& scene, Journal& journal, const std::string& name, float x,
                 TriggerArea::Shape shape = TriggerArea::Shape::Box) {
  GameObject& object = scene.CreateObject(name);
  object.SetPosition({x, 0.0f, 0.0f});
  TriggerArea area;
  area.shape = shape;
  object.SetTrigger(area);
  object.AddComponent<Recorder>(journal, name).recordUpdates = false;
  return object;
}

TEST(EngineContacts, AContactStartIsReportedOnceToBothSides) {
  Journal journal;
  TestWorld world;
  GameObject* walker = nullptr;
  world.Start([&](Scene& scene) {
    walker = &Area(scene, journal, "walker", -3.0f);
    Area(scene, journal, "cart", 0.0f);
    Area(scene, journal, "far", 5.0f, TriggerArea::Shape::Circle);
  });
  journal.clear();
  world.Frames(1);
  EXPECT_THAT(journal, IsEmpty());
  walker->SetPosition({-0.5f, 0.0f, 0.0f});
  world.Frames(3);
  EXPECT_THAT(journal, ElementsAre("walker contact cart", "cart contact walker"));
  journal.clear();
  // Leaving and touching again is a new start; hiding ends a contact too.
  walker->SetPosition({4.4f, 0.0f, 0.0f});
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("walker contact far", "far contact walker"));
  journal.clear();
  walker->SetPosition({4.6f, 0.0f, 0.0f});
  world.Frames(1);
  EXPECT_THAT(journal, IsEmpty());
  walker->SetActive(false);
  world.Frames(1);
  walker->SetActive(true);
  journal.clear();
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("walker contact far", "far contact walker"));
}

TEST(EngineContacts, CircleCornersAndObjectsMadeThisFrameWaitForTheNextStep) {
  Journal journal;
  TestWorld world;
  world.Start([&](Scene& scene) {
    GameObject& box = Area(scene, journal, "box", 0.0f);
    (void)box;
    // A circle near the box's corner: the bounds overlap, the shapes do not.
    GameObject& circle = Area(scene, journal, "circle", 0.9f, TriggerArea::Shape::Circle);
    circle.SetPosition({0.9f, 0.9f, 0.0f});
  });
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("box create", "circle create", "box show", "circle show"));
  GameObject& late = Area(world.GetScene(), journal, "late", -0.3f);
  (void)late;
  journal.clear();
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("box contact late", "late contact box"));
}

TEST(EngineInput, APressGoesToTheTopmostShownUiElementElseToTheTopmostTapArea) {
  Journal journal;
  TestWorld world;
  int clicks = 0;
  GameObject* panel = nullptr;
  Button* button = nullptr;
  world.Start([&](Scene& scene) {
    for (int order : {1, 5}) {
      GameObject& bowl = scene.CreateObject("bowl" + std::to_string(order));
      bowl.tapArea = platform::TapArea{};
      bowl.AddComponent<platform::SpriteRenderer>().order = order;
      bowl.AddComponent<Recorder>(journal, bowl.Name()).recordUpdates = false;
    }
    GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    GameObject& buttonObject = scene.CreateUi("Order", &canvas, {100, 100, 200, 100});
    button = &buttonObject.AddComponent<Button>();
    button->AddListener([&] { ++clicks; });
    panel = &scene.CreateUi("panel", &canvas, {0, 0, 1920, 1080});
    panel->AddComponent<platform::Image>().blocksInput = true;
    panel->SetActive(false);
  });
  journal.clear();
  world.TapWorld({0.0f, 0.0f});
  EXPECT_THAT(journal, ElementsAre("bowl5 tap"));
  world.Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  world.Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  button->interactable = true;
  // A blocking panel on top takes the press: nothing behind it fires.
  panel->SetActive(true);
  journal.clear();
  world.Tap({200, 150});
  world.TapWorld({0.0f, 0.0f});
  EXPECT_EQ(clicks, 1);
  EXPECT_THAT(journal, IsEmpty());
}

TEST(EngineInput, AButtonFiresOnReleaseInsideAndHandlersChangeAtRunTime) {
  TestWorld world;
  Button* button = nullptr;
  std::vector<std::string> fired;
  world.Start([&](Scene& scene) {
    GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    button = &scene.CreateUi("b", &canvas, {0, 0, 100, 100}).AddComponent<Button>();
  });
  auto first = button->AddListener([&] { fired.push_back("first"); });
  button->AddListener([&] {
    fired.push_back("second");
    button->RemoveListener(first);
  });
  platform::Input down;
  down.pointerDown = down.pointerHeld = true;
  down.pointerPosition = {50, 50};
  world.GetEngine().RunFrame(TestWorld::kFrame, down);
  EXPECT_TRUE(button->Pressed());
  platform::Input upOutside;
  upOutside.pointerUp = true;
  upOutside.pointerPosition = {500, 500};
  world.GetEngine().RunFrame(TestWorld::kFrame, upOutside);
  EXPECT_THAT(fired, IsEmpty());
  world.Tap({50, 50});
  world.Tap({50, 50});
  EXPECT_THAT(fired, ElementsAre("first", "second", "second"));
}

TEST(EngineInput, SlidersClampAndNotifyOnlyOnRealChanges) {
  TestWorld world;
  platform::Slider* slider = nullptr;
  std::vector<float> changes;
  world.Start([&](Scene& scene) {
    GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    slider = &scene.CreateUi("s", &canvas, {100, 0, 1000, 50}).AddComponent<platform::Slider>();
  });
  slider->SetRange(0.001f, 1.0f);
  slider->AddListener([&](float value) { changes.push_back(value); });
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(7.0f);
  slider->SetValue(-1.0f);
  world.Tap({600, 25});
  EXPECT_THAT(changes, ElementsAre(0.5f, 1.0f, 0.001f, testing::FloatNear(0.5f, 0.001f)));
  EXPECT_TRUE(slider->Object().ScreenRect().Contains({100, 25}));
  EXPECT_FALSE(slider->Object().ScreenRect().Contains({99, 25}));
}

TEST(EngineCamera, WorldAndReferencePixelsMapBothWaysAtEveryWidth) {
  struct Case {
    float width;
    Vec2 world;
    Vec2 screen;
  };
  for (Case c : {Case{1920, {0, 0}, {960, 540}}, Case{1920, {-8.8888889f, 5}, {0, 0}},
                 Case{1920, {1, -1}, {1068, 648}}, Case{1440, {0, 0}, {720, 540}},
                 Case{1440, {6.6666667f, -5}, {1440, 1080}}, Case{2560, {-11.851852f, 5}, {0, 0}},
                 Case{2560, {1, -1}, {1388, 648}}}) {
    platform::Camera camera{c.width};
    Vec2 screen = camera.WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3) << c.width;
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3) << c.width;
    Vec2 back = camera.ScreenToWorld(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4) << c.width;
    EXPECT_NEAR(back.y, c.world.y, 1e-4) << c.width;
  }
}

// The screen is 1080 high and as wide as its aspect, held within 4:3 and 21:9
// (2560 x 1080).
TEST(EngineCamera, TheWidthFollowsTheScreensAspectWithinItsBounds) {
  struct Case {
    float width, height, expected;
  };
  for (Case c : {Case{1920, 1080, 1920}, Case{1280, 800, 1728}, Case{1024, 768, 1440},
                 Case{2560, 1080, 2560}, Case{3440, 1440, 2560}, Case{5000, 1000, 2560},
                 Case{390, 844, 1440}, Case{844, 390, 2337.2308f}, Case{0, 0, 1920}}) {
    EXPECT_NEAR(platform::Camera::WidthFor(c.width, c.height), c.expected, 0.01)
        << c.width << "x" << c.height;
  }
}

}  // namespace
