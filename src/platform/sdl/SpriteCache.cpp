#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/sdl/UiLook.h"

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

// SDL2_image parses any text as an SVG and, when the result has no size,
// returns nothing without freeing what it parsed; a file cut short it draws in
// part without a word, and a declared size of 1e30 it shrinks to nothing. So a
// file is looked at first, and one that is not whole is reported instead.
constexpr std::uintmax_t kLargestSvg = 1 << 20;
// Larger than any screen the sprite could be drawn on.
constexpr double kLargestDeclaredSide = 16384.0;

// The value of attribute `name` in the element text `element`, or "" when absent.
std::string Attribute(std::string_view element, std::string_view name) {
  const std::string key = " " + std::string(name) + "=\"";
  std::size_t at = element.find(key);
  if (at == std::string_view::npos) return "";
  at += key.size();
  std::size_t close = element.find('"', at);
  if (close == std::string_view::npos) return "";
  return std::string(element.substr(at, close - at));
}

// "" when a declared side is absent or sound, else what is wrong with it.
std::string SideProblem(const std::string& side, const char* name) {
  if (side.empty()) return "";
  char* end = nullptr;
  const double value = std::strtod(side.c_str(), &end);
  const std::string_view unit(end);
  const bool sound = end != side.c_str() && (unit.empty() || unit == "px") &&
                     std::isfinite(value) && value > 0.0 && value <= kLargestDeclaredSide;
  if (sound) return "";
  return std::string("a declared ") + name + " of \"" + side + "\" (from above 0 to 16384)";
}

// Why the SVG text cannot be drawn, or "" when it looks whole.
std::string SvgProblem(std::string_view text) {
  const std::size_t open = text.find("<svg");
  if (open == std::string::npos) return "no <svg> element";
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  if (last == std::string_view::npos || !text.substr(0, last + 1).ends_with("</svg>")) {
    return "cut short (it does not end with </svg>)";
  }
  const std::size_t close = text.find('>', open);
  const std::string_view element = text.substr(open, close - open);
  std::string problem = SideProblem(Attribute(element, "width"), "width");
  if (problem.empty()) problem = SideProblem(Attribute(element, "height"), "height");
  return problem;
}

// The whole SVG file through SDL's file abstraction, or why it cannot be had.
std::string ReadSvg(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return SDL_GetError();
  const Sint64 size = SDL_RWsize(stream);
  std::string problem;
  if (size < 0) {
    problem = "a read failed";
  } else if (static_cast<std::uintmax_t>(size) > kLargestSvg) {
    problem = "larger than 1 MiB";
  } else {
    bytes.resize(static_cast<std::size_t>(size));
    if (SDL_RWread(stream, bytes.data(), 1, bytes.size()) != bytes.size())
      problem = "a read failed";
  }
  SDL_RWclose(stream);
  return problem;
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
      float lightness = static_cast<float>(299 * r + 587 * g + 114 * b) / (1000.0f * 255.0f);
      auto pale = static_cast<Uint8>(std::lround(UiLook::Pale(lightness) * 255.0f));
      row[x] = SDL_MapRGBA(surface->format, pale, pale, pale, a);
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

// An SVG drawn at a size out of its proportions leaves its last row or column
// partly covered, and joins that fall between pixels leave the pixels beside
// them partly see-through: art that is opaque by design would come out as
// needing a blend, and a background so would cost a clear and a blend of the
// whole screen. When only the outermost ring of pixels is see-through, it is
// made opaque (its colours are the art's own: the rasteriser's pixels are not
// premultiplied).
void SealOpaqueEdges(SDL_Surface* surface) {
  if (surface->w < 3 || surface->h < 3) return;
  const Uint32 alpha = surface->format->Amask;
  for (int y = 1; y + 1 < surface->h; ++y) {
    const Uint32* row = Row(surface, y);
    for (int x = 1; x + 1 < surface->w; ++x) {
      if ((row[x] & alpha) != alpha) return;
    }
  }
  for (int y = 0; y < surface->h; ++y) {
    Uint32* row = Row(surface, y);
    bool edgeRow = y == 0 || y + 1 == surface->h;
    for (int x = 0; x < surface->w; x += edgeRow ? 1 : surface->w - 1) row[x] |= alpha;
  }
}

Uint32 Rgb(SDL_Color colour) {
  return (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
}

SDL_Color FromRgb(Uint32 rgb) {
  return {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb),
          255};
}

// Writes `source` (ARGB8888) into `target` (same size, 32-bit, `pitch` bytes
// a row) with each colour channel times `tint`'s over 255, rounded down as
// SDL's own colour modulation does; alpha is kept.
void MultiplyTint(const SDL_Surface* source, SDL_Color tint, void* target, int pitch) {
  Uint32 red[256];
  Uint32 green[256];
  Uint32 blue[256];
  for (Uint32 value = 0; value < 256; ++value) {
    red[value] = value * tint.r / 255 << 16;
    green[value] = value * tint.g / 255 << 8;
    blue[value] = value * tint.b / 255;
  }
  for (int y = 0; y < source->h; ++y) {
    const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) +
                                                     y * source->pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target) + y * pitch);
    for (int x = 0; x < source->w; ++x) {
      Uint32 pixel = in[x];
      out[x] = (pixel & 0xff000000u) | red[(pixel >> 16) & 0xff] | green[(pixel >> 8) & 0xff] |
               blue[pixel & 0xff];
    }
  }
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path spritesDir, Log& log,
                         RasterCache rasters)
    : renderer(renderer), spritesDir(std::move(spritesDir)), log(log), rasters(std::move(rasters)) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0) {
    maxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
  }
  // XRGB8888 is ARGB8888 with the alpha byte ignored: the same pixels fill it.
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  if (window && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_XRGB8888) {
    opaqueFormat = SDL_PIXELFORMAT_XRGB8888;
  }
}

