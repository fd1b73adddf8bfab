// How a label fills its box: at its own size when it fits on one line, else
// shrunk on one line towards a minimum size, and only then wrapped, at the
// largest size whose lines fit the box (down to kShrinkFloor), so a label never
// runs past its box. A sentence (kParagraphWords words or more) in a box
// kParagraphLines lines high or more is a paragraph: it wraps at the largest
// size whose lines fit, before any shrinking on one line.
#pragma once

#include <string>

#include "platform/sdl/FontCache.h"

namespace platform::sdl {

struct LabelFit {
  int pixelSize = 0;
  bool wrap = false;
  int width = 0;  // output pixels, as drawn
  int height = 0;
};

// How many lines high (at the label's own size) a box must be to hold a
// paragraph rather than a caption: a caption's box is usually about two.
inline constexpr float kParagraphLines = 2.5f;
// A caption (a name, a button's words) has fewer words than a sentence.
inline constexpr int kParagraphWords = 4;
// The smallest share of its own size a label shrinks to before it wraps.
inline constexpr float kShrinkBeforeWrap = 0.7f;
// The smallest share it shrinks to when wrapped, so that its lines fit.
inline constexpr float kShrinkFloor = 0.45f;

// A box side of 0 or less does not limit that direction.
LabelFit FitLabel(FontCache& fonts, const std::string& text, int pixelSize, bool bold, int boxWidth,
                  int boxHeight);

// A member of a size group: at exactly `pixelSize`, on one line when it fits
// the box's width, else wrapped to it.
LabelFit FitLabelAtSize(FontCache& fonts, const std::string& text, int pixelSize, bool bold,
                        int boxWidth);

}  // namespace platform::sdl
