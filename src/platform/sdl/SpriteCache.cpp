#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/Log.h"

namespace platform::sdl {

namespace {

// Textures kept although not drawn lately, before the oldest are freed.
constexpr std::size_t kTextureBudgetBytes = 96u * 1024u * 1024u;
constexpr int kSmallestBucket = 16;

void ToGrey(SDL_Surface* surface) {
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
      auto luminance = static_cast<Uint8>((299 * r + 587 * g + 114 * b) / 1000);
      row[x] = SDL_MapRGBA(surface->format, luminance, luminance, luminance, a);
    }
  }
  SDL_UnlockSurface(surface);
}

}  // namespace

int SpriteBucket(int pixels) {
  if (pixels <= kSmallestBucket) return kSmallestBucket;
  int octave = std::bit_width(static_cast<unsigned>(pixels)) - 1;
  int step = 1 << (octave - 3);
  return (pixels + step - 1) / step * step;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path spritesDir, Log& log)
    : renderer(renderer), spritesDir(std::move(spritesDir)), log(log) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
    maxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
  }
}

SpriteCache::~SpriteCache() {
  for (auto& [key, entry] : textures) SDL_DestroyTexture(entry.texture);
}

std::filesystem::path SpriteCache::File(std::string_view name, const char* extension) const {
  return spritesDir / (std::string(name) + extension);
}

SpriteCache::Source SpriteCache::FindSource(std::string_view name) {
  auto known = sources.find(name);
  if (known != sources.end()) return known->second;
  Source source = Source::Missing;
  for (auto [extension, kind] : {std::pair{".svg", Source::Svg}, std::pair{".png", Source::Png}}) {
    if (SDL_RWops* file = SDL_RWFromFile(File(name, extension).c_str(), "rb")) {
      SDL_RWclose(file);
      source = kind;
      break;
    }
  }
  sources.emplace(std::string(name), source);
  return source;
}

bool SpriteCache::Has(std::string_view name) {
  return FindSource(name) != Source::Missing;
}

SDL_Texture* SpriteCache::Get(std::string_view name, int width, int height, bool grey) {
  Source source = FindSource(name);
  if (source == Source::Missing) {
    if (reported.insert(std::string(name)).second) {
      log.Error("sprite '" + std::string(name) + "' not found in " + spritesDir.string());
    }
    return nullptr;
  }
  if (source == Source::Png) {
    width = 0;
    height = 0;
  } else {
    width = std::min(SpriteBucket(width), maxTextureSize);
    height = std::min(SpriteBucket(height), maxTextureSize);
  }
  KeyView key{name, width, height, grey};
  auto found = textures.find(key);
  if (found == textures.end()) {
    SDL_Surface* surface = Decode(name, source, width, height);
    if (!surface) return nullptr;
    SDL_Texture* texture = Upload(surface, grey);
    std::size_t bytes = static_cast<std::size_t>(surface->w) * surface->h * 4;
    SDL_FreeSurface(surface);
    totalBytes += bytes;
    found = textures.emplace(Key{std::string(name), width, height, grey}, Entry{texture, bytes, 0})
                .first;
  }
  found->second.lastUsed = frame;
  return found->second.texture;
}

SDL_Surface* SpriteCache::Decode(std::string_view name, Source source, int width, int height) {
  std::filesystem::path file = File(name, source == Source::Svg ? ".svg" : ".png");
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  SDL_Surface* surface = nullptr;
  if (stream) {
    surface =
        source == Source::Svg ? IMG_LoadSizedSVG_RW(stream, width, height) : IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
  }
  if (!surface) {
    // A broken file is reported once and then drawn as nothing, like a missing one.
    log.Error("sprite " + file.string() + " could not be read: " + IMG_GetError());
    sources.find(name)->second = Source::Missing;
    reported.insert(std::string(name));
  }
  return surface;
}

SDL_Texture* SpriteCache::Upload(SDL_Surface* surface, bool grey) {
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!pixels) return nullptr;
  if (grey) ToGrey(pixels);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
  SDL_FreeSurface(pixels);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void SpriteCache::EndFrame() {
  ++frame;
  if (totalBytes <= kTextureBudgetBytes) return;
  std::vector<decltype(textures)::iterator> byAge;
  for (auto it = textures.begin(); it != textures.end(); ++it) byAge.push_back(it);
  std::sort(byAge.begin(), byAge.end(),
            [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : byAge) {
    if (totalBytes <= kTextureBudgetBytes || it->second.lastUsed >= frame - 1) break;
    totalBytes -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    textures.erase(it);
  }
}

}  // namespace platform::sdl
