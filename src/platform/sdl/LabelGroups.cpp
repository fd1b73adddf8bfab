/*
 * Finds the size shared by each group of labels and fits single labels to it. All members must be
 * added before Fit is asked, since a later one can still lower the size. The sizes of labels alone
 * survive Clear, so an unchanged label is not measured again.
 */
#include "platform/sdl/LabelGroups.h"

#include <algorithm>

namespace platform::sdl {

namespace {

// More than the labels of any screen; past it the kept sizes start afresh.
constexpr std::size_t kMaxKept = 512;

}  // namespace

void LabelGroups::Add(const std::string& group, const std::string& text, int pixelSize, bool bold,
                      int boxWidth, int boxHeight) {
  if (group.empty() || text.empty() || pixelSize <= 0) return;
  int size = AloneSize(text, pixelSize, bold, boxWidth, boxHeight);
  auto [found, added] = sizes.emplace(group, size);
  if (!added) found->second = std::min(found->second, size);
}

int LabelGroups::Size(const std::string& group) const {
  auto found = sizes.find(group);
  return found == sizes.end() ? 0 : found->second;
}

LabelFit LabelGroups::Fit(const std::string& group, const std::string& text, int pixelSize,
                          bool bold, int boxWidth, int boxHeight) {
  int size = group.empty() ? 0 : Size(group);
  if (size <= 0) return FitLabel(fonts, text, pixelSize, bold, boxWidth, boxHeight);
  // Only the width matters here; the box's height already counted when the members were added.
  return FitLabelAtSize(fonts, text, size, bold, boxWidth);
}

int LabelGroups::AloneSize(const std::string& text, int pixelSize, bool bold, int boxWidth,
                           int boxHeight) {
  Key key{text, pixelSize, bold, boxWidth, boxHeight};
  if (auto found = alone.find(key); found != alone.end()) return found->second;
  // Emptying the whole map loses nothing but time: dropped labels are measured again when next
  // added.
  if (alone.size() >= kMaxKept) alone.clear();
  int size = FitLabel(fonts, text, pixelSize, bold, boxWidth, boxHeight).pixelSize;
  alone.emplace(std::move(key), size);
  return size;
}

}  // namespace platform::sdl
