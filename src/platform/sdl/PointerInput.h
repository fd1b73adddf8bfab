// Turns SDL events into the frame's Input: mouse button 1 or the first finger
// as the primary pointer, Escape or a phone's back button as the back key.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/core/Input.h"
#include "platform/sdl/Letterbox.h"

namespace platform::sdl {

// Where events land: window coordinates (mouse) and normalised window
// coordinates (touch) become output pixels, then reference pixels.
struct PointerSpace {
  Letterbox letterbox;
  int windowWidth = 0;  // in window coordinates (points)
  int windowHeight = 0;
  int outputWidth = 0;  // in pixels
  int outputHeight = 0;

  Vec2 FromWindow(float x, float y) const;
  // Window coordinates per output pixel: CSS pixels in a page, points on a
  // dense display.
  float PointsPerPixel() const {
    return outputWidth > 0 && windowWidth > 0 ? static_cast<float>(windowWidth) / outputWidth
                                              : 1.0f;
  }
  Vec2 FromTouch(float normalisedX, float normalisedY) const;
};

class PointerInput {
 public:
  // Takes in one event; events that do not concern the pointer or the back
  // key change nothing. A press that follows a release in the same frame is
  // kept for the next frame, so a quick double click is two clicks.
  void Handle(const SDL_Event& event, const PointerSpace& space);
  // The input gathered for the frame now starting; the next frame begins with
  // the pointer still held if it is.
  Input TakeFrame();

 private:
  enum class Action { Down, Move, Up };
  struct Step {
    Action action;
    Vec2 position;
  };

  void Apply(const Step& step);
  void HandleFinger(const SDL_TouchFingerEvent& finger, const PointerSpace& space);

  Input frame;
  std::optional<SDL_FingerID> primaryFinger;
  std::vector<Step> deferred;
};

// The frame's input when a script drives it: a scripted press, tap or release
// replaces the real pointer for that frame, and either back key counts.
Input MergeInput(const Input& real, const Input& scripted);

}  // namespace platform::sdl
