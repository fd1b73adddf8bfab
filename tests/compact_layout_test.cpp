// On a small screen the UI is drawn large enough to read and to tap: every
// shown label of every panel is at least 12 of the screen's pixels high as
// drawn (after its fitting), every shown control at least 44 x 44 and 8 apart
// from its neighbours, every control can be brought onto the screen, and the
// labels still fit their boxes. Measured from the drawn rectangles, as the
// window draws them, at phone sizes in CSS pixels and a small window.
#ifdef NOODLECART_HAS_WINDOW

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenAnchor.h"
#include "platform/ui/ScrollPanel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"
#include "scenes/SceneList.h"
#include "support/LabelMeasure.h"
#include "support/PanelWalk.h"
#include "support/TestWorld.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Rect;
using platform::Text;
using testing_support::TestWorld;

struct Screen {
  const char* name;
  float width, height;  // the screen's own pixels: CSS pixels, or the window's
};

// What float sums may lose, in the screen's pixels.
constexpr float kRounding = 0.01f;

Rect Scaled(const Rect& r, float by) {
  return {r.x * by, r.y * by, r.width * by, r.height * by};
}

// How far apart two rectangles are: the larger of the gaps across and down,
// negative when they overlap.
float Apart(const Rect& a, const Rect& b) {
  float across = std::max(b.x - (a.x + a.width), a.x - (b.x + b.width));
  float down = std::max(b.y - (a.y + a.height), a.y - (b.y + b.height));
  return std::max(across, down);
}

// A button, or a slider the player moves (not a progress bar).
bool IsControl(const GameObject& object) {
  const auto* slider = object.GetComponent<platform::Slider>();
  return object.GetComponent<platform::Button>() || (slider && slider->interactable);
}

// What a press at `point` reaches, as the pointer step finds it: the last drawn
// shown element there that takes input.
const GameObject* TopTaker(const GameObject& object, platform::Vec2 point) {
  if (!object.ActiveInHierarchy()) return nullptr;
  const auto& children = object.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (const GameObject* hit = TopTaker(**it, point)) return hit;
  }
  if (!object.IsUi() || !object.ScreenRect().Contains(point)) return nullptr;
  for (const auto& component : object.Components()) {
    const auto* element = dynamic_cast<const platform::UiElement*>(component.get());
    if (element && element->TakesInput()) return &object;
  }
  return nullptr;
}

bool Within(const GameObject* inner, const GameObject& outer) {
  for (; inner; inner = inner->Parent()) {
    if (inner == &outer) return true;
  }
  return false;
}

// The part of the screen an element belongs to: the HUD, a panel, the street's words.
const GameObject* Layer(const GameObject& object) {
  // A HUD element's copy over a panel is a layer of its own, drawn over the panel as the HUD is.
  for (const GameObject* up = &object; up; up = up->Parent()) {
    if (up->FollowsHud()) return up;
  }
  const GameObject* layer = &object;
  while (layer->Parent() && layer->Parent()->Parent()) layer = layer->Parent();
  return layer;
}

// Something the player sees, placed by the layout (not following the street).
bool Drawn(const GameObject& object) {
  for (const GameObject* up = &object; up; up = up->Parent()) {
    if (up->GetComponent<platform::ScreenAnchor>()) return false;
  }
  if (object.GetComponent<Text>() || object.GetComponent<platform::Button>()) return true;
  const auto* image = object.GetComponent<platform::Image>();
  return image && image->enabled && image->color.a > 0.0f;
}

bool Inside(const Rect& r, float width, float height) {
  constexpr float kSlack = 0.5f;
  return r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= width + kSlack &&
         r.y + r.height <= height + kSlack;
}

class CompactLayout : public ::testing::TestWithParam<std::tuple<Screen, int>> {
 protected:
  void SetUp() override { ASSERT_TRUE(measure.Ready()) << measure.Problem(); }

  const Screen& Shape() const { return std::get<0>(GetParam()); }
  int Language() const { return std::get<1>(GetParam()); }

  void Start(int scene, bool tutorialDone) {
    testing_support::StoreWidestWords(world.GetStore(), Language(), tutorialDone);
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
    world.GetLocalization().SelectLocale(Language());
    world.StartList(scenes::MakeSceneList(), scene);
    world.GetEngine().SetScreenSize(Shape().width, Shape().height);
    world.Frames(2);
  }

