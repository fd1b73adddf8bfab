// The street's screens at every shape from 4:3 to 21:9: each panel is opened
// in turn, as the label-fit walk does, and what it draws is compared with the
// 1920-wide layout it was built for. Nothing of one layer (the HUD, a panel)
// that was apart there overlaps, nothing that was on the canvas leaves the
// screen, and a panel moves whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenAnchor.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"
#include "support/GameRun.h"
#include "support/PanelWalk.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Rect;
using testing_support::TestWorld;

struct Shape {
  const char* name;
  float width, height;
};

constexpr float kTouching = 0.5f;  // reference pixels two edges may share

bool Overlap(const Rect& a, const Rect& b) {
  return a.x + kTouching < b.x + b.width && b.x + kTouching < a.x + a.width &&
         a.y + kTouching < b.y + b.height && b.y + kTouching < a.y + a.height;
}

// The layer an element belongs to: the HUD, a panel, the street's words. A
// panel covers the HUD, so only the parts of one layer must stay apart.
const GameObject* Layer(const GameObject& object) {
  const GameObject* layer = &object;
  while (layer->Parent() && layer->Parent()->Parent()) layer = layer->Parent();
  return layer;
}

bool InsideWidth(const Rect& r, float width) {
  return r.x >= -kTouching && r.x + r.width <= width + kTouching;
}

// Something the player sees, placed by the layout (not following the street).
bool Drawn(const GameObject& object) {
  if (!object.ActiveInHierarchy() || !object.IsUi()) return false;
  for (const GameObject* up = &object; up; up = up->Parent()) {
    if (up->GetComponent<platform::ScreenAnchor>()) return false;
  }
  if (object.GetComponent<platform::Text>() || object.GetComponent<platform::Button>()) return true;
  const auto* image = object.GetComponent<platform::Image>();
  return image && image->enabled && image->color.a > 0.0f;
}

class ScreenShapes : public ::testing::TestWithParam<Shape> {
 protected:
  void Start(bool tutorialDone) {
    platform::Store& store = world.GetStore();
    store.SetInt("Tutorial", tutorialDone ? 1 : 0);
    store.SetInt("PertamaKali", 1);
    store.SetInt("Uang", 1999999999);
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
    world.StartList(scenes::MakeSceneList(), 1);
    world.Frames(2);
  }

  void SetShape(float width, float height) { world.GetEngine().SetScreenSize(width, height); }

  struct Placed {
    const GameObject* object;
    Rect reference;  // at 1920 x 1080
    Rect shaped;     // at the shape under test
  };

  std::vector<Placed> PlaceShown(const GameObject& root) {
    std::vector<const GameObject*> shown;
    Collect(root, shown);
    std::vector<Placed> placed;
    SetShape(1920, 1080);
    for (const GameObject* object : shown) placed.push_back({object, object->ScreenRect(), {}});
    SetShape(GetParam().width, GetParam().height);
    for (Placed& p : placed) p.shaped = p.object->ScreenRect();
    return placed;
  }

  static void Collect(const GameObject& root, std::vector<const GameObject*>& shown) {
    if (Drawn(root)) shown.push_back(&root);
    for (const GameObject* child : root.Children()) Collect(*child, shown);
  }

  void ExpectLaidOut(const GameObject& root) {
    std::vector<Placed> placed = PlaceShown(root);
    const float width = world.GetEngine().GetCamera().width;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const Placed& a = placed[i];
      const std::string name = a.object->Path();
      if (InsideWidth(a.reference, 1920)) {
        EXPECT_TRUE(InsideWidth(a.shaped, width)) << name << " leaves the screen: x " << a.shaped.x
                                                  << ".." << a.shaped.x + a.shaped.width;
      }
      for (std::size_t j = i + 1; j < placed.size(); ++j) {
        const Placed& b = placed[j];
        if (Layer(*a.object) != Layer(*b.object)) continue;
        if (Overlap(a.reference, b.reference) || !Overlap(a.shaped, b.shaped)) continue;
        ADD_FAILURE() << name << " runs into " << b.object->Path() << " at " << GetParam().name;
      }
    }
    checked += static_cast<int>(placed.size());
  }

  void OpenEachPanel(GameObject& canvas) {
    OpenEachPanel(canvas, [this](GameObject& root) { ExpectLaidOut(root); });
  }

  // The whole screen is checked with each panel open: panels are checked against the HUD.
  void OpenEachPanel(GameObject& canvas, const std::function<void(GameObject&)>& check) {
    testsupport::OpenEachHiddenPart(world, canvas, [&](GameObject&) { check(canvas); });
  }

  TestWorld world;
  int checked = 0;
};

