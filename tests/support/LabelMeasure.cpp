/*
 * Fits label texts with the window's font code and reports those that leave their boxes. The
 * constructor opens SDL_ttf, then the font cache, then the size groups built on it, so Ready must
 * be true before anything is measured. A tree is walked twice: the first walk gathers the labels
 * into their size groups, the second measures each one through Misfit and Drawn. The groups stay
 * as last gathered, so a direct call to Drawn or Misfit depends on the GatherGroups or
 * ExpectTreeFits call before it.
 */
#include "support/LabelMeasure.h"

#ifdef NOODLECART_HAS_WINDOW

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/sdl/FontLookup.h"

namespace testing_support {

void StoreWidestWords(platform::Store& store, int language, bool tutorialDone) {
  store.SetInt("Tutorial", tutorialDone ? 1 : 0);
  store.SetInt("PertamaKali", 1);
  store.SetInt("Bahasa", language);
  store.SetFloat("Rating", 5.0f);
  // Ten digits, and still below 2147483647, the largest 32-bit int.
  store.SetInt("Uang", 1999999999);
  store.SetInt("Terjual", 99999);
  store.SetInt("Meja1", 1);
  store.SetInt("LevelGerobak_", 15);
}

LabelMeasure::LabelMeasure() {
  if (TTF_Init() != 0) {
    problem = TTF_GetError();
    return;
  }
  // Set before the font search, because a failed search leaves fonts null while SDL_ttf still has
  // to be shut down.
  ttfOpen = true;
  std::optional<platform::sdl::FontFiles> files = platform::sdl::FindFonts();
  if (!files) {
    problem = platform::sdl::kNoFontMessage;
    return;
  }
  fonts = std::make_unique<platform::sdl::FontCache>(*files);
  groups = std::make_unique<platform::sdl::LabelGroups>(*fonts);
}

LabelMeasure::~LabelMeasure() {
  // Members would otherwise be destroyed after this body, and so after TTF_Quit. The groups go
  // first because they were built on the font cache.
  groups.reset();
  fonts.reset();
  if (ttfOpen) TTF_Quit();
}

platform::sdl::LabelFit LabelMeasure::Fit(const std::string& text, int pixelSize, bool bold,
                                          int boxWidth, int boxHeight) {
  return platform::sdl::FitLabel(*fonts, text, pixelSize, bold, boxWidth, boxHeight);
}

platform::sdl::LabelFit LabelMeasure::Drawn(const platform::Text& label, const std::string& shown,
                                            const platform::Rect& box) {
  return groups->Fit(label.sizeGroup, shown, static_cast<int>(std::lround(label.fontSize)),
                     label.bold, static_cast<int>(std::lround(box.width)),
                     static_cast<int>(std::lround(box.height)));
}

std::string LabelMeasure::Misfit(const platform::Text& label, const std::string& shown,
                                 const platform::Rect& box) {
  // Rounded just as in Drawn, so the verdict uses the box the text was fitted to: a width of 199.6
  // becomes 200, and a text 200 wide passes.
  int width = static_cast<int>(std::lround(box.width));
  int height = static_cast<int>(std::lround(box.height));
  platform::sdl::LabelFit fit = Drawn(label, shown, box);
  // Nothing drawn (no font, or a text the font cannot render) is a misfit too.
  if (fit.width > 0 && fit.width <= width && fit.height <= height) return "";
  return std::to_string(fit.width) + " x " + std::to_string(fit.height) + " px at " +
         std::to_string(fit.pixelSize) + " px" + (fit.wrap ? " wrapped" : "") + " in a box " +
         std::to_string(width) + " x " + std::to_string(height);
}

void LabelMeasure::GatherGroups(const platform::GameObject& root,
                                const platform::Localization& words, bool shownOnly) {
  // Cleared here and not in Gather, which calls itself for each child and would forget the labels
  // already added.
  groups->Clear();
  Gather(root, words, shownOnly);
}

void LabelMeasure::Gather(const platform::GameObject& root, const platform::Localization& words,
                          bool shownOnly) {
  // Skips the whole subtree, since nothing below an inactive object is active in the hierarchy.
  if (shownOnly && !root.ActiveInHierarchy()) return;
  if (const platform::Text* label = root.GetComponent<platform::Text>()) {
    const platform::Rect box = root.ScreenRect();
    groups->Add(label->sizeGroup, Shown(*label, words),
                static_cast<int>(std::lround(label->fontSize)), label->bold,
                static_cast<int>(std::lround(box.width)),
                static_cast<int>(std::lround(box.height)));
  }
  for (const platform::GameObject* child : root.Children()) Gather(*child, words, shownOnly);
}

std::string LabelMeasure::Shown(const platform::Text& label, const platform::Localization& words) {
  // A label's own text wins; the table is consulted only when the text is empty and an entry is
  // named.
  if (!label.text.empty() || label.Entry().empty()) return label.text;
  return words.Get("UI", label.Entry());
}

int LabelMeasure::ExpectTreeFits(const platform::GameObject& root,
                                 const platform::Localization& words, bool shownOnly) {
  // Every label has to be gathered before the first is measured, because a group's size depends on
  // its members.
  GatherGroups(root, words, shownOnly);
  return ExpectEachFits(root, words, shownOnly);
}

int LabelMeasure::ExpectEachFits(const platform::GameObject& root,
                                 const platform::Localization& words, bool shownOnly) {
  if (shownOnly && !root.ActiveInHierarchy()) return 0;
  int measured = 0;
  if (const platform::Text* label = root.GetComponent<platform::Text>()) {
    std::string shown = Shown(*label, words);
    // Empty labels are neither checked nor counted, so a result of 0 means that no text was
    // judged.
    if (!shown.empty()) {
      ++measured;
      EXPECT_EQ(Misfit(*label, shown, root.ScreenRect()), "")
          << root.Path() << ": \"" << shown << "\"";
    }
  }
  for (const platform::GameObject* child : root.Children()) {
    measured += ExpectEachFits(*child, words, shownOnly);
  }
  return measured;
}

}  // namespace testing_support

#endif  // NOODLECART_HAS_WINDOW
