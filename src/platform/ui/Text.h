// A UI text label. A label that shows a fixed word names its `UI` table entry
// (SetEntry); it fills `text` in the selected language.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/UiElement.h"

namespace platform {

class Text : public UiElement {
 public:
  enum class Align { Left, Centre, Right };

  std::string text;
  float fontSize = 36.0f;  // reference pixels
  Color color{0.15f, 0.12f, 0.1f, 1.0f};
  Align align = Align::Centre;
  bool bold = false;
  // Labels that share a size group (the titles of one row of cards) are drawn
  // at one size, the largest at which every shown member fits its box, so a
  // row does not mix sizes. Empty: the label is fitted alone.
  std::string sizeGroup;

  // The fixed word, "" for none: a shown label shows a new one at once, and
  // follows the selected language from the next frame on.
  const std::string& Entry() const { return entry; }
  void SetEntry(std::string value);

  void OnShow() override { ShowEntry(); }
  void OnLocaleChanged() override { ShowEntry(); }

 private:
  void ShowEntry();

  std::string entry;

  // What the label shows now, so a word shown already is not looked up again.
  std::string shownEntry;
  int shownLocale = -1;
};

}  // namespace platform
