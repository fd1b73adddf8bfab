/*
 * Computes the scale and bars that centre the reference canvas in an output, and converts points
 * and rectangles with them.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

#include "platform/core/Camera.h"

namespace platform::sdl {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return {0.0f, 0.0f, 0.0f};
  float width = static_cast<float>(outputWidth);
  float height = static_cast<float>(outputHeight);
  // The tighter side decides: 1280 x 1024 gives min(0.667, 0.948), so the canvas is 1280 x 720
  // with bars of 152 pixels above and below.
  float scale = std::min(width / Camera::kReferenceWidth, height / Camera::kReferenceHeight);
  return {scale, (width - Camera::kReferenceWidth * scale) / 2.0f,
          (height - Camera::kReferenceHeight * scale) / 2.0f};
}

Vec2 Letterbox::ToReference(Vec2 outputPixel) const {
  // An empty output has scale 0, which must not reach the division below.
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
  return ToOutput(Rect{0.0f, 0.0f, Camera::kReferenceWidth, Camera::kReferenceHeight});
}

}  // namespace platform::sdl
