// Trigger contacts, taps, the UI toolkit and the camera.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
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

// Builds an object at the given x on the line y = 0, with a trigger area of default size. Its
// Recorder leaves out updates, so the journal holds just life-cycle calls and contacts and the
// tests can compare it whole.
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
  // Three frames pass while the two overlap, yet each side gets one entry: the start of an overlap
  // is reported, not its lasting. The object created first is told first.
  world.Frames(3);
  EXPECT_THAT(journal, ElementsAre("walker contact cart", "cart contact walker"));
  journal.clear();
  // Leaving and touching again is a new start; hiding ends a contact too.
  walker->SetPosition({4.4f, 0.0f, 0.0f});
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("walker contact far", "far contact walker"));
  journal.clear();
  // The walker shifts by 0.2 but still touches the circle at 5, so this is the same contact and
  // nothing is reported.
  walker->SetPosition({4.6f, 0.0f, 0.0f});
  world.Frames(1);
  EXPECT_THAT(journal, IsEmpty());
  // The frame run while the walker is hidden lets a contact step pass without it. Clearing after
  // it is shown again drops the hide and show entries, which leaves the new contact alone in the
  // journal.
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
    // Area sets x only, so the circle is lifted here, before the first frame, to lie diagonally
    // from the box.
    circle.SetPosition({0.9f, 0.9f, 0.0f});
  });
  world.Frames(1);
  // The journal has not been cleared since the start, so a contact judged by bounds alone would
  // appear here as an extra entry.
  EXPECT_THAT(journal, ElementsAre("box create", "circle create", "box show", "circle show"));
  GameObject& late = Area(world.GetScene(), journal, "late", -0.3f);
  (void)late;
  // Drops the create and show entries that making the object outside a frame has already written.
  journal.clear();
  world.Frames(1);
  EXPECT_THAT(journal, ElementsAre("box contact late", "late contact box"));
}

TEST(EngineContacts, AStackOfAreasIsToldPairByPairInCreationOrderWhateverTheirPlaces) {
  Journal journal;
  TestWorld world;
  std::vector<GameObject*> stack;
  world.Start([&](Scene& scene) {
    // Made left to right in reverse, so the order along x is not that of creation.
    for (int i = 0; i < 4; ++i)
      stack.push_back(&Area(scene, journal, "s" + std::to_string(i), 9.0f - 2.0f * i));
  });
  world.Frames(1);
  journal.clear();
  for (std::size_t i = 0; i < stack.size(); ++i) {
    stack[i]->SetPosition({0.1f * static_cast<float>(3 - i), 0.2f * static_cast<float>(i), 0.0f});
  }
  world.Frames(1);
  EXPECT_THAT(journal,
              ElementsAre("s0 contact s1", "s1 contact s0", "s0 contact s2", "s2 contact s0",
                          "s0 contact s3", "s3 contact s0", "s1 contact s2", "s2 contact s1",
                          "s1 contact s3", "s3 contact s1", "s2 contact s3", "s3 contact s2"));
}

