// How a UI element follows a screen of another shape than the 1920 x 1080
// layout it was built for: it keeps to the left or right edge, stays centred,
// or stretches with the screen. Only the children of an element that stretches
// (the canvas, a full-screen layer) are anchored; the rest keep their place in
// their parent, so a panel moves whole. Rows follow the same rule from the
// element's place: the top, middle or bottom third, or the whole height.
#pragma once

namespace platform {

enum class UiAnchor {
  // Stretch when as wide as the parent; else the parent's `childAnchor` if it
  // names one; else the edge or centre of the third its centre lies in.
  Auto,
  Left,
  Centre,
  Right,
  Stretch,
  // At its place from the parent's top-left corner on both axes: for an
  // element a component places in screen pixels.
  Pinned,
};

}  // namespace platform
