// The world camera: orthographic, centred on (0, 0), ten world units tall, so one
// world unit is 108 reference pixels of the 1920 x 1080 canvas. World y grows
// upwards, screen y downwards.
#pragma once

#include "platform/core/Math.h"

namespace platform {

struct Camera {
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;
  static constexpr float kWorldHeight = 10.0f;
  static constexpr float kPixelsPerUnit = kReferenceHeight / kWorldHeight;
  // The whole canvas, the rectangle of a full-screen UI root.
  static constexpr Rect kReferenceCanvas{0.0f, 0.0f, kReferenceWidth, kReferenceHeight};

  static Vec2 WorldToScreen(Vec2 world) {
    return {kReferenceWidth / 2.0f + world.x * kPixelsPerUnit,
            kReferenceHeight / 2.0f - world.y * kPixelsPerUnit};
  }
  static Vec2 ScreenToWorld(Vec2 screen) {
    return {(screen.x - kReferenceWidth / 2.0f) / kPixelsPerUnit,
            (kReferenceHeight / 2.0f - screen.y) / kPixelsPerUnit};
  }
};

}  // namespace platform
