#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Log.h"

namespace platform::sdl {

namespace {

constexpr std::size_t kTextureBudgetBytes = 64u * 1024u * 1024u;

// The surface in 32-bit ARGB at exactly width x height. SDL2_image keeps an
// SVG's proportions, so the side that came out short is stretched the last
// pixels, once, here.
SDL_Surface* ToExactSize(SDL_Surface* decoded, int width, int height) {
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!pixels || width <= 0 || (pixels->w == width && pixels->h == height)) return pixels;
  SDL_Surface* exact =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (exact && SDL_SoftStretchLinear(pixels, nullptr, exact, nullptr) != 0) {
    SDL_FreeSurface(exact);
    exact = nullptr;
  }
  SDL_FreeSurface(pixels);
  return exact;
}

Uint32* Row(SDL_Surface* surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}

void ToGrey(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    Uint32* row = Row(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
      auto luminance = static_cast<Uint8>((299 * r + 587 * g + 114 * b) / 1000);
      row[x] = SDL_MapRGBA(surface->format, luminance, luminance, luminance, a);
    }
  }
}

bool Opaque(SDL_Surface* surface) {
  for (int y = 0; y < surface->h; ++y) {
    const Uint32* row = Row(surface, y);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & surface->format->Amask) != surface->format->Amask) return false;
    }
  }
  return true;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path spritesDir, Log& log)
    : renderer(renderer), spritesDir(std::move(spritesDir)), log(log) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
    maxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
  }
}

SpriteCache::~SpriteCache() {
  for (auto& [key, entry] : textures) SDL_DestroyTexture(entry.sprite.texture);
}

std::filesystem::path SpriteCache::File(std::string_view name, Kind kind) const {
  return spritesDir / (std::string(name) + (kind == Kind::Png ? ".png" : ".svg"));
}

SpriteCache::Source& SpriteCache::FindSource(std::string_view name) {
  auto known = sources.find(name);
  if (known != sources.end()) return known->second;
  Source source;
  for (Kind kind : {Kind::Svg, Kind::Png}) {
    if (SDL_RWops* file = SDL_RWFromFile(File(name, kind).c_str(), "rb")) {
      SDL_RWclose(file);
      source.kind = kind;
      break;
    }
  }
  return sources.emplace(std::string(name), source).first->second;
}

bool SpriteCache::Has(std::string_view name) {
  return FindSource(name).kind != Kind::Missing;
}

const SpriteTexture* SpriteCache::Get(std::string_view name, int width, int height, bool grey) {
  Source& source = FindSource(name);
  if (source.kind == Kind::Missing) {
    if (reported.insert(std::string(name)).second) {
      log.Error("sprite '" + std::string(name) + "' not found in " + spritesDir.string());
    }
    return nullptr;
  }
  if (source.kind == Kind::Png) {
    width = 0;  // one texture, as the file is
    height = 0;
  } else {
    width = std::clamp(width, 1, maxTextureSize);
    height = std::clamp(height, 1, maxTextureSize);
  }
  auto found = textures.find(KeyView{name, width, height, grey});
  if (found == textures.end() && frame - source.lastDecode < kSettleFrames) {
    found = Nearest(name, width, height, grey);
  }
  if (found == textures.end()) found = Add(name, source, width, height, grey);
  if (found == textures.end()) return nullptr;
  found->second.lastUsed = frame;
  return &found->second.sprite;
}

SpriteCache::Textures::iterator SpriteCache::Nearest(std::string_view name, int width, int height,
                                                     bool grey) {
  auto best = textures.end();
  int bestDistance = 0;
  for (auto it = textures.lower_bound(KeyView{name, 0, 0, false});
       it != textures.end() && it->first.name == name; ++it) {
    if (it->first.grey != grey) continue;
    int distance = std::abs(it->first.width - width) + std::abs(it->first.height - height);
    if (best == textures.end() || distance < bestDistance) {
      best = it;
      bestDistance = distance;
    }
  }
  return best;
}

SpriteCache::Textures::iterator SpriteCache::Add(std::string_view name, Source& source, int width,
                                                 int height, bool grey) {
  source.lastDecode = frame;
  SDL_Surface* surface = Decode(name, source, width, height);
  if (!surface) return textures.end();
  SpriteTexture sprite = Upload(surface, grey);
  std::size_t bytes =
      static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
  SDL_FreeSurface(surface);
  if (!sprite.texture) return textures.end();
  totalBytes += bytes;
  return textures.emplace(Key{std::string(name), width, height, grey}, Entry{sprite, bytes, frame})
      .first;
}

SDL_Surface* SpriteCache::Decode(std::string_view name, Source& source, int width, int height) {
  std::filesystem::path file = File(name, source.kind);
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* decoded = nullptr;
  if (stream) {
    decoded = source.kind == Kind::Svg ? IMG_LoadSizedSVG_RW(stream, width, height)
                                       : IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
  }
  SDL_Surface* exact = decoded ? ToExactSize(decoded, width, height) : nullptr;
  if (decoded) SDL_FreeSurface(decoded);
  if (!exact) {
    // A broken file is reported once and then drawn as nothing, like a missing one.
    log.Error("sprite " + file.string() + " could not be read: " + IMG_GetError());
    source.kind = Kind::Missing;
    reported.insert(std::string(name));
  }
  return exact;
}

SpriteTexture SpriteCache::Upload(SDL_Surface* surface, bool grey) {
  SDL_LockSurface(surface);
  if (grey) ToGrey(surface);
  bool opaque = Opaque(surface);
  SDL_UnlockSurface(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return {texture, surface->w, surface->h, opaque};
}

void SpriteCache::Forget(Textures::iterator entry) {
  totalBytes -= entry->second.bytes;
  SDL_DestroyTexture(entry->second.sprite.texture);
  textures.erase(entry);
}

void SpriteCache::EndFrame() {
  ++frame;
  std::vector<Textures::iterator> notDrawn;
  for (auto it = textures.begin(); it != textures.end(); ++it) {
    if (it->second.lastUsed < frame - 1) notDrawn.push_back(it);
  }
  std::sort(notDrawn.begin(), notDrawn.end(),
            [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : notDrawn) {
    bool stale = frame - it->second.lastUsed > kKeepFrames;
    if (!stale && totalBytes <= kTextureBudgetBytes) break;
    Forget(it);
  }
}

}  // namespace platform::sdl