// Boxes of every size, spread, stacked in a column, piled on one spot, on the
// grid's likely cell edges, far larger than the rest, or of no size, moved and
// hidden at random, of three kinds some of which meet only one other kind:
// each step tells exactly the pairs whose boxes touch now, each of a kind the
// other meets, and did not at the last step, in the pairs' creation order, as
// testing every pair against every other would. A few dozen areas and a few hundred take
// different ways to the pairs.
void ExpectEveryPairThatStartsToTouchIsTold(int count) {
  SCOPED_TRACE(std::to_string(count) + " areas");
  Journal journal;
  TestWorld world;
  std::vector<GameObject*> objects;
  world.Start([&](Scene& scene) {
    for (int i = 0; i < count; ++i)
      objects.push_back(&Area(scene, journal, "o" + std::to_string(i), 0.0f));
  });
  std::mt19937 random(5);
  auto between = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  struct Box {
    float x, y, width, height;
    bool shown;
    std::uint32_t kinds, meets;
  };
  auto kindOf = [](int i) { return std::uint32_t{1} << (i % 3); };
  auto meetsOf = [&](int i) { return i % 5 == 0 ? kindOf(i + 1) : ~std::uint32_t{0}; };
  std::vector<Box> boxes(count);
  std::set<std::pair<int, int>> touching;
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < count; ++i) {
      Box& box = boxes[static_cast<std::size_t>(i)];
      float side = between(0.5f, 1.5f);
      box = {between(-20.0f, 20.0f),
             between(-20.0f, 20.0f),
             side,
             side,
             between(0, 1) > 0.1f,
             kindOf(i),
             meetsOf(i)};
      switch (i % 6) {
        case 1:
          box.x = between(-0.2f, 0.2f);
          break;
        case 2:
          box.x = between(3.0f, 3.3f);
          box.y = between(3.0f, 3.3f);
          break;
        case 3:
          box.width = box.height = i % 12 == 3 ? 0.0f : 0.05f;
          break;
        case 4:
          if (i % 24 == 4) box.width = between(15.0f, 40.0f);
          break;
        case 5:
          box.x = std::round(box.x) / 2.0f;
          box.y = std::round(box.y) / 2.0f;
          break;
      }
      // Now and then all of them on one spot.
      if (round % 13 == 12) box.x = box.y = 0.0f;
      GameObject& object = *objects[static_cast<std::size_t>(i)];
      object.SetPosition({box.x, box.y, 0.0f});
      TriggerArea area;
      area.size = {box.width, box.height};
      area.kinds = box.kinds;
      area.meets = box.meets;
      object.SetTrigger(area);
      object.SetActive(box.shown);
    }
    journal.clear();
    world.Frames(1);
    std::set<std::pair<int, int>> now;
    Journal expected;
    for (int a = 0; a < count; ++a) {
      for (int b = a + 1; b < count; ++b) {
        const Box& p = boxes[static_cast<std::size_t>(a)];
        const Box& q = boxes[static_cast<std::size_t>(b)];
        bool touch = p.shown && q.shown && p.x - p.width / 2.0f <= q.x + q.width / 2.0f &&
                     q.x - q.width / 2.0f <= p.x + p.width / 2.0f &&
                     p.y - p.height / 2.0f <= q.y + q.height / 2.0f &&
                     q.y - q.height / 2.0f <= p.y + p.height / 2.0f && (p.kinds & q.meets) != 0 &&
                     (q.kinds & p.meets) != 0;
        if (!touch) continue;
        now.insert({a, b});
        if (touching.count({a, b})) continue;
        expected.push_back("o" + std::to_string(a) + " contact o" + std::to_string(b));
        expected.push_back("o" + std::to_string(b) + " contact o" + std::to_string(a));
      }
    }
    // Shown again, an object is shown: the journal's shown lines are not contacts.
    std::erase_if(journal, [](const std::string& line) {
      return line.find(" contact ") == std::string::npos;
    });
    ASSERT_EQ(journal, expected) << "round " << round;
    touching = std::move(now);
  }
}

TEST(EngineContacts, EveryPairThatStartsToTouchIsToldHoweverTheAreasCrowd) {
  for (int count : {40, 240}) ExpectEveryPairThatStartsToTouchIsTold(count);
}

// A street's few areas drift a little each step and pass one another, some
// under a parent that moves them all, while one is removed and another made
// now and then and some are hidden for a while: each step tells the pairs that
// start to touch, in creation order, as testing every pair would.
TEST(EngineContacts, AreasThatDriftPastEachOtherOrComeAndGoAreToldAsEveryPairWould) {
  Journal journal;
  TestWorld world;
  GameObject* row = nullptr;
  std::vector<GameObject*> areas;
  int made = 0;
  auto make = [&](Scene& scene) {
    const std::string name = "a" + std::to_string(made);
    GameObject& area = Area(scene, journal, name, static_cast<float>(made % 7) - 3.0f);
    if (made % 4 == 3) area.SetParent(row);
    ++made;
    areas.push_back(&area);
  };
  world.Start([&](Scene& scene) {
    row = &scene.CreateObject("row");
    for (int i = 0; i < 12; ++i) make(scene);
  });
  std::mt19937 random(11);
  auto step = [&] { return std::uniform_real_distribution<float>(-0.4f, 0.4f)(random); };
  std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
  for (int round = 0; round < 120; ++round) {
    Scene& scene = world.GetScene();
    for (GameObject* area : areas) {
      platform::Vec3 at = area->LocalPosition();
      area->SetLocalPosition({at.x + step(), at.y + step() / 4.0f, 0.0f});
      if (std::uniform_int_distribution<int>(0, 19)(random) == 0) {
        area->SetActive(!area->ActiveSelf());
      }
    }
    row->SetPosition({std::sin(static_cast<float>(round) / 9.0f), 0.0f, 0.0f});
    if (round % 10 == 5) {
      scene.Remove(*areas[static_cast<std::size_t>(round) % areas.size()]);
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(round % areas.size()));
      make(scene);
    }
    // What the step sees: an area removed now goes at the frame's end, after it.
    std::vector<GameObject*> live;
    for (GameObject* object : scene.Objects()) {
      if (object->Trigger() && object->ActiveInHierarchy()) live.push_back(object);
    }
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    Journal expected;
    for (std::size_t a = 0; a < live.size(); ++a) {
      for (std::size_t b = a + 1; b < live.size(); ++b) {
        // Unit boxes.
        platform::Vec3 p = live[a]->Position();
        platform::Vec3 q = live[b]->Position();
        bool touch = p.x - 0.5f <= q.x + 0.5f && q.x - 0.5f <= p.x + 0.5f &&
                     p.y - 0.5f <= q.y + 0.5f && q.y - 0.5f <= p.y + 0.5f;
        if (!touch) continue;
        now.insert({live[a]->Id(), live[b]->Id()});
        if (touching.count({live[a]->Id(), live[b]->Id()})) continue;
        expected.push_back(live[a]->Name() + " contact " + live[b]->Name());
        expected.push_back(live[b]->Name() + " contact " + live[a]->Name());
      }
    }
    journal.clear();
    world.Frames(1);
    std::erase_if(journal, [](const std::string& line) {
      return line.find(" contact ") == std::string::npos;
    });
    ASSERT_EQ(journal, expected) << "round " << round;
    touching = std::move(now);
  }
}

