#include "support/LabelMeasure.h"

#ifdef NOODLECART_HAS_WINDOW

#include <SDL_ttf.h>

#include <cmath>
#include <optional>

#include "platform/sdl/FontLookup.h"

namespace testing_support {

LabelMeasure::LabelMeasure() {
  if (TTF_Init() != 0) {
    problem = TTF_GetError();
    return;
  }
  ttfOpen = true;
  std::optional<platform::sdl::FontFiles> files = platform::sdl::FindFonts();
  if (!files) {
    problem = platform::sdl::kNoFontMessage;
    return;
  }
  fonts = std::make_unique<platform::sdl::FontCache>(*files);
}

LabelMeasure::~LabelMeasure() {
  fonts.reset();
  if (ttfOpen) TTF_Quit();
}

platform::sdl::LabelFit LabelMeasure::Fit(const std::string& text, int pixelSize, bool bold,
                                          int boxWidth, int boxHeight) {
  return platform::sdl::FitLabel(*fonts, text, pixelSize, bold, boxWidth, boxHeight);
}

std::string LabelMeasure::Misfit(const platform::Text& label, const std::string& shown,
                                 const platform::Rect& box) {
  int width = static_cast<int>(std::lround(box.width));
  int height = static_cast<int>(std::lround(box.height));
  platform::sdl::LabelFit fit =
      Fit(shown, static_cast<int>(std::lround(label.fontSize)), label.bold, width, height);
  // Nothing drawn (no font, or a text the font cannot render) is a misfit too.
  if (fit.width > 0 && fit.width <= width && fit.height <= height) return "";
  return std::to_string(fit.width) + " x " + std::to_string(fit.height) + " px at " +
         std::to_string(fit.pixelSize) + " px" + (fit.wrap ? " wrapped" : "") + " in a box " +
         std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace testing_support

#endif  // NOODLECART_HAS_WINDOW
