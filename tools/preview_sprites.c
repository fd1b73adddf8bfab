/* Renders every sprite with the game's own SVG loader (SDL2_image) and lays
 * them out on one contact sheet, each scaled to fit its cell, so a dropped
 * element shows up as a gap.
 * Usage: preview_sprites OUT.png CELL SVG...   (CELL = cell size in pixels;
 * a CELL of 0 renders the single given sprite at its own size). */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

enum { kPad = 8 };

static SDL_Surface* LoadSprite(const char* path) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (!file) return NULL;
  /* Width and height 0: rasterise at the size the file declares. */
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(file, 0, 0);
  SDL_RWclose(file);
  if (!loaded) return NULL;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

/* An SVG the loader cannot read at all still comes back as a surface, only a
 * transparent one; count that as a failure too. */
static int IsBlank(SDL_Surface* s) {
  SDL_LockSurface(s);
  int blank = 1;
  for (int y = 0; y < s->h && blank; ++y) {
    const Uint8* row = (const Uint8*)s->pixels + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      if (row[x * 4 + 3] != 0) {
        blank = 0;
        break;
      }
    }
  }
  SDL_UnlockSurface(s);
  return blank;
}

/* A checkerboard behind each cell makes transparent areas visible. */
static void FillChecker(SDL_Surface* sheet, SDL_Rect cell) {
  const int tile = 12;
  for (int y = cell.y; y < cell.y + cell.h; y += tile) {
    for (int x = cell.x; x < cell.x + cell.w; x += tile) {
      SDL_Rect r = {x, y, tile, tile};
      if (r.x + r.w > cell.x + cell.w) r.w = cell.x + cell.w - r.x;
      if (r.y + r.h > cell.y + cell.h) r.h = cell.y + cell.h - r.y;
      int dark = ((x - cell.x) / tile + (y - cell.y) / tile) % 2;
      SDL_FillRect(sheet, &r,
                   dark ? SDL_MapRGB(sheet->format, 190, 190, 196)
                        : SDL_MapRGB(sheet->format, 226, 226, 230));
    }
  }
}

static SDL_Rect FitInto(const SDL_Surface* s, SDL_Rect cell) {
  float scale = (float)cell.w / s->w;
  if ((float)cell.h / s->h < scale) scale = (float)cell.h / s->h;
  SDL_Rect r;
  r.w = (int)(s->w * scale);
  r.h = (int)(s->h * scale);
  r.x = cell.x + (cell.w - r.w) / 2;
  r.y = cell.y + (cell.h - r.h) / 2;
  return r;
}

static int SaveSingle(const char* out, const char* path) {
  SDL_Surface* s = LoadSprite(path);
  if (!s) {
    fprintf(stderr, "%s: %s\n", path, IMG_GetError());
    return 1;
  }
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect all = {0, 0, s->w, s->h};
  FillChecker(sheet, all);
  SDL_BlitSurface(s, NULL, sheet, NULL);
  int rc = IMG_SavePNG(sheet, out) == 0 ? 0 : 1;
  SDL_FreeSurface(s);
  SDL_FreeSurface(sheet);
  return rc;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s OUT.png CELL SVG...\n", argv[0]);
    return 2;
  }
  const char* out = argv[1];
  int cell = atoi(argv[2]);
  int count = argc - 3;
  if (cell == 0) return SaveSingle(out, argv[3]);

  int columns = 1;
  while (columns * columns < count) ++columns;
  int rows = (count + columns - 1) / columns;
  int stride = cell + kPad;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
      0, columns * stride + kPad, rows * stride + kPad, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, NULL, SDL_MapRGB(sheet->format, 60, 60, 70));
  int failures = 0;
  for (int i = 0; i < count; ++i) {
    SDL_Rect slot = {kPad + (i % columns) * stride, kPad + (i / columns) * stride, cell, cell};
    printf("%2d  row %d col %d  %s\n", i, i / columns, i % columns, argv[i + 3]);
    SDL_Surface* s = LoadSprite(argv[i + 3]);
    if (s && IsBlank(s)) {
      fprintf(stderr, "%s: renders nothing\n", argv[i + 3]);
      SDL_FreeSurface(s);
      s = NULL;
    }
    if (!s) {
      if (*IMG_GetError()) fprintf(stderr, "%s: %s\n", argv[i + 3], IMG_GetError());
      SDL_FillRect(sheet, &slot, SDL_MapRGB(sheet->format, 255, 0, 255));
      ++failures;
      continue;
    }
    SDL_Rect fit = FitInto(s, slot);
    FillChecker(sheet, fit);
    SDL_BlitScaled(s, NULL, sheet, &fit);
    SDL_FreeSurface(s);
  }
  if (IMG_SavePNG(sheet, out) != 0) {
    fprintf(stderr, "%s: %s\n", out, IMG_GetError());
    ++failures;
  }
  SDL_FreeSurface(sheet);
  return failures ? 1 : 0;
}
