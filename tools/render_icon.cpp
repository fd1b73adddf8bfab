// Renders the game's icon from its SVG with the game's own SVG loader
// (SDL2_image) as a square PNG of the given size. With --maskable the icon is
// drawn small on a square of the colour, inside the circle a phone's launcher
// may cut out of it.
// Usage: render_icon IN.svg SIZE OUT.png [--maskable RRGGBB]
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The part of a maskable icon that every launcher's shape shows.
constexpr double kMaskableShare = 0.6;

SDL_Surface* RenderSvg(const char* path, int size) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
  if (file) SDL_RWclose(file);
  if (icon && (icon->w != size || icon->h != size)) {
    SDL_FreeSurface(icon);
    icon = nullptr;
  }
  return icon;
}

SDL_Surface* RenderMaskable(const char* path, int size, unsigned long colour) {
  int inner = static_cast<int>(size * kMaskableShare);
  SDL_Surface* icon = RenderSvg(path, inner);
  if (!icon) return nullptr;
  SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (square) {
    SDL_FillRect(square, nullptr,
                 SDL_MapRGBA(square->format, (colour >> 16) & 0xff, (colour >> 8) & 0xff,
                             colour & 0xff, 0xff));
    SDL_Rect place{(size - inner) / 2, (size - inner) / 2, inner, inner};
    SDL_SetSurfaceBlendMode(icon, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(icon, nullptr, square, &place);
  }
  SDL_FreeSurface(icon);
  return square;
}

}  // namespace

int main(int argc, char** argv) {
  bool maskable = argc == 6 && std::strcmp(argv[4], "--maskable") == 0;
  if (argc != 4 && !maskable) {
    fprintf(stderr, "usage: render_icon IN.svg SIZE OUT.png [--maskable RRGGBB]\n");
    return 2;
  }
  int size = atoi(argv[2]);
  if (size <= 0) {
    fprintf(stderr, "render_icon: bad size '%s'\n", argv[2]);
    return 2;
  }
  char* end = nullptr;
  unsigned long colour = maskable ? std::strtoul(argv[5], &end, 16) : 0;
  if (maskable && (std::strlen(argv[5]) != 6 || *end != '\0')) {
    fprintf(stderr, "render_icon: bad colour '%s' (RRGGBB)\n", argv[5]);
    return 2;
  }
  SDL_Surface* icon = maskable ? RenderMaskable(argv[1], size, colour) : RenderSvg(argv[1], size);
  if (!icon) {
    fprintf(stderr, "render_icon: cannot render %s at %d px: %s\n", argv[1], size, SDL_GetError());
    return 1;
  }
  int failed = IMG_SavePNG(icon, argv[3]) != 0;
  if (failed) fprintf(stderr, "render_icon: cannot write %s: %s\n", argv[3], SDL_GetError());
  SDL_FreeSurface(icon);
  return failed;
}