TEST_P(ScreenShapes, EveryPanelOfTheStreetKeepsItsLayout) {
  Start(true);
  OpenEachPanel(*world.GetScene().Find("Canvas"));
  EXPECT_GT(checked, 100);
}

// The ad banner sits over the bottom of the screen: no panel's frame or
// control may lie under it, or its bottom edge and buttons are hidden. The
// dimmer behind a panel covers the whole screen and so the banner too.
TEST_P(ScreenShapes, NoPanelLiesUnderTheBanner) {
  Start(true);
  SetShape(GetParam().width, GetParam().height);
  GameObject* banner = nullptr;
  ASSERT_TRUE(world.FramesUntil(
      [&] { return (banner = world.GetScene().Find("banner")) && banner->ActiveInHierarchy(); },
      600))
      << "the banner is filled";
  const Rect under = banner->ScreenRect();
  const float width = world.GetEngine().GetCamera().width;
  int panels = 0;
  OpenEachPanel(*world.GetScene().Find("Canvas"), [&](GameObject& canvas) {
    std::vector<const GameObject*> shown;
    Collect(canvas, shown);
    for (const GameObject* object : shown) {
      if (Layer(*object)->Name() == "hud") continue;
      const Rect rect = object->ScreenRect();
      if (rect.width >= width - kTouching) continue;
      ++panels;
      EXPECT_FALSE(Overlap(rect, under))
          << object->Path() << " lies under the banner at " << GetParam().name << ": y " << rect.y
          << ".." << rect.y + rect.height << ", the banner from " << under.y;
    }
  });
  EXPECT_GT(panels, 100);
}

// The slot's count steppers sit in a row a thumb presses: neighbours keep a
// gap even where the UI is drawn smallest.
TEST_P(ScreenShapes, TheSlotStepButtonsStandApart) {
  Start(true);
  SetShape(GetParam().width, GetParam().height);
  GameObject* slot = world.GetScene().Find("panelSlot");
  ASSERT_NE(slot, nullptr);
  slot->SetActive(true);
  world.Frames(1);
  std::vector<Rect> row;
  for (const char* name : {"KurangAutoSpin10", "KurangAutoSpin5", "autoSpinDibeliText",
                           "TambahAutoSpin5", "TambahAutoSpin10"}) {
    const GameObject* part = slot->FindChild("autoSpin")->FindChild(name);
    ASSERT_NE(part, nullptr) << name;
    row.push_back(part->ScreenRect());
  }
  constexpr float kGap = 8.0f;
  for (std::size_t i = 1; i < row.size(); ++i) {
    EXPECT_GE(row[i].x - (row[i - 1].x + row[i - 1].width), kGap)
        << "between " << i - 1 << " and " << i;
  }
}

TEST_P(ScreenShapes, TheTutorialKeepsItsLayout) {
  Start(false);
  ExpectLaidOut(*world.GetScene().Find("Canvas"));
}

// A panel stays whole and centred; the HUD keeps to the screen's corners.
TEST_P(ScreenShapes, PanelsStayCentredAndTheHudKeepsToTheCorners) {
  Start(true);
  SetShape(GetParam().width, GetParam().height);
  const float width = world.GetEngine().GetCamera().width;
  GameObject* setting = world.GetScene().Find("panelSetting");
  ASSERT_NE(setting, nullptr);
  setting->SetActive(true);
  Rect frame = setting->FindChild("frame")->ScreenRect();
  EXPECT_NEAR(frame.x + frame.width / 2, width / 2, 1.0f);
  Rect dimmer = setting->ScreenRect();
  EXPECT_NEAR(dimmer.width, width, 0.01f) << "the dimmer covers the whole screen";

  // Narrower than 16:9 the UI is drawn smaller, so the HUD's rows fit.
  const float scale = world.GetEngine().UiScale();
  EXPECT_NEAR(scale, std::min(1.0f, width / 1920), 1e-4);
  Rect money = world.GetScene().Find("hud/uangTextPlate")->ScreenRect();
  Rect settings = world.GetScene().Find("hud/bukaSetting")->ScreenRect();
  EXPECT_NEAR(money.x, 24 * scale, 1.0f);
  EXPECT_NEAR(money.width, 480 * scale, 1.0f);
  EXPECT_NEAR(width - (settings.x + settings.width), (1920 - (1776 + 120)) * scale, 1.0f);
  EXPECT_NEAR(settings.width, 120 * scale, 1.0f);
}

