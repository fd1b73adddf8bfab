// Makes three SDL surfaces and never frees them, so the leak check can show
// that its suppressions hide only system libraries, never the game's own
// leaks of SDL objects.
#ifdef NOODLECART_HAS_WINDOW
#include <SDL.h>

int main() {
  for (int i = 0; i < 3; ++i) {
    if (!SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)) return 3;
  }
  return 0;
}
#else
int main() {
  return 0;
}
#endif
