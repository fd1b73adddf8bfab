// Measures a label as the window draws it (platform::sdl::FitLabel: at its
// size, else shrunk, else wrapped; a member of a size group at its group's
// size, platform::sdl::LabelGroups) with the window's own fonts, so the
// label-fit tests judge exactly what a player sees.
#pragma once

#ifdef NOODLECART_HAS_WINDOW

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/data/Localization.h"
#include "platform/save/Store.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/LabelFit.h"
#include "platform/sdl/LabelGroups.h"
#include "platform/ui/Text.h"

namespace testing_support {

// A save whose labels are the widest the game shows, in `language`: a rich
// player with many sales, a bought table, a card at its highest level.
void StoreWidestWords(platform::Store& store, int language, bool tutorialDone);

class LabelMeasure {
 public:
  // Opens SDL_ttf and the fonts; Ready() is false (and Problem() says why)
  // when there are none.
  LabelMeasure();
  ~LabelMeasure();
  LabelMeasure(const LabelMeasure&) = delete;
  LabelMeasure& operator=(const LabelMeasure&) = delete;

  bool Ready() const { return fonts != nullptr; }
  const std::string& Problem() const { return problem; }

  // How the window fits `text` at `pixelSize` into a box (0: no limit).
  platform::sdl::LabelFit Fit(const std::string& text, int pixelSize, bool bold, int boxWidth,
                              int boxHeight);
  // "" when `shown`, drawn as `label` is (with the size groups last
  // gathered), stays inside `box` (reference pixels); else what it takes
  // against what it has.
  std::string Misfit(const platform::Text& label, const std::string& shown,
                     const platform::Rect& box);
  // How `shown` is drawn as `label` in `box`, with the size groups last gathered.
  platform::sdl::LabelFit Drawn(const platform::Text& label, const std::string& shown,
                                const platform::Rect& box);
  // Gathers the size groups of the labels under `root` as the window does for
  // what it shows (hidden ones too unless `shownOnly`), after forgetting the last.
  void GatherGroups(const platform::GameObject& root, const platform::Localization& words,
                    bool shownOnly);

  // What a label shows: its text, or for a fixed word its entry of "UI".
  static std::string Shown(const platform::Text& label, const platform::Localization& words);
  // Expects every label under `root` that shows a text to fit its box, hidden
  // ones too unless `shownOnly`, each group at its one size; returns how many
  // were measured.
  int ExpectTreeFits(const platform::GameObject& root, const platform::Localization& words,
                     bool shownOnly = false);

 private:
  void Gather(const platform::GameObject& root, const platform::Localization& words,
              bool shownOnly);
  int ExpectEachFits(const platform::GameObject& root, const platform::Localization& words,
                     bool shownOnly);

  std::unique_ptr<platform::sdl::FontCache> fonts;
  std::unique_ptr<platform::sdl::LabelGroups> groups;
  std::string problem;
  bool ttfOpen = false;
};

}  // namespace testing_support

#endif  // NOODLECART_HAS_WINDOW
