#include "platform/core/Focus.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollPanel.h"
#include "platform/ui/Slider.h"

namespace platform {

namespace {

// Centres closer than this in height read as one row.
constexpr float kRowTolerance = 30.0f;
// A focused slider moves by this share of its range for each step.
constexpr float kSliderStep = 0.1f;

bool Shown(const GameObject& object) {
  return object.ActiveInHierarchy() && !object.IsRemoved();
}

bool IsControl(const GameObject& object) {
  if (const Button* button = object.GetComponent<Button>()) {
    return button->interactable || button->dimmed;
  }
  const Slider* slider = object.GetComponent<Slider>();
  return slider && slider->interactable;
}

bool IsPanel(const GameObject& object) {
  const Image* image = object.GetComponent<Image>();
  return image && image->TakesInput();
}

bool Within(const GameObject& object, const GameObject* root) {
  for (const GameObject* at = &object; at; at = at->Parent()) {
    if (at == root) return true;
  }
  return false;
}

Vec2 CentreOf(const GameObject& object) {
  if (object.IsUi()) return object.ScreenRect().Centre();
  return object.GetScene().GetEngine().GetCamera().WorldToScreen(Scene::TapCentre(object));
}

float DistanceSquared(Vec2 a, Vec2 b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// A tab's own name without its index: "ShowContent" for "ShowContent[2]".
bool IsTab(const GameObject& object, const std::string& tab) {
  const std::string& name = object.Name();
  return !tab.empty() && name.size() > tab.size() && name.compare(0, tab.size(), tab) == 0 &&
         name[tab.size()] == '[';
}

// The shown buttons under `root` (the whole UI when null) that `wanted` picks,
// in draw order.
template <class Wanted>
std::vector<GameObject*> ButtonsUnder(const Scene& scene, const GameObject* root, Wanted wanted) {
  std::vector<GameObject*> found;
  for (GameObject* object : scene.UiDrawOrder()) {
    if (!Shown(*object) || !object->GetComponent<Button>()) continue;
    if (root && !Within(*object, root)) continue;
    if (wanted(*object)) found.push_back(object);
  }
  return found;
}

// The top panel is the last drawn shown blocking image that holds a shown
// control; one that holds none (a banner, a prize shown for a moment) leaves the
// focus where it is.
GameObject* TopPanelOf(const std::vector<GameObject*>& drawn) {
  std::unordered_map<const GameObject*, std::size_t> drawIndex;
  GameObject* top = nullptr;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    GameObject* object = drawn[i];
    drawIndex[object] = i;
    if (!Shown(*object) || !(object->GetComponent<Button>() || object->GetComponent<Slider>())) {
      continue;
    }
    for (GameObject* at = object->Parent(); at; at = at->Parent()) {
      if (!IsPanel(*at)) continue;
      if (!top || drawIndex[at] > drawIndex[top]) top = at;
      break;
    }
  }
  return top;
}

}  // namespace

std::vector<Focus::Candidate> Focus::Candidates(const Scene& scene, GameObject** topPanel) {
  std::vector<GameObject*> drawn = scene.UiDrawOrder();
  GameObject* top = TopPanelOf(drawn);
  if (topPanel) *topPanel = top;
  std::vector<Candidate> candidates;
  for (GameObject* object : drawn) {
    if (!Shown(*object) || !IsControl(*object) || (top && !Within(*object, top))) continue;
    candidates.push_back({object, CentreOf(*object)});
  }
  if (top) return candidates;
  for (GameObject* object : scene.Objects()) {
    if (object->tapArea && !object->IsUi() && Shown(*object)) {
      candidates.push_back({object, CentreOf(*object)});
    }
  }
  return candidates;
}

int Focus::Toward(const std::vector<Candidate>& candidates, Vec2 from, Vec2 direction,
                  const GameObject* skip) {
  float length = std::hypot(direction.x, direction.y);
  if (length == 0.0f) return -1;
  Vec2 unit{direction.x / length, direction.y / length};
  int best = -1;
  float bestDistance = 0.0f;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i].object == skip) continue;
    Vec2 delta{candidates[i].centre.x - from.x, candidates[i].centre.y - from.y};
    float along = delta.x * unit.x + delta.y * unit.y;
    float across = std::fabs(delta.x * unit.y - delta.y * unit.x);
    // Within 45 degrees: no further across than along.
    if (along <= 0.0f || across > along) continue;
    float distance = DistanceSquared(candidates[i].centre, from);
    if (best < 0 || distance < bestDistance) {
      best = static_cast<int>(i);
      bestDistance = distance;
    }
  }
  return best;
}

