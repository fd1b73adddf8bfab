// How the screen's canvas sits in an output of any size: 1080 reference pixels
// high and as wide as the output's aspect allows within 4:3 to 21:9, scaled to
// fill the output; bars only where the output is narrower or wider than that.
#pragma once

#include "platform/core/Camera.h"
#include "platform/core/Math.h"

namespace platform::sdl {

struct Letterbox {
  float scale = 1.0f;                           // output pixels per reference pixel
  float offsetX = 0.0f;                         // output pixels left of the canvas
  float offsetY = 0.0f;                         // output pixels above the canvas
  float canvasWidth = Camera::kReferenceWidth;  // in reference pixels

  // The letterbox of an output of width x height pixels; an empty output gets
  // scale 0 (nothing can be seen, nothing can be pointed at).
  static Letterbox Fit(int outputWidth, int outputHeight);

  // An output pixel in reference pixels; points in the bars fall outside
  // 0..canvasWidth x 0..1080.
  Vec2 ToReference(Vec2 outputPixel) const;
  Vec2 ToOutput(Vec2 referencePixel) const;
  Rect ToOutput(const Rect& referenceRect) const;
  // The canvas in output pixels.
  Rect Canvas() const;
  // The camera that sees this canvas.
  Camera View() const { return Camera{canvasWidth}; }
};

}  // namespace platform::sdl
