// Sprite textures, decoded from assets/sprites/<name>.svg at the pixel size
// they are drawn (or from <name>.png as it is), read through SDL's file
// abstraction so a phone build reads them from its package.
//
// A texture of exactly the drawn size is copied without scaling, which is what
// makes the software renderer fast and keeps edges sharp everywhere. A sprite
// whose size keeps changing (a pop-up that grows) is not decoded every frame:
// meanwhile its nearest decoded size stands in, stretched.
//
// A tinted sprite is a copy with the tint multiplied in, made from the kept
// decoded pixels: a software renderer copies it several times faster than it
// modulates the plain one. A tint that keeps changing (the street at dusk)
// re-tints the copy in place, so it costs no new texture and no new decode.
//
// With a raster cache, an SVG decoded once at a size is read back from disk
// on later runs at that size. The tinted sprites of the first frame are kept
// tinted as well, and a start's first frame reads its sprites, tinted or
// not, straight into their textures: it neither decodes nor tints; later frames' tints (the street
// at dusk) change too often to be worth keeping. With a decode budget, a frame that has spent it
// decodes nothing more: a sprite not yet decoded is drawn from another size of
// it, or not at all, until a later frame decodes it, so a scene full of new
// sprites is decoded over several frames instead of blocking in one.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/sdl/RasterCache.h"

namespace platform {
class Log;
}

namespace platform::sdl {

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  bool opaque = false;  // every pixel fully opaque: may be copied without blending
};

class SpriteCache {
 public:
  // Frames a sprite waits after one decode before another size of it is decoded.
  static constexpr int kSettleFrames = 10;
  // Frames a texture is kept after it was last drawn.
  static constexpr int kKeepFrames = 600;

  SpriteCache(SDL_Renderer* renderer, std::filesystem::path spritesDir, Log& log,
              RasterCache rasters = RasterCache());
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  static constexpr SDL_Color kUntinted{255, 255, 255, 255};

  // The sprite for drawing width x height output pixels, in the greyed look's pale grey when
  // `grey`, with `tint`'s red, green and blue multiplied in (its alpha is ignored); null for a
  // sprite that does not exist or cannot be read (logged once). Valid until EndFrame.
  const SpriteTexture* Get(std::string_view name, int width, int height, bool grey = false,
                           SDL_Color tint = kUntinted);
  // Seconds of decoding a frame may spend before further decodes wait for the
  // next frame; 0 (the default) for no limit.
  void LimitDecodesPerFrame(double seconds) { decodeBudget = seconds; }
  // Whether the sprite exists; never logs.
  bool Has(std::string_view name);
  // Frees textures not drawn lately, and the oldest while over budget.
  void EndFrame();

  // Sprite sizes held; the tinted copies of one count with it.
  std::size_t TextureCount() const { return textures.size(); }
  // What the textures and kept pixels took at the last EndFrame.
  std::size_t Bytes() const { return totalBytes; }

 private:
  enum class Kind { Svg, Png, Missing };
  struct Source {
    Kind kind = Kind::Missing;
    std::int64_t lastDecode = -kSettleFrames;
  };
  struct Key {
    std::string name;
    int width;
    int height;
    bool grey;
  };
  struct KeyView {
    std::string_view name;
    int width;
    int height;
    bool grey;
  };
  struct KeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tie(a.name, a.width, a.height, a.grey) <
             std::tie(b.name, b.width, b.height, b.grey);
    }
  };
  struct TintedCopy {
    Uint32 rgb = 0;
    SpriteTexture sprite;
    std::int64_t lastUsed = 0;
  };
  struct Entry {
    SpriteTexture sprite;  // untinted; its texture is made when first drawn untinted
    // The decoded pixels (already grey when grey), kept while tinted copies
    // are drawn: a new tint is multiplied into them instead of decoding again.
    SDL_Surface* pixels = nullptr;
    std::list<TintedCopy> tints;  // a list: the copies handed out stay put
    std::int64_t lastUsed = 0;
    std::optional<RasterSource> identity;  // an SVG's, for keeping its first tinted copy
  };
  using Textures = std::map<Key, Entry, KeyOrder>;

  Source& FindSource(std::string_view name);
  Textures::iterator Nearest(std::string_view name, int width, int height, bool grey);
  Textures::iterator Add(std::string_view name, Source& source, int width, int height, bool grey);
  bool BudgetSpent() const { return decodeBudget > 0.0 && decodeSpent >= decodeBudget; }
  SDL_Surface* Decode(std::string_view name, Source& source, int width, int height, bool grey,
                      std::optional<RasterSource>* identity = nullptr);
  // The SVG at exactly width x height, from the raster cache or rasterised;
  // null with `why` set when the file cannot be read as one.
  SDL_Surface* DecodeSvg(const std::filesystem::path& file, int width, int height, std::string& why,
                         std::optional<RasterSource>* identity);
  // The entry of a sprite, or of its tinted copy, read from the raster cache
  // straight into its texture, or end.
  Textures::iterator AddAsKept(std::string_view name, Source& source, int width, int height,
                               bool grey, Uint32 rgb);
  void KeepTint(const Textures::value_type& entry, const TintedCopy& copy, void* pixels,
                int pitch) const;
  SDL_Surface* Pixels(Textures::iterator entry);
  const SpriteTexture* Untinted(Textures::iterator entry);
  const SpriteTexture* Tinted(Textures::iterator entry, Uint32 rgb);
  SDL_Texture* NewTexture(const SpriteTexture& sprite, SDL_TextureAccess access);
  void DropOldTints(Entry& entry);
  static std::size_t BytesOf(const Entry& entry);
  void Forget(Textures::iterator entry);
  std::filesystem::path File(std::string_view name, Kind kind) const;

  SDL_Renderer* renderer;
  std::filesystem::path spritesDir;
  Log& log;
  RasterCache rasters;
  Textures textures;
  std::map<std::string, Source, std::less<>> sources;
  std::set<std::string, std::less<>> reported;  // missing sprites already logged
  std::size_t totalBytes = 0;
  std::int64_t frame = 0;
  int maxTextureSize = 4096;
  double decodeBudget = 0.0;
  double decodeSpent = 0.0;  // this frame's
  Uint32 opaqueFormat = SDL_PIXELFORMAT_ARGB8888;
};

}  // namespace platform::sdl