std::vector<int> Focus::ReadingOrder(const std::vector<Candidate>& candidates) {
  std::vector<int> order(candidates.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return candidates[a].centre.y < candidates[b].centre.y; });
  // A row starts where a centre lies lower than the row's first by the tolerance.
  std::vector<int> row(candidates.size());
  float rowTop = 0.0f;
  int rows = -1;
  for (int index : order) {
    if (rows < 0 || candidates[index].centre.y > rowTop + kRowTolerance) {
      ++rows;
      rowTop = candidates[index].centre.y;
    }
    row[index] = rows;
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (row[a] != row[b]) return row[a] < row[b];
    return candidates[a].centre.x < candidates[b].centre.x;
  });
  return order;
}

int Focus::IndexOf(const std::vector<Candidate>& candidates, const GameObject* object) const {
  if (!object) return -1;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (candidates[i].object == object) return static_cast<int>(i);
  }
  return -1;
}

void Focus::Step(Scene& scene, const FocusNames& names, Input& input, bool keepFocused) {
  bool moving = input.focusMove.x != 0.0f || input.focusMove.y != 0.0f;
  if (!moving && input.focusActions == 0 && !keepFocused) return;
  GameObject* top = nullptr;
  std::vector<Candidate> candidates = Candidates(scene, &top);
  bool hadFocus = hasFocus && IndexOf(candidates, focused.Get()) >= 0;
  const GameObject* before = focused.Get();
  Settle(candidates, top);
  const std::uint32_t actions = input.focusActions;
  // The first key only shows where the focus is.
  if (hadFocus && moving) Move(candidates, input.focusMove);
  if (hadFocus && (actions & kFocusNext)) Cycle(candidates, 1);
  if (hadFocus && (actions & kFocusPrevious)) Cycle(candidates, -1);
  if (focused.Get() != before || (actions & kFocusPress)) ShowFocused();
  if (actions & kFocusPress) PressFocused(input);
  if (actions & kFocusClose) Close(top, names, input);
  if (actions & kFocusTabPrevious) Switch(scene, top, names, -1, input);
  if (actions & kFocusTabNext) Switch(scene, top, names, 1, input);
  if ((actions & kFocusStreetCall) && !top) input.streetCall = true;
  if (GameObject* now = focused.Get()) lastCentre = CentreOf(*now);
}

// Keeps the focus on a candidate: into a panel that came up (where it was when
// the panel was last on top, else its first control), back where it was when
// the panel above goes, or to the nearest candidate when its own target goes.
void Focus::Settle(const std::vector<Candidate>& candidates, GameObject* topPanel) {
  bool panelChanged = panel.Get() != topPanel;
  if (panelChanged) {
    if (hasFocus) remembered.push_back({panel, focused});
    panel = topPanel ? topPanel->Ref() : ObjectRef{};
    tabIndex = 0;
    ObjectRef restored;
    for (auto it = remembered.rbegin(); it != remembered.rend(); ++it) {
      if (it->panel.Get() == topPanel && IndexOf(candidates, it->focused.Get()) >= 0) {
        restored = it->focused;
        break;
      }
    }
    std::erase_if(remembered, [&](const Remembered& entry) {
      return entry.panel.Get() == topPanel || !entry.focused.Get();
    });
    if (restored.Get()) {
      focused = restored;
      hasFocus = true;
      return;
    }
  } else if (IndexOf(candidates, focused.Get()) >= 0) {
    return;
  }
  bool targetWent = hasFocus && !panelChanged;
  focused = {};
  hasFocus = !candidates.empty();
  if (candidates.empty()) return;
  int index = ReadingOrder(candidates).front();
  if (targetWent) {
    // The target went: the nearest one takes its place.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      if (DistanceSquared(candidates[i].centre, lastCentre) <
          DistanceSquared(candidates[index].centre, lastCentre)) {
        index = static_cast<int>(i);
      }
    }
  }
  focused = candidates[index].object->Ref();
}

