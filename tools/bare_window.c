/* The least a window program does before its first picture: SDL's video, a
 * 1280 x 720 window with the game's framebuffer hint, one present. Prints the
 * milliseconds from the process's start to that present, as the game's --stats
 * does, so first_frame.sh can set the two side by side. */
#include <SDL.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

/* Field 22 of /proc/self/stat: the start time in clock ticks after boot. */
static double SecondsSinceStart(void) {
  char line[1024];
  FILE* stat = fopen("/proc/self/stat", "r");
  if (!stat) return -1.0;
  size_t length = fread(line, 1, sizeof line - 1, stat);
  fclose(stat);
  line[length] = '\0';
  char* field = strrchr(line, ')');
  if (!field) return -1.0;
  long long ticks = 0;
  for (int index = 2; index < 22 && field; ++index) field = strchr(field + 1, ' ');
  if (!field || sscanf(field, "%lld", &ticks) != 1) return -1.0;
  struct timespec now;
  clock_gettime(CLOCK_BOOTTIME, &now);
  return (double)now.tv_sec + (double)now.tv_nsec * 1e-9 - (double)ticks / sysconf(_SC_CLK_TCK);
}

int main(void) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && SDL_strcasecmp(driver, "software") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
  if (!renderer) {
    fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  printf("first frame drawn %.1f ms after start\n", SecondsSinceStart() * 1000.0);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
