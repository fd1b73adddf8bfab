// The world camera and the shape of the screen. The camera is orthographic,
// centred on (0, 0) and ten world units tall, so one world unit is 108 reference
// pixels; world y grows upwards, screen y downwards.
//
// The screen is always 1080 reference pixels high and as wide as its aspect
// makes it (1080 x aspect, the aspect held within 4:3 and 21:9), with x counted
// from its left edge; the camera keeps its height and takes that width. The UI
// is laid out for the 1920-wide reference canvas and anchored to the screen's
// edges (GameObject::ScreenRect).
#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace platform {

struct Camera {
  // The canvas the UI is laid out on.
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;
  static constexpr float kWorldHeight = 10.0f;
  static constexpr float kPixelsPerUnit = kReferenceHeight / kWorldHeight;
  static constexpr float kNarrowestAspect = 4.0f / 3.0f;
  // The screens sold as 21:9 are 2560 x 1080.
  static constexpr float kWidestAspect = 64.0f / 27.0f;
  // The whole layout canvas, the rectangle of a full-screen UI root (stretched
  // with the screen when drawn).
  static constexpr Rect kReferenceCanvas{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};

  // The screen's width in reference pixels.
  float width = kReferenceWidth;

  // The width of a screen of the given size (any unit); an empty one keeps the
  // reference width.
  static float WidthFor(float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return kReferenceWidth;
    float aspect = std::clamp(screenWidth / screenHeight, kNarrowestAspect, kWidestAspect);
    return kReferenceHeight * aspect;
  }
  // Half the width the camera sees, in world units.
  float HalfViewWidth() const { return width / 2.0f / kPixelsPerUnit; }

  Vec2 WorldToScreen(Vec2 world) const {
    return {width / 2.0f + world.x * kPixelsPerUnit,
            kReferenceHeight / 2.0f - world.y * kPixelsPerUnit};
  }
  Vec2 ScreenToWorld(Vec2 screen) const {
    return {(screen.x - width / 2.0f) / kPixelsPerUnit,
            (kReferenceHeight / 2.0f - screen.y) / kPixelsPerUnit};
  }
};

// Strips at the screen's sides that something of the device covers (a phone's
// notch or rounded corners), in reference pixels: edge-anchored UI keeps out of them.
struct SafeInsets {
  float left = 0.0f;
  float right = 0.0f;
};

}  // namespace platform