SpriteCache::~SpriteCache() {
  for (auto it = textures.begin(); it != textures.end();) Forget(it++);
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

const SpriteTexture* SpriteCache::Get(std::string_view name, int width, int height, bool grey,
                                      SDL_Color tint) {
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
  if (found == textures.end() && BudgetSpent()) {
    found = Nearest(name, width, height, grey);
    if (found == textures.end()) return nullptr;
  }
  Uint32 rgb = Rgb(tint);
  // The plain raster kept is not grey: a grey sprite drawn plain is made as before.
  if (found == textures.end() && frame == 0 && (rgb != Rgb(kUntinted) || !grey)) {
    found = AddAsKept(name, source, width, height, grey, rgb);
  }
  if (found == textures.end()) found = Add(name, source, width, height, grey);
  if (found == textures.end()) return nullptr;
  found->second.lastUsed = frame;
  return rgb == Rgb(kUntinted) ? Untinted(found) : Tinted(found, rgb);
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
  const Uint64 start = SDL_GetPerformanceCounter();
  Entry entry;
  SDL_Surface* pixels = Decode(name, source, width, height, grey, &entry.identity);
  decodeSpent += static_cast<double>(SDL_GetPerformanceCounter() - start) /
                 static_cast<double>(SDL_GetPerformanceFrequency());
  if (!pixels) return textures.end();
  entry.sprite = {nullptr, pixels->w, pixels->h, Opaque(pixels)};
  entry.pixels = pixels;
  entry.lastUsed = frame;
  return textures.emplace(Key{std::string(name), width, height, grey}, std::move(entry)).first;
}

SpriteCache::Textures::iterator SpriteCache::AddAsKept(std::string_view name, Source& source,
                                                       int width, int height, bool grey,
                                                       Uint32 rgb) {
  if (source.kind != Kind::Svg || !rasters.Enabled() || BudgetSpent()) return textures.end();
  const Uint64 start = SDL_GetPerformanceCounter();
  std::vector<std::uint8_t> bytes;
  // A file that cannot be read is reported by the decode that follows.
  if (!ReadSvg(File(name, source.kind), bytes).empty()) return textures.end();
  Entry entry;
  entry.identity = RasterCache::Identify(bytes);
  entry.sprite = {nullptr, width, height, false};
  TintedCopy copy{rgb, entry.sprite, frame};
  const bool loaded =
      rasters.LoadInto(*entry.identity, width, height, RasterLook{rgb, grey}, [&](bool opaque) {
        entry.sprite.opaque = opaque;
        copy.sprite = entry.sprite;
        copy.sprite.texture = NewTexture(entry.sprite, SDL_TEXTUREACCESS_STREAMING);
        RasterTarget target;
        if (copy.sprite.texture &&
            SDL_LockTexture(copy.sprite.texture, nullptr, &target.pixels, &target.pitch) != 0) {
          target.pixels = nullptr;
        }
        return target;
      });
  if (copy.sprite.texture && loaded) SDL_UnlockTexture(copy.sprite.texture);
  decodeSpent += static_cast<double>(SDL_GetPerformanceCounter() - start) /
                 static_cast<double>(SDL_GetPerformanceFrequency());
  if (!loaded) {
    if (copy.sprite.texture) SDL_DestroyTexture(copy.sprite.texture);
    return textures.end();
  }
  source.lastDecode = frame;
  entry.lastUsed = frame;
  if (rgb == Rgb(kUntinted)) {
    entry.sprite = copy.sprite;
  } else {
    entry.tints.push_back(copy);
  }
  return textures.emplace(Key{std::string(name), width, height, grey}, std::move(entry)).first;
}

// The first frame's tinted copies are kept as they were drawn.
void SpriteCache::KeepTint(const Textures::value_type& entry, const TintedCopy& copy, void* pixels,
                           int pitch) const {
  const std::optional<RasterSource>& identity = entry.second.identity;
  if (frame != 0 || !identity || !rasters.Enabled()) return;
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, copy.sprite.width, copy.sprite.height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!view) return;
  rasters.Keep(*identity, *view, RasterLook{copy.rgb, entry.first.grey});
  SDL_FreeSurface(view);
}

