// Renders the game's icon from its SVG with the game's own SVG loader
// (SDL2_image) as a square PNG of the given size.
// Usage: render_icon IN.svg SIZE OUT.png
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: render_icon IN.svg SIZE OUT.png\n");
    return 2;
  }
  int size = atoi(argv[2]);
  if (size <= 0) {
    fprintf(stderr, "render_icon: bad size '%s'\n", argv[2]);
    return 2;
  }
  SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
  SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
  if (file) SDL_RWclose(file);
  if (!icon || icon->w != size || icon->h != size) {
    fprintf(stderr, "render_icon: cannot render %s at %d px: %s\n", argv[1], size, SDL_GetError());
    return 1;
  }
  int failed = IMG_SavePNG(icon, argv[3]) != 0;
  if (failed) fprintf(stderr, "render_icon: cannot write %s: %s\n", argv[3], SDL_GetError());
  SDL_FreeSurface(icon);
  return failed;
}
