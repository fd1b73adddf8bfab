// What the player did in this frame, in reference pixels. A backend fills it in
// step 2 of the frame; components read it through the engine.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Input {
  bool pointerDown = false;  // the primary pointer went down in this frame
  bool pointerUp = false;    // ... went up in this frame
  bool pointerHeld = false;  // ... is down now
  Vec2 pointerPosition;      // reference pixels, y downwards
  bool backDown = false;     // Escape, or a phone's back button
};

}  // namespace platform
