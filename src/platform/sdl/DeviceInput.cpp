/*
 * Collects what keys, pads and presses do between two frames. Handle sorts each SDL event into
 * `frame`, through the binding tables for keys and buttons and by direction for the left stick;
 * TakeFrame then merges `frame` into the caller's Input and empties it. Open pads wait in `pads`,
 * and buttons and stick count only from the front one, so unplugging it hands control to the next.
 * `stickOut` belongs to that front pad and lasts across frames.
 */
#include "platform/sdl/DeviceInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/InputMap.h"

namespace platform::sdl {

namespace {

// The stick moves the focus once as it leaves the middle past this share of its
// throw, and again only after coming back inside the smaller one.
constexpr float kStickOut = 0.5f;
constexpr float kStickBack = 0.3f;
constexpr float kAxisMost = 32767.0f;

// SDL announces a new pad by device index, which can shift as pads come and go, but names it by
// instance id in later events, so pads are matched by instance.
SDL_JoystickID InstanceOf(SDL_GameController* pad) {
  return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

// The pads whose faces carry shapes (cross, circle, square, triangle).
bool HasShapes(SDL_GameController* pad) {
  switch (SDL_GameControllerGetType(pad)) {
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
      return true;
    default:
      return false;
  }
}

}  // namespace

DeviceInput::~DeviceInput() {
  for (SDL_GameController* pad : pads) SDL_GameControllerClose(pad);
}

void DeviceInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      HandleKey(event.key);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
      frame.device = InputDevice::Pointer;
      return;
    case SDL_CONTROLLERDEVICEADDED:
      PadAdded(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      PadRemoved(event.cdevice.which);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
      HandleButton(event.cbutton);
      return;
    case SDL_CONTROLLERAXISMOTION:
      HandleStick(event.caxis);
      return;
    default:
      return;
  }
}

void DeviceInput::HandleKey(const SDL_KeyboardEvent& key) {
  const InputBinding* binding = FindKey(SDL_GetKeyName(key.keysym.sym));
  if (!binding) return;
  // A held arrow walks on; a held Enter does not press again.
  bool moves = binding->move.x != 0.0f || binding->move.y != 0.0f;
  if (key.repeat && !moves) return;
  ApplyBinding(*binding, (key.keysym.mod & KMOD_SHIFT) != 0, InputDevice::Keyboard, frame);
}

void DeviceInput::HandleButton(const SDL_ControllerButtonEvent& button) {
  // Past this check `pads` is not empty, which front() below relies on.
  if (!Drives(button.which)) return;
  const char* name =
      SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button.button));
  const InputBinding* binding = name ? FindPadButton(name) : nullptr;
  if (!binding) return;
  ApplyBinding(*binding, false, InputDevice::Pad, frame);
  frame.padShapes = HasShapes(pads.front());
}

void DeviceInput::HandleStick(const SDL_ControllerAxisEvent& axis) {
  if (!Drives(axis.which)) return;
  if (axis.axis != SDL_CONTROLLER_AXIS_LEFTX && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  SDL_GameController* pad = pads.front();
  // Screen y grows downwards, as the stick's does.
  Vec2 stick{SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX) / kAxisMost,
             SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY) / kAxisMost};
  // Both axes are read afresh because an event carries just one. With reach going 0.6, 0.4, 0.6,
  // 0.2, 0.6 the focus moves at the first and last 0.6 only: 0.4 is not below kStickBack, so the
  // stick still counts as out.
  float reach = std::hypot(stick.x, stick.y);
  if (reach < kStickBack) stickOut = false;
  if (reach < kStickOut || stickOut) return;
  stickOut = true;
  // Reach is at least kStickOut here, so this never divides by zero; the move has length 1 however
  // far the stick is pushed.
  frame.focusMove = {stick.x / reach, stick.y / reach};
  frame.device = InputDevice::Pad;
  frame.padShapes = HasShapes(pad);
}

void DeviceInput::PadAdded(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  // One pad can be announced twice (at start and as it opens).
  SDL_JoystickID instance = InstanceOf(pad);
  for (SDL_GameController* known : pads) {
    if (InstanceOf(known) == instance) {
      // SDL counts opens of the same pad, so this close undoes the extra one and leaves the known
      // pad open.
      SDL_GameControllerClose(pad);
      return;
    }
  }
  pads.push_back(pad);
}

void DeviceInput::PadRemoved(SDL_JoystickID instance) {
  auto gone = std::find_if(pads.begin(), pads.end(), [instance](SDL_GameController* pad) {
    return InstanceOf(pad) == instance;
  });
  if (gone == pads.end()) return;
  // The next pad takes over with its stick counted as in the middle; losing a pad further back
  // leaves the driving stick's state alone.
  if (gone == pads.begin()) stickOut = false;
  SDL_GameControllerClose(*gone);
  pads.erase(gone);
}

bool DeviceInput::Drives(SDL_JoystickID instance) const {
  return !pads.empty() && InstanceOf(pads.front()) == instance;
}

void DeviceInput::TakeFrame(Input& input) {
  // An empty move leaves the caller's value standing.
  if (frame.focusMove.x != 0.0f || frame.focusMove.y != 0.0f) input.focusMove = frame.focusMove;
  input.focusActions |= frame.focusActions;
  input.backDown = input.backDown || frame.backDown;
  if (frame.device != InputDevice::None) {
    input.device = frame.device;
    input.padShapes = frame.padShapes;
  }
  frame = {};
}

}  // namespace platform::sdl
