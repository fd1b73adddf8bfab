/*
 * Gathers mouse, touch and back-key events into one frame's input. Handle converts each position
 * to reference pixels and passes presses, moves and releases to Apply, which changes the frame or
 * queues the step for the next one. TakeFrame hands the frame over and replays the queue.
 * MergeInput then lays a script's input over the real one.
 */
#include "platform/sdl/PointerInput.h"

namespace platform::sdl {

namespace {

// A held key sends repeated key-down events; skipping them makes one long press count once.
bool IsBackKey(const SDL_KeyboardEvent& key) {
  return !key.repeat && (key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                         key.keysym.scancode == SDL_SCANCODE_AC_BACK);
}

// SDL repeats every touch as a mouse event, and may repeat the mouse as a touch;
// only the original counts.
bool IsRealMouse(Uint32 which) {
  return which != SDL_TOUCH_MOUSEID;
}

}  // namespace

Vec2 PointerSpace::FromWindow(float x, float y) const {
  // A window 800 points wide with 1600 output pixels gives 2, so x = 100 becomes pixel 200. A
  // window of no size falls back to 1 instead of dividing by zero.
  float pixelsPerPointX = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1.0f;
  float pixelsPerPointY = windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1.0f;
  return letterbox.ToReference({x * pixelsPerPointX, y * pixelsPerPointY});
}

Vec2 PointerSpace::FromTouch(float normalisedX, float normalisedY) const {
  return letterbox.ToReference({normalisedX * outputWidth, normalisedY * outputHeight});
}

void PointerInput::Handle(const SDL_Event& event, const PointerSpace& space) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!IsRealMouse(event.button.which) || event.button.button != SDL_BUTTON_LEFT) return;
      Apply({event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up,
             space.FromWindow(static_cast<float>(event.button.x),
                              static_cast<float>(event.button.y))});
      return;
    case SDL_MOUSEMOTION:
      // While a finger is down it owns the pointer, and mouse motion would pull the position away
      // from it.
      if (!IsRealMouse(event.motion.which) || primaryFinger) return;
      Apply({Action::Move, space.FromWindow(static_cast<float>(event.motion.x),
                                            static_cast<float>(event.motion.y))});
      return;
    case SDL_MOUSEWHEEL: {
      if (!IsRealMouse(event.wheel.which)) return;
      const float steps = static_cast<float>(event.wheel.y);
      frame.wheel += event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps;
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, space);
      return;
    case SDL_KEYDOWN:
      if (IsBackKey(event.key)) frame.backDown = true;
      return;
    case SDL_WINDOWEVENT:
      // A press held while the window loses focus would never see its release.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && frame.pointerHeld) {
        // The rest of this touch is then ignored, and a new finger can become the primary one.
        primaryFinger.reset();
        Apply({Action::Up, frame.pointerPosition});
      }
      return;
    default:
      return;
  }
}

void PointerInput::HandleFinger(const SDL_TouchFingerEvent& finger, const PointerSpace& space) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  Vec2 position = space.FromTouch(finger.x, finger.y);
  if (finger.type == SDL_FINGERDOWN) {
    if (primaryFinger) return;
    primaryFinger = finger.fingerId;
    Apply({Action::Down, position});
    return;
  }
  // An empty primaryFinger equals no id, so this also drops fingers whose press was not taken.
  if (primaryFinger != finger.fingerId) return;
  if (finger.type == SDL_FINGERUP) primaryFinger.reset();
  Apply({finger.type == SDL_FINGERUP ? Action::Up : Action::Move, position});
}

void PointerInput::Apply(const Step& step) {
  // Once one step waits, all later ones wait too, which keeps their order. Press, release, press,
  // release within one frame gives the first pair now and the second in the next frame.
  if (!deferred.empty() || (step.action == Action::Down && frame.pointerUp)) {
    deferred.push_back(step);
    return;
  }
  frame.pointerPosition = step.position;
  if (step.action == Action::Down) {
    frame.pointerDown = true;
    frame.pointerHeld = true;
  } else if (step.action == Action::Up && frame.pointerHeld) {
    // A release with no press held, such as the real one after a focus loss, only moves the
    // position.
    frame.pointerUp = true;
    frame.pointerHeld = false;
  }
}

Input PointerInput::TakeFrame() {
  Input taken = frame;
  frame = {};
  // Holding and position carry over; presses, releases, wheel and back key last one frame.
  frame.pointerHeld = taken.pointerHeld;
  frame.pointerPosition = taken.pointerPosition;
  std::vector<Step> waiting = std::move(deferred);
  // Apply queues whenever deferred is not empty, and a moved-from vector is not guaranteed to be
  // empty.
  deferred.clear();
  for (const Step& step : waiting) Apply(step);
  return taken;
}

Input MergeInput(const Input& real, const Input& scripted) {
  Input merged = real;
  // The pointer fields are replaced together, so a scripted press never mixes with a real release
  // or position.
  if (scripted.pointerDown || scripted.pointerUp || scripted.pointerHeld) {
    merged.pointerDown = scripted.pointerDown;
    merged.pointerUp = scripted.pointerUp;
    merged.pointerHeld = scripted.pointerHeld;
    merged.pointerPosition = scripted.pointerPosition;
  }
  merged.backDown = real.backDown || scripted.backDown;
  merged.wheel = real.wheel + scripted.wheel;
  if (scripted.device != InputDevice::None) merged.device = scripted.device;
  return merged;
}

}  // namespace platform::sdl
