// Textures of one plain colour for translucent rectangles (dimmed panels, bars).
// A software renderer blends a plain opaque texture of the exact size with a
// constant alpha several times faster than it fills a translucent rectangle,
// but making the texture costs more than filling the rectangle once: so a fill
// gets its texture only when it is drawn again in a later frame.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

namespace platform::sdl {

class FillCache {
 public:
  static constexpr int kKeepFrames = 600;

  explicit FillCache(SDL_Renderer* renderer) : renderer(renderer) {}
  ~FillCache();
  FillCache(const FillCache&) = delete;
  FillCache& operator=(const FillCache&) = delete;

  // An opaque width x height texture of `colour` (its alpha is ignored); null
  // in the first frame it is asked for (draw a rectangle instead), or when it
  // cannot be made.
  SDL_Texture* Get(int width, int height, SDL_Color colour);
  // Frees the textures not drawn lately.
  void EndFrame();

 private:
  SDL_Texture* NewFill(int width, int height, Uint32 rgb);
  using Key = std::tuple<int, int, Uint32>;
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::int64_t firstFrame = 0;
    std::int64_t lastUsed = 0;
    bool failed = false;
  };

  SDL_Renderer* renderer;
  std::map<Key, Entry> fills;
  std::int64_t frame = 0;
};

}  // namespace platform::sdl
