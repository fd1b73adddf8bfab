// Writes a PNG as a viewer with deuteranopia sees it, for looking at the
// game's screens with that eye:
//   deuteranopia IN.png OUT.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "colour/ColourVision.h"

namespace {

// Works in place and needs four bytes a pixel in the order R, G, B, A; alpha is left as it was.
void Filter(SDL_Surface& rgba) {
  for (int y = 0; y < rgba.h; ++y) {
    // Rows are stepped by pitch, their length in bytes, which padding can make longer than w * 4.
    auto* row = static_cast<Uint8*>(rgba.pixels) + y * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x) {
      Uint8* pixel = row + x * 4;
      // Pure red (255, 0, 0) becomes (163, 144, 0): its blue sum is negative and is clamped to 0.
      colourvision::Rgb8 seen = colourvision::SeenWithDeuteranopia({pixel[0], pixel[1], pixel[2]});
      pixel[0] = seen.r;
      pixel[1] = seen.g;
      pixel[2] = seen.b;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: deuteranopia IN.png OUT.png\n");
    return 2;
  }
  SDL_Surface* loaded = IMG_Load(argv[1]);
  if (!loaded) {
    std::fprintf(stderr, "deuteranopia: cannot read %s: %s\n", argv[1], IMG_GetError());
    return 1;
  }
  // RGBA32 names the byte order in memory on any machine, which Filter's indexing relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    std::fprintf(stderr, "deuteranopia: cannot convert %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  Filter(*rgba);
  int saved = IMG_SavePNG(rgba, argv[2]);
  // Freed before the result is checked, so both ways out release it.
  SDL_FreeSurface(rgba);
  if (saved != 0) {
    std::fprintf(stderr, "deuteranopia: cannot write %s: %s\n", argv[2], IMG_GetError());
    return 1;
  }
  return 0;
}
