// Labels rendered by SDL2_ttf, kept as textures while they are drawn. A label
// is rendered in its colour (a tinted copy costs a software renderer far more
// than a plain one); its opacity is applied when drawn, so a label that fades
// is not rendered again.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/FontCache.h"
#include "platform/ui/Text.h"

namespace platform::sdl {

struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;  // output pixels
  int height = 0;
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontCache& fonts) : renderer(renderer), fonts(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The label in `colour` (its alpha is ignored) fitted to a box of `boxWidth`
  // x `boxHeight` output pixels as FitLabel says: at `pixelSize` or shrunk, on
  // one line or wrapped with its lines aligned by `align`; with `exactSize`
  // (a member of a size group) at `pixelSize` itself, as FitLabelAtSize says.
  // Null for an empty label or one that cannot be rendered.
  const TextTexture* Get(std::string_view text, int pixelSize, bool bold, SDL_Color colour,
                         int boxWidth, int boxHeight, Text::Align align, bool exactSize = false);
  // Frees the least recently drawn labels while over budget.
  void EndFrame();

  std::size_t TextureCount() const { return labels.size(); }

 private:
  struct Key {
    std::string text;
    int pixelSize;
    bool bold;
    Uint32 rgb;
    int boxWidth;
    int boxHeight;
    Text::Align align;
    bool exactSize;
  };
  struct KeyView {
    std::string_view text;
    int pixelSize;
    bool bold;
    Uint32 rgb;
    int boxWidth;
    int boxHeight;
    Text::Align align;
    bool exactSize;
  };
  struct KeyOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tie(a.text, a.pixelSize, a.bold, a.rgb, a.boxWidth, a.boxHeight, a.align,
                      a.exactSize) < std::tie(b.text, b.pixelSize, b.bold, b.rgb, b.boxWidth,
                                              b.boxHeight, b.align, b.exactSize);
    }
  };
  struct Entry {
    TextTexture label;
    std::size_t bytes = 0;
    std::int64_t lastUsed = 0;
  };

  TextTexture Render(const std::string& text, int pixelSize, bool bold, SDL_Color colour,
                     int boxWidth, int boxHeight, Text::Align align, bool exactSize);

  SDL_Renderer* renderer;
  FontCache& fonts;
  std::map<Key, Entry, KeyOrder> labels;
  std::size_t totalBytes = 0;
  std::int64_t frame = 0;
};

}  // namespace platform::sdl