// A device's safe insets keep the edge-anchored HUD clear of what covers the
// screen's sides; panels stay centred on the whole screen.
TEST_P(ScreenShapes, TheHudKeepsInsideTheSafeInsets) {
  Start(true);
  SetShape(GetParam().width, GetParam().height);
  world.GetEngine().SetSafeInsets({60, 40});
  const float width = world.GetEngine().GetCamera().width;
  const float scale = world.GetEngine().UiScale();
  Rect money = world.GetScene().Find("hud/uangTextPlate")->ScreenRect();
  Rect settings = world.GetScene().Find("hud/bukaSetting")->ScreenRect();
  EXPECT_NEAR(money.x, 60 + 24 * scale, 1.0f);
  EXPECT_NEAR(width - (settings.x + settings.width), 40 + 24 * scale, 1.0f);
  GameObject* quit = world.GetScene().Find("panelQuit");
  ASSERT_NE(quit, nullptr);
  quit->SetActive(true);
  Rect frame = quit->FindChild("frame")->ScreenRect();
  EXPECT_NEAR(frame.x + frame.width / 2, width / 2, 1.0f);
}

// Words kept over a street object follow it at every shape and UI scale.
TEST_P(ScreenShapes, AScreenAnchorKeepsItsLabelOverItsStreetObject) {
  GameObject* label = nullptr;
  GameObject* walker = nullptr;
  world.Start([&](platform::Scene& scene) {
    GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    GameObject& words = scene.CreateUi("streetWords", &canvas, {0, 0, 1920, 1080});
    walker = &scene.CreateObject("walker");
    walker->SetPosition({5, 2, 0});
    label = &scene.CreateUi("label", &words, {0, 0, 200, 60});
    auto& anchor = label->AddComponent<platform::ScreenAnchor>();
    anchor.target = walker->Ref();
    anchor.offset = {0, -100};
  });
  SetShape(GetParam().width, GetParam().height);
  world.Frames(1);
  const platform::Engine& engine = world.GetEngine();
  for (float x : {5.0f, -9.0f}) {
    walker->SetPosition({x, 2, 0});
    world.Frames(1);
    platform::Vec2 point = engine.GetCamera().WorldToScreen({x, 2});
    Rect rect = label->ScreenRect();
    EXPECT_NEAR(rect.x + rect.width / 2, point.x, 0.5f) << x;
    EXPECT_NEAR(rect.y + rect.height / 2, point.y - 100 * engine.UiScale(), 0.5f) << x;
    EXPECT_NEAR(rect.width, 200 * engine.UiScale(), 0.01f);
  }
}

// Headless runs play at the shape of --screen: the dump gives positions in its
// reference pixels and `tap X Y` lands on what the dump shows there.
TEST_P(ScreenShapes, HeadlessRunsPlayAndDumpAtTheShapeOfTheScreenOption) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(testsupport::PrepareSave(folder / "save.db",
                                       {{"Tutorial", 1}, {"PertamaKali", 1}, {"Bahasa", 0}}));
  const Shape shape = GetParam();
  const float width = platform::Camera::WidthFor(shape.width, shape.height);
  const float scale = std::min(1.0f, width / 1920);
  // The settings button's centre: 84 reference pixels from the right edge at 16:9.
  const float x = width - 84 * scale;
  const float y = 80 * scale;
  const std::string size = std::to_string(static_cast<int>(shape.width)) + "x" +
                           std::to_string(static_cast<int>(shape.height));
  testsupport::ExpectTapOnSettingsButton(folder.Path(), x, y, "--screen " + size);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes,
                         ::testing::Values(Shape{"4x3", 1440, 1080}, Shape{"16x10", 1728, 1080},
                                           Shape{"16x9", 1920, 1080}, Shape{"21x9", 2560, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