// A UI tree whose rectangles were asked for keeps them; every change of a
// rectangle, an anchor, a scroll, a parent or the screen must move them as if
// they had never been asked for: each step leaves the kept tree where a tree
// built afresh with the same changes lies.
struct PlacedTree {
  GameObject* canvas;
  GameObject* hud;
  GameObject* panel;
  GameObject* group;  // no rectangle of its own: its children follow the panel
  GameObject* leaf;
  GameObject* corner;
  std::vector<Rect> Rects() const {
    return {hud->ScreenRect(), panel->ScreenRect(), leaf->ScreenRect(), corner->ScreenRect()};
  }
};

PlacedTree BuildPlacedTree(Scene& scene) {
  PlacedTree tree;
  tree.canvas = &scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
  tree.hud = &scene.CreateUi("hud", tree.canvas, {0, 0, 1920, 1080});
  tree.panel = &scene.CreateUi("panel", tree.hud, {1500, 100, 400, 600});
  tree.group = &scene.CreateObject("group");
  tree.group->SetParent(tree.panel);
  tree.leaf = &scene.CreateUi("leaf", tree.group, {20, 30, 100, 50});
  tree.corner = &scene.CreateUi("corner", tree.canvas, {1800, 0, 120, 80});
  return tree;
}

TEST(EngineUi, AKeptPlacingIsRedoneAfterEveryChangeThatMovesIt) {
  TestWorld world;
  PlacedTree kept;
  world.Start([&](Scene& scene) { kept = BuildPlacedTree(scene); });
  platform::Engine& engine = world.GetEngine();
  using Change = std::function<void(PlacedTree&)>;
  // A change of the screen's holds for every tree; one of a tree's is made to
  // the tree built afresh too.
  struct Step {
    const char* what;
    Change change;
    bool ofTheScreen;
  };
  const std::vector<Step> steps = {
      {"a wide screen", [&](PlacedTree&) { engine.SetScreenSize(2520, 1080); }, true},
      {"the hud's child anchor",
       [](PlacedTree& t) { t.hud->SetChildAnchor(platform::UiAnchor::Centre); }, false},
      {"the panel's anchor", [](PlacedTree& t) { t.panel->SetAnchor(platform::UiAnchor::Left); },
       false},
      {"the panel's rectangle",
       [](PlacedTree& t) {
         t.panel->SetUiRect({1400, 200, 400, 600});
       },
       false},
      {"the panel's scroll",
       [](PlacedTree& t) {
         t.panel->SetScroll({0, 40});
       },
       false},
      {"a rectangle for the group",
       [](PlacedTree& t) {
         t.group->SetUiRect({10, 10, 200, 200});
       },
       false},
      {"the group's parent", [](PlacedTree& t) { t.group->SetParent(t.corner); }, false},
      {"a phone's screen", [&](PlacedTree&) { engine.SetScreenSize(844, 390); }, true},
      {"the readable sizes",
       [&](PlacedTree&) {
         engine.SetReadableLayout({22, 100, 16});
       },
       true},
      {"the hud fits the width", [](PlacedTree& t) { t.hud->SetFitsScreenWidth(true); }, false},
      {"the corner follows the hud", [](PlacedTree& t) { t.corner->SetFollowsHud(true); }, false},
      {"safe insets",
       [&](PlacedTree&) {
         engine.SetSafeInsets({60, 40});
       },
       true},
  };
  for (std::size_t step = 0; step < steps.size(); ++step) {
    SCOPED_TRACE(steps[step].what);
    const std::vector<Rect> before = kept.Rects();
    steps[step].change(kept);
    PlacedTree fresh = BuildPlacedTree(world.GetScene());
    for (std::size_t i = 0; i <= step; ++i) {
      if (!steps[i].ofTheScreen) steps[i].change(fresh);
    }
    const std::vector<Rect> now = kept.Rects();
    const std::vector<Rect> expected = fresh.Rects();
    bool moved = false;
    for (std::size_t r = 0; r < now.size(); ++r) {
      EXPECT_EQ(now[r].x, expected[r].x) << "rectangle " << r;
      EXPECT_EQ(now[r].y, expected[r].y) << "rectangle " << r;
      EXPECT_EQ(now[r].width, expected[r].width) << "rectangle " << r;
      EXPECT_EQ(now[r].height, expected[r].height) << "rectangle " << r;
      moved |= now[r].x != before[r].x || now[r].y != before[r].y ||
               now[r].width != before[r].width || now[r].height != before[r].height;
    }
    EXPECT_TRUE(moved) << "a change that moves nothing tests nothing";
    world.GetScene().Remove(*fresh.canvas);
    world.Frames(1);
  }
}

