/*
 * Keeps one texture per size and colour, made on the second frame that asks for it. Get notes the
 * request and returns null until then; EndFrame advances the frame count that this rule and the
 * removal of unused entries depend on, so it has to run once a frame.
 */
#include "platform/sdl/FillCache.h"

#include <algorithm>

namespace platform::sdl {

FillCache::~FillCache() {
  for (auto& [key, entry] : fills) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
}

// Filled in place through a lock: no surface to fill first and copy after,
// which for a fill the size of the screen is two passes over it saved.
SDL_Texture* FillCache::NewFill(int width, int height, Uint32 rgb) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                           SDL_TEXTUREACCESS_STREAMING, width, height);
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  for (int y = 0; y < height; ++y) {
    // Rows are `pitch` bytes apart, which may be more than width * 4.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
    std::fill(row, row + width, rgb);
  }
  SDL_UnlockTexture(texture);
  return texture;
}

SDL_Texture* FillCache::Get(int width, int height, SDL_Color colour) {
  Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
  auto [it, added] = fills.try_emplace(Key{width, height, rgb});
  Entry& entry = it->second;
  if (added) {
    entry.firstFrame = frame;
  } else if (!entry.texture && !entry.failed && entry.firstFrame < frame) {
    entry.texture = NewFill(width, height, rgb);
    // A failed fill is not tried again while its entry lives.
    entry.failed = !entry.texture;
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  entry.lastUsed = frame;
  return entry.texture;
}

void FillCache::EndFrame() {
  ++frame;
  std::erase_if(fills, [this](auto& item) {
    // A fill last used in frame 10 goes when the count reaches 611.
    bool stale = frame - item.second.lastUsed > kKeepFrames;
    if (stale && item.second.texture) SDL_DestroyTexture(item.second.texture);
    return stale;
  });
}

}  // namespace platform::sdl
