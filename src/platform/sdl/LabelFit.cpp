#include "platform/sdl/LabelFit.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform::sdl {

namespace {

bool Within(int size, int box) {
  return box <= 0 || size <= box;
}

// One line at `pixelSize`, or nothing when it needs wrapping (too wide, or a line break).
bool MeasureLine(FontCache& fonts, const std::string& text, int pixelSize, bool bold,
                 LabelFit& fit) {
  TTF_Font* font = fonts.Get(pixelSize, bold);
  if (!font || text.find('\n') != std::string::npos) return false;
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  fit = {pixelSize, false, width, TTF_FontHeight(font)};
  return true;
}

LabelFit MeasureWrapped(FontCache& fonts, const std::string& text, int pixelSize, bool bold,
                        int boxWidth) {
  LabelFit fit{pixelSize, true, 0, 0};
  TTF_Font* font = fonts.Get(pixelSize, bold);
  if (!font) return fit;
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {0, 0, 0, 255},
                                                        static_cast<Uint32>(std::max(boxWidth, 0)));
  if (!surface) return fit;
  fit.width = surface->w;
  fit.height = surface->h;
  SDL_FreeSurface(surface);
  return fit;
}

// Words held together by a no-break space (U+00A0) still count as words: they
// keep to one line, yet belong to the sentence.
int Words(const std::string& text) {
  int words = 0;
  bool inWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool noBreak = c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0';
    const bool space = c == ' ' || c == '\n' || c == '\t' || noBreak;
    if (noBreak) ++i;
    if (!space && !inWord) ++words;
    inWord = !space;
  }
  return words;
}

int Share(int pixelSize, float share) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * share)));
}

}  // namespace

LabelFit FitLabel(FontCache& fonts, const std::string& text, int pixelSize, bool bold, int boxWidth,
                  int boxHeight) {
  LabelFit fit{pixelSize, false, 0, 0};
  if (text.empty() || pixelSize <= 0) return fit;
  int floor = Share(pixelSize, kShrinkFloor);
  // A sentence in a box of several lines wraps at the largest size whose lines
  // fit, as a paragraph should; a caption keeps its one line as long as it can.
  TTF_Font* own = fonts.Get(pixelSize, bold);
  if (own && Words(text) >= kParagraphWords &&
      static_cast<float>(boxHeight) >=
          kParagraphLines * static_cast<float>(TTF_FontLineSkip(own))) {
    for (int size = pixelSize; size >= floor; --size) {
      if (MeasureLine(fonts, text, size, bold, fit) && Within(fit.width, boxWidth) &&
          Within(fit.height, boxHeight)) {
        return fit;
      }
      fit = MeasureWrapped(fonts, text, size, bold, boxWidth);
      if (Within(fit.width, boxWidth) && Within(fit.height, boxHeight)) return fit;
    }
    return fit;
  }
  int smallest = Share(pixelSize, kShrinkBeforeWrap);
  for (int size = pixelSize; size >= smallest;) {
    if (!MeasureLine(fonts, text, size, bold, fit)) break;
    if (Within(fit.width, boxWidth) && Within(fit.height, boxHeight)) return fit;
    // Glyphs grow about in step with the size, so the next try starts near the fit.
    int guess = size - 1;
    if (!Within(fit.width, boxWidth)) guess = std::min(guess, size * boxWidth / fit.width);
    if (!Within(fit.height, boxHeight)) guess = std::min(guess, size * boxHeight / fit.height);
    size = std::max(guess, size == smallest ? smallest - 1 : smallest);
  }
  // Not one line even at the smallest size: it wraps, at the largest size
  // whose lines fit (often larger than that smallest one-line size).
  for (int size = pixelSize; size >= floor; --size) {
    fit = MeasureWrapped(fonts, text, size, bold, boxWidth);
    if (Within(fit.width, boxWidth) && Within(fit.height, boxHeight)) return fit;
  }
  return fit;
}

LabelFit FitLabelAtSize(FontCache& fonts, const std::string& text, int pixelSize, bool bold,
                        int boxWidth) {
  LabelFit fit{pixelSize, false, 0, 0};
  if (text.empty() || pixelSize <= 0) return fit;
  if (MeasureLine(fonts, text, pixelSize, bold, fit) && Within(fit.width, boxWidth)) return fit;
  return MeasureWrapped(fonts, text, pixelSize, bold, boxWidth);
}

}  // namespace platform::sdl
