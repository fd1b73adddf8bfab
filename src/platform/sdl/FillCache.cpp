/*
 * Hands out one SDL texture per size and colour, made on the first request and destroyed once more
 * than kKeepFrames frames pass without another.
 */
#include "platform/sdl/FillCache.h"

namespace platform::sdl {

FillCache::~FillCache() {
  for (auto& [key, entry] : fills) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
}

SDL_Texture* FillCache::Get(int width, int height, SDL_Color colour) {
  Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
  auto [it, added] = fills.try_emplace(Key{width, height, rgb});
  // A failed creation stays cached as a null texture, so later calls get null without trying again
  // while the entry lives.
  if (added) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
      it->second.texture = SDL_CreateTextureFromSurface(renderer, surface);
      SDL_FreeSurface(surface);
    }
    if (it->second.texture) SDL_SetTextureBlendMode(it->second.texture, SDL_BLENDMODE_BLEND);
  }
  it->second.lastUsed = frame;
  return it->second.texture;
}

void FillCache::EndFrame() {
  ++frame;
  std::erase_if(fills, [this](auto& item) {
    // An entry last used in frame 10 survives frame 610 and goes at 611.
    bool stale = frame - item.second.lastUsed > kKeepFrames;
    if (stale && item.second.texture) SDL_DestroyTexture(item.second.texture);
    return stale;
  });
}

}  // namespace platform::sdl
