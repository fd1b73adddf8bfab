// The focus: which control or street target keys and a pad act on. Every shown,
// interactable button and slider of the top panel is a candidate while a panel
// is up; otherwise the UI's controls and the world's tap targets together. A
// direction picks the nearest candidate whose centre lies within 45 degrees of
// it; Tab walks them in reading order. A press on the focused one becomes a
// press at its centre, which the pointer step routes as it routes the pointer,
// so a panel on top still catches it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/ObjectRef.h"

namespace platform {

class GameObject;
class Scene;

// The names by which the game marks the controls that keys and pads reach
// without moving the focus. A name matches an object's own name; `tab` matches
// its name up to the index ("ShowContent" for "ShowContent[2]").
struct FocusNames {
  std::string close;                      // a panel's own close control
  std::vector<std::string> previousPage;  // shoulder left, before tabs
  std::vector<std::string> nextPage;
  std::string tab;
  // The UI area whose street tap calls a customer (for the pad's picture).
  std::string streetArea;
};

class Focus {
 public:
  // A candidate and its centre in reference pixels.
  struct Candidate {
    GameObject* object;
    Vec2 centre;
  };

  // Step 2 of the frame: reads the keys and buttons of `input` and rewrites it
  // into what they mean, a press at a centre, the back key or the street's call.
  void Step(Scene& scene, const FocusNames& names, Input& input, bool keepFocused);

  // The focused object, or null.
  GameObject* Focused() const { return focused.Get(); }
  // The panel that held the focus when it last settled, or null for none.
  GameObject* TopPanel() const { return panel.Get(); }
  bool PanelUp() const { return panel.Get() != nullptr; }
  // The candidates as the scene stands now, in creation order.
  static std::vector<Candidate> Candidates(const Scene& scene, GameObject** topPanel = nullptr);
  // The nearest candidate whose centre lies within 45 degrees of `direction`
  // from `from`; -1 when none does.
  static int Toward(const std::vector<Candidate>& candidates, Vec2 from, Vec2 direction,
                    const GameObject* skip);
  // Candidates in reading order: rows top to bottom, each left to right.
  static std::vector<int> ReadingOrder(const std::vector<Candidate>& candidates);

 private:
  int IndexOf(const std::vector<Candidate>& candidates, const GameObject* object) const;
  void Settle(const std::vector<Candidate>& candidates, GameObject* topPanel);
  void Move(const std::vector<Candidate>& candidates, Vec2 direction);
  void Cycle(const std::vector<Candidate>& candidates, int step);
  void Switch(Scene& scene, GameObject* topPanel, const FocusNames& names, int step, Input& input);
  void Close(GameObject* topPanel, const FocusNames& names, Input& input);
  void ShowFocused();
  void PressFocused(Input& input);
  static void PressAt(Vec2 point, Input& input);

  ObjectRef focused;
  ObjectRef panel;  // the top panel when the focus last settled
  Vec2 lastCentre{960.0f, 540.0f};
  bool hasFocus = false;
  // The panels left for one on top, with the control focused in each.
  struct Remembered {
    ObjectRef panel;
    ObjectRef focused;
  };
  std::vector<Remembered> remembered;
  int tabIndex = 0;
};

}  // namespace platform
