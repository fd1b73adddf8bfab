/*
 * Sums the pixels of a frame's draws, clipped to the canvas, and of whole-output clears; on an
 * output of 100 pixels, a clear and a 50-pixel fill give 1.5 screens.
 */
#include "platform/sdl/DrawTally.h"

namespace platform::sdl {

void DrawTally::Start(const SDL_Rect& drawnCanvas, int width, int height) {
  canvas = drawnCanvas;
  outputPixels = static_cast<double>(width) * height;
  pixels = 0.0;
  draws = 0;
}

void DrawTally::Add(const SDL_Rect& target) {
  ++draws;
  SDL_Rect covered;
  if (SDL_IntersectRect(&target, &canvas, &covered)) {
    pixels += static_cast<double>(covered.w) * covered.h;
  }
}

void DrawTally::AddClear() {
  ++draws;
  pixels += outputPixels;
}

double DrawTally::Screens() const {
  return outputPixels > 0.0 ? pixels / outputPixels : 0.0;
}

}  // namespace platform::sdl
