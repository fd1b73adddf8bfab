/*
 * Centres a canvas in the output and converts points and rectangles both ways between reference
 * and output pixels.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

#include "platform/core/Camera.h"

namespace platform::sdl {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {0.0f, 0.0f, 0.0f, Camera::kReferenceWidth};
  float width = static_cast<float>(outputWidth);
  float height = static_cast<float>(outputHeight);
  float canvasWidth = Camera::WidthFor(width, height);
  float scale = std::min(width / canvasWidth, height / Camera::kReferenceHeight);
  // An output of 1000 x 1000 gets a 4:3 canvas, 1440 x 1080. The scale is the smaller of 0.69 and
  // 0.93, so the canvas is drawn 1000 x 750 with bars of 125 above and below.
  return {scale, (width - canvasWidth * scale) / 2.0f,
          (height - Camera::kReferenceHeight * scale) / 2.0f, canvasWidth};
}

Vec2 Letterbox::ToReference(Vec2 outputPixel) const {
  // An empty output has scale 0, which must not be divided by.
  if (scale <= 0.0f) return {};
  return {(outputPixel.x - offsetX) / scale, (outputPixel.y - offsetY) / scale};
}

Vec2 Letterbox::ToOutput(Vec2 referencePixel) const {
  return {offsetX + referencePixel.x * scale, offsetY + referencePixel.y * scale};
}

Rect Letterbox::ToOutput(const Rect& referenceRect) const {
  Vec2 corner = ToOutput(Vec2{referenceRect.x, referenceRect.y});
  return {corner.x, corner.y, referenceRect.width * scale, referenceRect.height * scale};
}

Rect Letterbox::Canvas() const {
  return ToOutput(Rect{0.0f, 0.0f, canvasWidth, Camera::kReferenceHeight});
}

}  // namespace platform::sdl