  void Collect(const GameObject& root, std::vector<const GameObject*>& shown) {
    if (!root.ActiveInHierarchy()) return;
    if (root.IsUi()) shown.push_back(&root);
    for (const GameObject* child : root.Children()) Collect(*child, shown);
  }

  // Every shown label as drawn on the screen's own pixels: fitted alone, and a
  // member of a size group at the smallest size any shown member fits at.
  void ExpectLabelsReadable(const std::vector<const GameObject*>& shown) {
    const float points = world.GetEngine().PointsPerReferencePixel();
    struct Measured {
      const GameObject* object;
      std::string words;
      Rect box;
      int size;
    };
    std::vector<Measured> measured;
    std::map<std::string, int> groups;
    for (const GameObject* object : shown) {
      const Text* label = object->GetComponent<Text>();
      if (!label || label->color.a <= 0.0f) continue;
      std::string words = testing_support::LabelMeasure::Shown(*label, world.GetLocalization());
      if (words.empty()) continue;
      const Rect box = Scaled(object->ScreenRect(), points);
      const int size =
          measure
              .Fit(words,
                   static_cast<int>(std::lround(label->fontSize * object->DrawnScale() * points)),
                   label->bold, static_cast<int>(std::lround(box.width)),
                   static_cast<int>(std::lround(box.height)))
              .pixelSize;
      if (!label->sizeGroup.empty()) {
        auto [at, made] = groups.emplace(label->sizeGroup, size);
        if (!made) at->second = std::min(at->second, size);
      }
      measured.push_back({object, std::move(words), box, size});
    }
    for (const Measured& m : measured) {
      const Text& label = *m.object->GetComponent<Text>();
      Text drawn;
      drawn.bold = label.bold;
      drawn.fontSize =
          static_cast<float>(label.sizeGroup.empty() ? m.size : groups[label.sizeGroup]);
      EXPECT_GE(drawn.fontSize, Engine::kReadableText)
          << m.object->Path() << ": \"" << m.words << "\" is drawn " << drawn.fontSize
          << " px high at " << Shape().name;
      EXPECT_EQ(measure.Misfit(drawn, m.words, m.box), "")
          << m.object->Path() << ": \"" << m.words << "\"";
      ++labels;
    }
  }

  // Where `objects` stand on the 1920 x 1080 screen the layout was made for.
  std::vector<Rect> LayoutRects(const std::vector<const GameObject*>& objects) {
    Engine& engine = world.GetEngine();
    engine.SetScreenSize(platform::Camera::kReferenceWidth, platform::Camera::kReferenceHeight);
    std::vector<Rect> rects;
    for (const GameObject* object : objects) rects.push_back(object->ScreenRect());
    engine.SetScreenSize(Shape().width, Shape().height);
    return rects;
  }

