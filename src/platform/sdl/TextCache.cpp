/*
 * Keeps finished label textures in a map whose key covers every input that shapes the picture, so
 * a label drawn again unchanged costs a lookup. Get looks up first, calls Render on a miss and
 * stamps the entry with the current frame; EndFrame advances that frame count and evicts by the
 * stamps. Pointers from Get lead into map nodes, so adding labels doesn't move them, but EndFrame
 * may erase them. The cache must be destroyed before its renderer, because SDL frees a renderer's
 * textures with it.
 */
#include "platform/sdl/TextCache.h"

#include "platform/sdl/LabelFit.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace platform::sdl {

namespace {

constexpr std::size_t kMaxLabels = 512;
constexpr std::size_t kLabelBudgetBytes = 32u * 1024u * 1024u;

int WrappedAlign(Text::Align align) {
  switch (align) {
    case Text::Align::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case Text::Align::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case Text::Align::Centre:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::~TextCache() {
  for (auto& [key, entry] : labels) {
    if (entry.label.texture) SDL_DestroyTexture(entry.label.texture);
  }
}

const TextTexture* TextCache::Get(std::string_view text, int pixelSize, bool bold, SDL_Color colour,
                                  int boxWidth, int boxHeight, Text::Align align, bool exactSize) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // Alpha is forced opaque and left out of the key, so every opacity of a label shares one entry.
  colour.a = 255;
  Uint32 rgb = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
  auto found =
      labels.find(KeyView{text, pixelSize, bold, rgb, boxWidth, boxHeight, align, exactSize});
  if (found == labels.end()) {
    std::string owned(text);
    TextTexture label =
        Render(owned, pixelSize, bold, colour, boxWidth, boxHeight, align, exactSize);
    std::size_t bytes = static_cast<std::size_t>(label.width) * label.height * 4;
    totalBytes += bytes;
    Key key{std::move(owned), pixelSize, bold, rgb, boxWidth, boxHeight, align, exactSize};
    // A failed render is stored too, with a null texture, so it isn't tried again while its entry
    // lasts.
    found = labels.emplace(std::move(key), Entry{label, bytes, 0}).first;
  }
  found->second.lastUsed = frame;
  return found->second.label.texture ? &found->second.label : nullptr;
}

TextTexture TextCache::Render(const std::string& text, int pixelSize, bool bold, SDL_Color colour,
                              int boxWidth, int boxHeight, Text::Align align, bool exactSize) {
  LabelFit fit = exactSize ? FitLabelAtSize(fonts, text, pixelSize, bold, boxWidth)
                           : FitLabel(fonts, text, pixelSize, bold, boxWidth, boxHeight);
  TTF_Font* font = fonts.Get(fit.pixelSize, bold);
  if (!font) return {};
  SDL_Surface* surface = nullptr;
  if (fit.wrap) {
    // The alignment is state of the font itself, which other labels may share, so it is set before
    // each wrapped render.
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour,
                                             static_cast<Uint32>(std::max(boxWidth, 0)));
  } else {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
  }
  if (!surface) return {};
  TextTexture label{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (label.texture) SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
  return label;
}

void TextCache::EndFrame() {
  ++frame;
  if (labels.size() <= kMaxLabels && totalBytes <= kLabelBudgetBytes) return;
  std::vector<decltype(labels)::iterator> byAge;
  for (auto it = labels.begin(); it != labels.end(); ++it) byAge.push_back(it);
  std::sort(byAge.begin(), byAge.end(),
            [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : byAge) {
    bool over = labels.size() > kMaxLabels || totalBytes > kLabelBudgetBytes;
    // Labels drawn in the frame just ended carry frame - 1 and stay even over budget: after frame
    // 7 the counter is 8, and a stamp of 7 stops the loop. The rest are older, as the list is
    // sorted.
    if (!over || it->second.lastUsed >= frame - 1) break;
    totalBytes -= it->second.bytes;
    if (it->second.label.texture) SDL_DestroyTexture(it->second.label.texture);
    labels.erase(it);
  }
}

}  // namespace platform::sdl
