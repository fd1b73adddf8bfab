/*
 * Keeps the handlers in the order they were added and runs them in that order, for a completed
 * press and for a direct Click alike.
 */
#include "platform/ui/Button.h"

#include <algorithm>

namespace platform {

Button::ListenerId Button::AddListener(std::function<void()> handler) {
  // Ids count up and are not reused after a removal, so removing an old id twice does nothing.
  ListenerId id = nextId++;
  listeners.push_back({id, std::move(handler)});
  return id;
}

void Button::RemoveListener(ListenerId id) {
  std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
}

void Button::Click() {
  // A handler may add or remove handlers: run the ones present now.
  std::vector<Listener> current = listeners;
  for (const Listener& listener : current) listener.handler();
}

void Button::OnPointerDown(Vec2) {
  pressed = true;
}

void Button::OnPointerUp(Vec2, bool inside) {
  bool wasPressed = pressed;
  // Cleared before the handlers run, so Pressed() is already false inside them.
  pressed = false;
  if (wasPressed && inside && interactable) Click();
}

}  // namespace platform