// A label names its word; shown, a new word shows at once, and a change of
// language reaches shown and hidden labels on the next frame.
TEST(EngineUi, AFixedWordShowsAtOnceAndFollowsTheLanguageFromTheNextFrame) {
  TestWorld world;
  world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
  world.GetLocalization().SelectLocale(0);
  platform::Text* shown = nullptr;
  platform::Text* hidden = nullptr;
  world.Start([&](Scene& scene) {
    GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    shown = &scene.CreateUi("shown", &canvas, {0, 0, 400, 80}).AddComponent<platform::Text>();
    shown->SetEntry("mintaSedekah");
    GameObject& panel = scene.CreateUi("panel", &canvas, {0, 100, 400, 80});
    hidden = &panel.AddComponent<platform::Text>();
    hidden->SetEntry("mintaSedekah");
    panel.SetActive(false);
  });
  world.Frames(1);
  EXPECT_EQ(shown->text, "Spare a coin?");
  shown->SetEntry("stokMenipis");
  EXPECT_EQ(shown->text, "Stock is running low!") << "at once, not a frame later";
  world.GetLocalization().SelectLocale(1);
  world.Frames(1);
  EXPECT_EQ(shown->text, "Stok hampir habis!");
  EXPECT_EQ(hidden->text, "Sedekah, Kak?");
  hidden->Object().SetActive(true);
  EXPECT_EQ(hidden->text, "Sedekah, Kak?");
}

TEST(EngineInput, APressGoesToTheTopmostShownUiElementElseToTheTopmostTapArea) {
  Journal journal;
  TestWorld world;
  int clicks = 0;
  GameObject* panel = nullptr;
  Button* button = nullptr;
  world.Start([&](Scene& scene) {
    // Both bowls stay at the world origin, so one tap covers both and the sprite order, 5 over 1,
    // decides which gets it.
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
    // The panel has no button; its image alone makes it take presses over the whole canvas. It is
    // hidden at first so that the earlier taps get through.
    panel->AddComponent<platform::Image>().blocksInput = true;
    panel->SetActive(false);
  });
  journal.clear();
  // The world origin is pixel (960, 540), outside the button's 100 to 300 by 100 to 200, so no UI
  // element takes this press and it reaches the bowls.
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
  // This handler removes another one while the click is still being delivered. The first click
  // therefore runs both, and the next runs just this one, which gives first, second, second.
  button->AddListener([&] {
    fired.push_back("second");
    button->RemoveListener(first);
  });
  // Press and release are built by hand in separate frames because they need different positions;
  // the Tap helper takes a single one.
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
  // The range is set before the listener is added, so nothing this call may change ends up in the
  // list.
  slider->SetRange(0.001f, 1.0f);
  slider->AddListener([&](float value) { changes.push_back(value); });
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  // Values outside the range are clamped before they are compared and reported: 7 arrives as 1.0
  // and -1 as 0.001. The second 0.5 above changes nothing and is not reported.
  slider->SetValue(7.0f);
  slider->SetValue(-1.0f);
  // The slider spans x 100 to 1100, so 600 is halfway: 0.001 + 0.5 * 0.999 = 0.5005, which is why
  // the check allows a tolerance.
  world.Tap({600, 25});
  EXPECT_THAT(changes, ElementsAre(0.5f, 1.0f, 0.001f, testing::FloatNear(0.5f, 0.001f)));
  // The left edge itself belongs to the rectangle: 100 is inside, 99 is not.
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
