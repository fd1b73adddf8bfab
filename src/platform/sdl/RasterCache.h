// Decoded sprites kept on disk between runs, so that a start does not rasterise
// the same SVG at the same size again: the loading screen's first frame then
// reads its pixels instead of drawing them.
//
// An entry is named by the source file's content hash and length and the
// raster's size, so an edited sprite never meets a stale entry. It holds a
// header, the pixels (ARGB8888, rows without padding) and a checksum of them;
// an entry that is short, damaged or of another size is ignored and written
// again. Entries are written to a temporary name and renamed, so a run that
// dies mid-write leaves no half entry.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform::sdl {

struct RasterSource {
  std::uint64_t hash = 0;
  std::uint64_t bytes = 0;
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
  SDL_Surface* Load(const RasterSource& source, int width, int height) const;
  // Keeps `pixels` (ARGB8888) as the raster of `source` at its size; a folder
  // that cannot be written is no error, only no cache.
  void Keep(const RasterSource& source, const SDL_Surface& pixels) const;

  bool Enabled() const { return !folder.empty(); }
  std::filesystem::path EntryFile(const RasterSource& source, int width, int height) const;

 private:
  std::filesystem::path folder;
};

}  // namespace platform::sdl
