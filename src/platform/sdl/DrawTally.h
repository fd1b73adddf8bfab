// What one frame drew: its copies and fills and the output pixels they
// covered inside the canvas. A GPU, and far more a software one, pays for
// every covered pixel, so their sum over the output's pixels (the screens
// drawn) is the frame's fill cost, overdraw included.
#pragma once

#include <SDL.h>

namespace platform::sdl {

class DrawTally {
 public:
  // A new frame drawn into `canvas` of an output of width x height pixels.
  void Start(const SDL_Rect& canvas, int width, int height);
  // One copy or fill at `target`; only its part inside the canvas is counted.
  void Add(const SDL_Rect& target);
  // A clear: every pixel of the output.
  void AddClear();

  int Draws() const { return draws; }
  // The covered pixels over the output's; 0 before a frame.
  double Screens() const;

 private:
  SDL_Rect canvas{};
  double outputPixels = 0.0;
  double pixels = 0.0;
  int draws = 0;
};

}  // namespace platform::sdl
