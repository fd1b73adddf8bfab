// Size groups of labels (Text::sizeGroup): every shown member of a group is
// drawn at the smallest of the sizes its members fit at alone, which is the
// largest size at which all of them fit. The groups are gathered anew from the
// labels shown in each frame, in whatever language they show.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/FontCache.h"
#include "platform/sdl/LabelFit.h"

namespace platform::sdl {

class LabelGroups {
 public:
  explicit LabelGroups(FontCache& fonts) : fonts(fonts) {}

  // Forgets the groups gathered so far.
  void Clear() { sizes.clear(); }
  // A shown member of `group`: `text` at its own `pixelSize` in a box (a side
  // of 0 or less does not limit). An empty text does not count.
  void Add(const std::string& group, const std::string& text, int pixelSize, bool bold,
           int boxWidth, int boxHeight);
  // The size `group`'s members are drawn at; 0 for a group with no member.
  int Size(const std::string& group) const;
  // How a label is drawn: at its group's size, or fitted alone (FitLabel)
  // when it has no group or its group no member.
  LabelFit Fit(const std::string& group, const std::string& text, int pixelSize, bool bold,
               int boxWidth, int boxHeight);

 private:
  using Key = std::tuple<std::string, int, bool, int, int>;

  // FitLabel's size, kept: the same labels are gathered every frame.
  int AloneSize(const std::string& text, int pixelSize, bool bold, int boxWidth, int boxHeight);

  FontCache& fonts;
  std::map<std::string, int> sizes;
  std::map<Key, int> alone;
};

}  // namespace platform::sdl
