// Decoded sprites kept on disk between runs, so that a start does not rasterise
// the same SVG at the same size again: the loading screen's first frame then
// reads its pixels instead of drawing them.
//
// An entry is named by the source file's content hash and length, the
// raster's size and its look (a tint multiplied in, grey), so an edited sprite
// never meets a stale entry. It holds a header (with whether every pixel is
// opaque), the pixels (ARGB8888, rows without padding) and a checksum of them;
// an entry that is short, damaged or of another size is ignored and written
// again. Entries are written to a temporary name and renamed, so a run that
// dies mid-write leaves no half entry.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

namespace platform::sdl {

struct RasterSource {
  std::uint64_t hash = 0;
  std::uint64_t bytes = 0;
};

// What was done to the rasterised pixels before they were kept: nothing, or a
// tint (red, green, blue) multiplied in, after turning them grey when grey.
struct RasterLook {
  std::uint32_t rgb = 0xffffff;
  bool grey = false;
  bool Plain() const { return rgb == 0xffffff && !grey; }
};

// Where LoadInto writes the rows: null pixels to give up.
struct RasterTarget {
  void* pixels = nullptr;
  int pitch = 0;
};

class RasterCache {
 public:
  // No folder: nothing is read or kept.
  explicit RasterCache(std::filesystem::path folder = {});

  // $XDG_CACHE_HOME/noodlecart/sprites, else ~/.cache/noodlecart/sprites;
  // empty when neither variable is set.
  static std::filesystem::path DefaultFolder();
  static RasterSource Identify(std::span<const std::uint8_t> file);

  // The kept raster of `source` at width x height, or null.
  SDL_Surface* Load(const RasterSource& source, int width, int height, RasterLook look = {}) const;
  // Reads the kept raster straight into the memory `target` hands out once it
  // knows whether the raster is opaque (a texture made to suit it, say); false
  // when there is no sound entry, and then what `target` gave holds nothing.
  bool LoadInto(const RasterSource& source, int width, int height, RasterLook look,
                const std::function<RasterTarget(bool opaque)>& target) const;
  // Keeps `pixels` (ARGB8888) as the raster of `source` at its size; a folder
  // that cannot be written is no error, only no cache.
  void Keep(const RasterSource& source, const SDL_Surface& pixels, RasterLook look = {}) const;

  bool Enabled() const { return !folder.empty(); }
  std::filesystem::path EntryFile(const RasterSource& source, int width, int height,
                                  RasterLook look = {}) const;

 private:
  std::filesystem::path folder;
};

}  // namespace platform::sdl
