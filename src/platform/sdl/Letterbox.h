// How the 1920 x 1080 reference canvas sits in an output of any size: scaled to
// fit whole, centred, with bars on the sides that are left over.
#pragma once

#include "platform/core/Math.h"

namespace platform::sdl {

struct Letterbox {
  float scale = 1.0f;    // output pixels per reference pixel
  float offsetX = 0.0f;  // output pixels left of the canvas
  float offsetY = 0.0f;  // output pixels above the canvas

  // The letterbox of an output of width x height pixels; an empty output gets
  // scale 0 (nothing can be seen, nothing can be pointed at).
  static Letterbox Fit(int outputWidth, int outputHeight);

  // An output pixel in reference pixels; points in the bars fall outside
  // 0..1920 x 0..1080.
  Vec2 ToReference(Vec2 outputPixel) const;
  Vec2 ToOutput(Vec2 referencePixel) const;
  Rect ToOutput(const Rect& referenceRect) const;
  // The canvas in output pixels.
  Rect Canvas() const;
};

}  // namespace platform::sdl
