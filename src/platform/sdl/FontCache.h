// Open fonts by pixel size and weight; the least recently used are closed when
// many sizes are in play (a window being resized).
#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <utility>

#include "platform/sdl/FontLookup.h"

namespace platform::sdl {

class FontCache {
 public:
  explicit FontCache(FontFiles files) : files(std::move(files)) {}
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The font whose em is `pixelSize` output pixels; null when the file cannot
  // be opened.
  TTF_Font* Get(int pixelSize, bool bold);
  void EndFrame();

 private:
  struct Entry {
    TTF_Font* font = nullptr;
    std::int64_t lastUsed = 0;
  };

  FontFiles files;
  std::map<std::pair<int, bool>, Entry> fonts;
  std::int64_t frame = 0;
};

}  // namespace platform::sdl
