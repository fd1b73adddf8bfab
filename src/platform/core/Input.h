// What the player did in this frame, in reference pixels. A backend fills it in
// step 2 of the frame; components read it through the engine.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

// Where the frame's input came from; the pad's button pictures show only while
// a pad was the last.
enum class InputDevice : std::uint8_t { None, Pointer, Keyboard, Pad };

// What keys and pad buttons ask of the focus, as bits of Input::focusActions.
enum FocusAction : std::uint32_t {
  kFocusPress = 1u << 0,        // Enter, Space, the pad's A
  kFocusNext = 1u << 1,         // Tab
  kFocusPrevious = 1u << 2,     // Shift-Tab
  kFocusClose = 1u << 3,        // Backspace, the pad's B
  kFocusTabPrevious = 1u << 4,  // the left shoulder, Page Up
  kFocusTabNext = 1u << 5,      // the right shoulder, Page Down
  kFocusStreetCall = 1u << 6,   // C, the pad's X
};

struct Input {
  bool pointerDown = false;  // the primary pointer went down in this frame
  bool pointerUp = false;    // ... went up in this frame
  bool pointerHeld = false;  // ... is down now
  Vec2 pointerPosition;      // reference pixels, y downwards
  // Steps of the mouse wheel in this frame, positive away from the player.
  float wheel = 0.0f;
  bool backDown = false;  // Escape, or a phone's back button
  // A step of the focus in a screen direction (y downwards), zero for none:
  // the arrow keys, the d-pad, the left stick.
  Vec2 focusMove;
  std::uint32_t focusActions = 0;
  // The street's tap that calls a customer, asked for without a pointer; set by
  // the focus step only while no panel is up.
  bool streetCall = false;
  InputDevice device = InputDevice::None;
  // The driving pad marks its faces with shapes (cross, circle) and not letters.
  bool padShapes = false;
};

}  // namespace platform