void Focus::Move(const std::vector<Candidate>& candidates, Vec2 direction) {
  GameObject* now = focused.Get();
  if (!now) return;
  Slider* slider = now->GetComponent<Slider>();
  if (slider && direction.x != 0.0f && direction.y == 0.0f) {
    float step = (slider->MaxValue() - slider->MinValue()) * kSliderStep;
    slider->SetValue(slider->Value() + (direction.x > 0.0f ? step : -step));
    return;
  }
  int next = Toward(candidates, CentreOf(*now), direction, now);
  if (next >= 0) focused = candidates[next].object->Ref();
}

void Focus::Cycle(const std::vector<Candidate>& candidates, int step) {
  std::vector<int> order = ReadingOrder(candidates);
  int count = static_cast<int>(order.size());
  int at = static_cast<int>(
      std::find(order.begin(), order.end(), IndexOf(candidates, focused.Get())) - order.begin());
  if (count == 0 || at >= count) return;
  focused = candidates[order[(at + step + count) % count]].object->Ref();
}

// The shoulders turn pages where a panel has them, else they walk its tabs.
void Focus::Switch(Scene& scene, GameObject* topPanel, const FocusNames& names, int step,
                   Input& input) {
  const std::vector<std::string>& pageNames = step < 0 ? names.previousPage : names.nextPage;
  std::vector<GameObject*> pages = ButtonsUnder(scene, topPanel, [&](const GameObject& object) {
    return std::find(pageNames.begin(), pageNames.end(), object.Name()) != pageNames.end();
  });
  if (!pages.empty()) {
    PressAt(CentreOf(*pages.front()), input);
    return;
  }
  std::vector<GameObject*> tabs = ButtonsUnder(
      scene, topPanel, [&](const GameObject& object) { return IsTab(object, names.tab); });
  if (tabs.empty()) return;
  int count = static_cast<int>(tabs.size());
  auto onTab = std::find(tabs.begin(), tabs.end(), focused.Get());
  if (onTab != tabs.end()) tabIndex = static_cast<int>(onTab - tabs.begin());
  tabIndex = (tabIndex + step + count) % count;
  focused = tabs[static_cast<std::size_t>(tabIndex)]->Ref();
  hasFocus = true;
  PressAt(CentreOf(*tabs[static_cast<std::size_t>(tabIndex)]), input);
}

void Focus::Close(GameObject* topPanel, const FocusNames& names, Input& input) {
  if (!topPanel) {
    input.backDown = true;
    return;
  }
  for (GameObject* object : topPanel->GetScene().UiDrawOrder()) {
    if (Shown(*object) && object->Name() == names.close && object->GetComponent<Button>() &&
        Within(*object, topPanel)) {
      PressAt(CentreOf(*object), input);
      return;
    }
  }
}

// A control of a panel larger than the screen is scrolled onto it as the focus
// reaches it, and before a press lands at its centre.
void Focus::ShowFocused() {
  GameObject* now = focused.Get();
  if (!now) return;
  if (ScrollPanel* panel = ScrollPanel::Around(*now)) panel->ScrollIntoView(*now);
}

void Focus::PressFocused(Input& input) {
  GameObject* now = focused.Get();
  if (!now || now->GetComponent<Slider>()) return;
  PressAt(CentreOf(*now), input);
}

void Focus::PressAt(Vec2 point, Input& input) {
  input.pointerDown = true;
  input.pointerUp = true;
  input.pointerHeld = false;
  input.pointerPosition = point;
}

}  // namespace platform
