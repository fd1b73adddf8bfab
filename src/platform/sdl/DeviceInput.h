// Turns SDL's key and game controller events into the focus's part of the
// frame's Input, through the engine's table of keys and buttons. Pads come and
// go while the game runs; the first one plugged in and still there drives.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/core/Input.h"

namespace platform::sdl {

class DeviceInput {
 public:
  DeviceInput() = default;
  ~DeviceInput();
  DeviceInput(const DeviceInput&) = delete;
  DeviceInput& operator=(const DeviceInput&) = delete;

  // Takes in one event; others change nothing.
  void Handle(const SDL_Event& event);
  // Adds what came since the last frame to `input` (the pointer's part stays
  // as the pointer left it) and starts the next frame empty.
  void TakeFrame(Input& input);
  // How many pads are plugged in.
  std::size_t PadCount() const { return pads.size(); }

 private:
  void HandleKey(const SDL_KeyboardEvent& key);
  void HandleButton(const SDL_ControllerButtonEvent& button);
  void HandleStick(const SDL_ControllerAxisEvent& axis);
  void PadAdded(int deviceIndex);
  void PadRemoved(SDL_JoystickID instance);
  bool Drives(SDL_JoystickID instance) const;

  Input frame;
  std::vector<SDL_GameController*> pads;  // in the order they came
  bool stickOut = false;                  // the stick is past the point where it moved the focus
};

}  // namespace platform::sdl