  void ExpectControlsTappable(const std::vector<const GameObject*>& shown) {
    const float points = world.GetEngine().PointsPerReferencePixel();
    // A control another covers (a panel opened over it) is not the player's to tap.
    const GameObject& canvas = *world.GetScene().Find("Canvas");
    std::vector<const GameObject*> controls;
    for (const GameObject* object : shown) {
      if (IsControl(*object) && Within(TopTaker(canvas, object->ScreenRect().Centre()), *object)) {
        controls.push_back(object);
      }
    }
    std::vector<Rect> layout = LayoutRects(controls);
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const Rect a = Scaled(controls[i]->ScreenRect(), points);
      EXPECT_GE(std::min(a.width, a.height), Engine::kTappable - kRounding)
          << controls[i]->Path() << " is " << a.width << " x " << a.height << " at "
          << Shape().name;
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        if (Layer(*controls[i]) != Layer(*controls[j])) continue;
        // Parts the walk shows together that the game never does (two tabs'
        // cards) lie on one another in the layout too.
        if (Apart(layout[i], layout[j]) < 0.0f) continue;
        const Rect b = Scaled(controls[j]->ScreenRect(), points);
        EXPECT_GE(Apart(a, b), Engine::kTapGap - kRounding)
            << controls[i]->Path() << " and " << controls[j]->Path() << " are " << Apart(a, b)
            << " px apart at " << Shape().name;
      }
      ++buttons;
    }
  }

  // A control of a panel taller than the screen is brought onto it by scrolling.
  void ExpectControlsReachable(const std::vector<const GameObject*>& shown) {
    const float width = world.GetEngine().GetCamera().width;
    for (const GameObject* object : shown) {
      if (!IsControl(*object)) continue;
      if (auto* panel = platform::ScrollPanel::Around(*object)) panel->ScrollIntoView(*object);
      EXPECT_TRUE(Inside(object->ScreenRect(), width, platform::Camera::kReferenceHeight))
          << object->Path() << " cannot be brought onto the screen at " << Shape().name;
    }
  }

  // Drawn larger, nothing of one layer (the HUD above all) that was apart in
  // the layout runs into another.
  void ExpectNothingRunsTogether(const std::vector<const GameObject*>& shown) {
    std::vector<const GameObject*> drawn;
    for (const GameObject* object : shown) {
      if (Drawn(*object)) drawn.push_back(object);
    }
    std::vector<Rect> layout = LayoutRects(drawn);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const Rect a = drawn[i]->ScreenRect();
      for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        if (Layer(*drawn[i]) != Layer(*drawn[j]) || Apart(layout[i], layout[j]) < 0.0f) continue;
        EXPECT_GE(Apart(a, drawn[j]->ScreenRect()), -kRounding)
            << drawn[i]->Path() << " runs into " << drawn[j]->Path() << " at " << Shape().name;
      }
    }
  }

  void ExpectReadable(const GameObject& root) {
    std::vector<const GameObject*> shown;
    Collect(root, shown);
    ExpectLabelsReadable(shown);
    ExpectControlsTappable(shown);
    ExpectNothingRunsTogether(shown);
    ExpectControlsReachable(shown);
  }

  void OpenEachPanel() {
    GameObject& canvas = *world.GetScene().Find("Canvas");
    testsupport::OpenEachHiddenPart(world, canvas, [&](GameObject&) { ExpectReadable(canvas); });
  }

  TestWorld world;
  testing_support::LabelMeasure measure;
  int labels = 0;
  int buttons = 0;
};

TEST_P(CompactLayout, EveryPanelOfTheLoadingScreen) {
  Start(0, false);
  OpenEachPanel();
  EXPECT_GT(labels, 3);
}

TEST_P(CompactLayout, EveryPanelOfTheStreetWithTheTutorial) {
  Start(1, false);
  OpenEachPanel();
  EXPECT_GT(labels, 100);
  EXPECT_GT(buttons, 10);
}

TEST_P(CompactLayout, EveryPanelOfTheStreetAfterTheTutorial) {
  Start(1, true);
  OpenEachPanel();
  EXPECT_GT(labels, 100);
  EXPECT_GT(buttons, 100);
}

// A panel's copy of the money plate lies on the HUD's own, whole on the
// screen, however far its panel is scrolled.
TEST_P(CompactLayout, APanelsMoneyPlateLiesOnTheHudsAndStaysWhenThePanelScrolls) {
  Start(1, true);
  const Rect hud = world.GetScene().Find("hud/uangTextPlate")->ScreenRect();
  for (const char* name : {"panelTokoBahan", "panelTokoMeja", "panelUpgrade", "panelQuest",
                           "panelMemory", "panelSuit", "panelSlot"}) {
    SCOPED_TRACE(name);
    GameObject& panel = *world.GetScene().Find(name);
    panel.SetActive(true);
    world.Frames(1);
    for (const platform::Vec2 by : {platform::Vec2{0, 0}, {5000, 5000}, {-5000, -5000}}) {
      if (auto* scroll = panel.GetComponent<platform::ScrollPanel>()) scroll->ScrollBy(by);
      const Rect copy = panel.FindChild("uangTextPlate")->ScreenRect();
      EXPECT_NEAR(copy.x, hud.x, kRounding);
      EXPECT_NEAR(copy.y, hud.y, kRounding);
      EXPECT_NEAR(copy.width, hud.width, kRounding);
      EXPECT_NEAR(copy.height, hud.height, kRounding);
    }
    panel.SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CompactLayout,
                         ::testing::Combine(::testing::Values(Screen{"phone844x390", 844, 390},
                                                              Screen{"phone740x360", 740, 360},
                                                              Screen{"window1280x800", 1280, 800}),
                                            ::testing::Values(0, 1)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == 0 ? "English" : "Indonesian");
                         });

}  // namespace

#endif  // NOODLECART_HAS_WINDOW