SDL_Surface* SpriteCache::Decode(std::string_view name, Source& source, int width, int height,
                                 bool grey, std::optional<RasterSource>* identity) {
  std::filesystem::path file = File(name, source.kind);
  std::string why;
  SDL_Surface* exact = nullptr;
  if (source.kind == Kind::Svg) {
    exact = DecodeSvg(file, width, height, why, identity);
  } else if (SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb")) {
    SDL_Surface* decoded = IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
    exact = decoded ? ToExactSize(decoded, width, height) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
  }
  if (!exact) {
    // A broken file is reported once and then drawn as nothing, like a missing one.
    if (why.empty()) why = IMG_GetError();
    log.Error("sprite " + file.string() + " could not be read: " + why);
    source.kind = Kind::Missing;
    reported.insert(std::string(name));
    return nullptr;
  }
  if (grey) ToGrey(exact);
  return exact;
}

SDL_Surface* SpriteCache::DecodeSvg(const std::filesystem::path& file, int width, int height,
                                    std::string& why, std::optional<RasterSource>* identity) {
  std::vector<std::uint8_t> bytes;
  why = ReadSvg(file, bytes);
  if (why.empty()) {
    why = SvgProblem(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
  if (!why.empty()) return nullptr;
  const RasterSource source = RasterCache::Identify(bytes);
  if (identity) *identity = source;
  if (SDL_Surface* kept = rasters.Load(source, width, height)) return kept;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* decoded = stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
  if (stream) SDL_RWclose(stream);
  SDL_Surface* exact = decoded ? ToExactSize(decoded, width, height) : nullptr;
  if (decoded) SDL_FreeSurface(decoded);
  if (exact) {
    SealOpaqueEdges(exact);
    rasters.Keep(source, *exact);
  }
  return exact;
}

// The entry's decoded pixels, decoded again when they were let go because it
// was only drawn untinted until now.
SDL_Surface* SpriteCache::Pixels(Textures::iterator entry) {
  if (!entry->second.pixels) {
    const Key& key = entry->first;
    entry->second.pixels = Decode(key.name, FindSource(key.name), key.width, key.height, key.grey);
  }
  return entry->second.pixels;
}

const SpriteTexture* SpriteCache::Untinted(Textures::iterator entry) {
  SpriteTexture& sprite = entry->second.sprite;
  if (!sprite.texture) {
    SDL_Surface* pixels = Pixels(entry);
    if (!pixels) return nullptr;
    sprite.texture = NewTexture(sprite, SDL_TEXTUREACCESS_STATIC);
    if (!sprite.texture) return nullptr;
    SDL_UpdateTexture(sprite.texture, nullptr, pixels->pixels, pixels->pitch);
  }
  return &sprite;
}

// The copy in this tint, else the copy not yet drawn this frame re-tinted (the
// latest tint is the one kept), else a new copy.
const SpriteTexture* SpriteCache::Tinted(Textures::iterator entry, Uint32 rgb) {
  std::list<TintedCopy>& tints = entry->second.tints;
  auto copy = std::find_if(tints.begin(), tints.end(),
                           [rgb](const TintedCopy& tinted) { return tinted.rgb == rgb; });
  if (copy == tints.end()) {
    SDL_Surface* pixels = Pixels(entry);
    if (!pixels) return nullptr;
    copy = std::find_if(tints.begin(), tints.end(),
                        [this](const TintedCopy& tinted) { return tinted.lastUsed < frame; });
    if (copy == tints.end()) {
      // Streaming, so that a new tint is written straight into it.
      SDL_Texture* texture = NewTexture(entry->second.sprite, SDL_TEXTUREACCESS_STREAMING);
      if (!texture) return nullptr;
      copy = tints.insert(tints.end(), TintedCopy{rgb, entry->second.sprite, frame});
      copy->sprite.texture = texture;
    }
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(copy->sprite.texture, nullptr, &target, &pitch) != 0) {
      SDL_DestroyTexture(copy->sprite.texture);
      tints.erase(copy);
      return nullptr;
    }
    MultiplyTint(pixels, FromRgb(rgb), target, pitch);
    copy->rgb = rgb;
    KeepTint(*entry, *copy, target, pitch);
    SDL_UnlockTexture(copy->sprite.texture);
  }
  copy->lastUsed = frame;
  return &copy->sprite;
}

// An opaque sprite in the output's own format, when it has one without alpha:
// a software renderer then copies it row by row without converting a pixel.
SDL_Texture* SpriteCache::NewTexture(const SpriteTexture& sprite, SDL_TextureAccess access) {
  Uint32 format = sprite.opaque ? opaqueFormat : Uint32{SDL_PIXELFORMAT_ARGB8888};
  SDL_Texture* texture = SDL_CreateTexture(renderer, format, access, sprite.width, sprite.height);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// Keeps the copies drawn in the frame that ended, or else the latest one, so
// that a sprite hidden for a moment does not have to be tinted again.
void SpriteCache::DropOldTints(Entry& entry) {
  auto latest = std::max_element(
      entry.tints.begin(), entry.tints.end(),
      [](const TintedCopy& a, const TintedCopy& b) { return a.lastUsed < b.lastUsed; });
  if (latest == entry.tints.end()) return;
  std::int64_t keepFrom = std::min(latest->lastUsed, frame - 1);
  for (auto it = entry.tints.begin(); it != entry.tints.end();) {
    if (it->lastUsed >= keepFrom) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->sprite.texture);
    it = entry.tints.erase(it);
  }
}

std::size_t SpriteCache::BytesOf(const Entry& entry) {
  std::size_t copies = entry.tints.size() + (entry.sprite.texture ? 1 : 0) + (entry.pixels ? 1 : 0);
  return copies * static_cast<std::size_t>(entry.sprite.width) *
         static_cast<std::size_t>(entry.sprite.height) * 4;
}

void SpriteCache::Forget(Textures::iterator entry) {
  Entry& forgotten = entry->second;
  if (forgotten.sprite.texture) SDL_DestroyTexture(forgotten.sprite.texture);
  if (forgotten.pixels) SDL_FreeSurface(forgotten.pixels);
  for (TintedCopy& tinted : forgotten.tints) SDL_DestroyTexture(tinted.sprite.texture);
  textures.erase(entry);
}

void SpriteCache::EndFrame() {
  ++frame;
  decodeSpent = 0.0;
  totalBytes = 0;
  std::vector<Textures::iterator> notDrawn;
  for (auto it = textures.begin(); it != textures.end(); ++it) {
    Entry& entry = it->second;
    DropOldTints(entry);
    if (entry.tints.empty() && entry.pixels) {
      SDL_FreeSurface(entry.pixels);
      entry.pixels = nullptr;
    }
    totalBytes += BytesOf(entry);
    if (entry.lastUsed < frame - 1) notDrawn.push_back(it);
  }
  std::sort(notDrawn.begin(), notDrawn.end(),
            [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : notDrawn) {
    bool stale = frame - it->second.lastUsed > kKeepFrames;
    if (!stale && totalBytes <= kTextureBudgetBytes) break;
    totalBytes -= BytesOf(it->second);
    Forget(it);
  }
}

}  // namespace platform::sdl
