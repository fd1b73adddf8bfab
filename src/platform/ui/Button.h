// A UI button: fires its tap handlers when a press that began on it is released
// inside it while it is interactable. A button that is not interactable still
// takes the press (nothing behind it is touched), greyed. A dimmed button is
// drawn greyed too but still fires: an action that will only say why it cannot
// be done yet.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace platform {

class Button final : public UiElement {
 public:
  using ListenerId = int;

  bool interactable = true;
  bool dimmed = false;

  ListenerId AddListener(std::function<void()> handler);
  void RemoveListener(ListenerId id);
  void RemoveAllListeners() { listeners.clear(); }
  std::size_t ListenerCount() const { return listeners.size(); }
  // Runs the handlers as a completed press does.
  void Click();
  bool Pressed() const { return pressed; }

  bool TakesInput() const override { return true; }
  void OnPointerDown(Vec2 point) override;
  void OnPointerUp(Vec2 point, bool inside) override;
  void OnHide() override { pressed = false; }

 private:
  struct Listener {
    ListenerId id;
    std::function<void()> handler;
  };
  std::vector<Listener> listeners;
  ListenerId nextId = 1;
  bool pressed = false;
};

}  // namespace platform
