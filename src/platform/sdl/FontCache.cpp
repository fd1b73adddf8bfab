/*
 * Opens fonts on demand by clamped size and weight, and at the end of a frame closes the longest
 * unused while more than kMaxOpenFonts entries remain.
 */
#include "platform/sdl/FontCache.h"

#include <algorithm>

namespace platform::sdl {

namespace {

constexpr std::size_t kMaxOpenFonts = 24;
constexpr int kLargestPixelSize = 512;

}  // namespace

FontCache::~FontCache() {
  for (auto& [key, entry] : fonts) {
    if (entry.font) TTF_CloseFont(entry.font);
  }
}

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, kLargestPixelSize);
  auto [it, added] = fonts.try_emplace({pixelSize, bold});
  if (added) {
    // SDL_ttf sizes are points at 72 dots per inch: one point is one pixel.
    it->second.font = TTF_OpenFont((bold ? files.bold : files.regular).c_str(), pixelSize);
  }
  it->second.lastUsed = frame;
  return it->second.font;
}

void FontCache::EndFrame() {
  ++frame;
  while (fonts.size() > kMaxOpenFonts) {
    auto oldest = std::min_element(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
      return a.second.lastUsed < b.second.lastUsed;
    });
    // The counter has already moved on, so frame - 1 is the frame just ended. If even the oldest
    // entry was used in it, the cache stays over its limit.
    if (oldest->second.lastUsed >= frame - 1) return;
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    fonts.erase(oldest);
  }
}

}  // namespace platform::sdl
