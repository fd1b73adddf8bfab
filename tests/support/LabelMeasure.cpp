/*
 * Opens SDL_ttf and the window's fonts, fits labels with them, and walks an object tree to report
 * those that overflow their boxes. The constructor may leave the fonts unset, so Ready() has to be
 * checked before anything is measured.
 */
#include "support/LabelMeasure.h"

#ifdef NOODLECART_HAS_WINDOW

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/sdl/FontLookup.h"

namespace testing_support {

LabelMeasure::LabelMeasure() {
  if (TTF_Init() != 0) {
    problem = TTF_GetError();
    return;
  }
  // Noted apart from the fonts, so that SDL_ttf is shut down even when no font was found.
  ttfOpen = true;
  std::optional<platform::sdl::FontFiles> files = platform::sdl::FindFonts();
  if (!files) {
    problem = platform::sdl::kNoFontMessage;
    return;
  }
  fonts = std::make_unique<platform::sdl::FontCache>(*files);
}

LabelMeasure::~LabelMeasure() {
  // The fonts must be closed while SDL_ttf is still running; left to the member's own destructor,
  // they would go after TTF_Quit.
  fonts.reset();
  if (ttfOpen) TTF_Quit();
}

platform::sdl::LabelFit LabelMeasure::Fit(const std::string& text, int pixelSize, bool bold,
                                          int boxWidth, int boxHeight) {
  // Dereferences `fonts` unchecked, so it needs Ready() to be true.
  return platform::sdl::FitLabel(*fonts, text, pixelSize, bold, boxWidth, boxHeight);
}

std::string LabelMeasure::Misfit(const platform::Text& label, const std::string& shown,
                                 const platform::Rect& box) {
  // Rounded to whole pixels like the measured size: a box 99.6 wide counts as 100, and a text
  // exactly 100 wide still fits.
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

std::string LabelMeasure::Shown(const platform::Text& label, const platform::Localization& words) {
  // The label's own text wins over its entry; with neither, the result is empty and ExpectTreeFits
  // skips the label.
  if (!label.text.empty() || label.entry.empty()) return label.text;
  return words.Get("UI", label.entry);
}

int LabelMeasure::ExpectTreeFits(const platform::GameObject& root,
                                 const platform::Localization& words, bool shownOnly) {
  // A hidden object ends the walk for its whole subtree.
  if (shownOnly && !root.ActiveInHierarchy()) return 0;
  int measured = 0;
  if (const platform::Text* label = root.GetComponent<platform::Text>()) {
    std::string shown = Shown(*label, words);
    if (!shown.empty()) {
      ++measured;
      // EXPECT lets the walk go on after a misfit, so one run names them all. The returned count
      // lets a caller notice that nothing was measured.
      EXPECT_EQ(Misfit(*label, shown, root.ScreenRect()), "")
          << root.Path() << ": \"" << shown << "\"";
    }
  }
  for (const platform::GameObject* child : root.Children()) {
    measured += ExpectTreeFits(*child, words, shownOnly);
  }
  return measured;
}

}  // namespace testing_support

#endif  // NOODLECART_HAS_WINDOW
