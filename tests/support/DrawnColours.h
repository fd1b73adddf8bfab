// Colours read back from a screenshot: the face behind a label and the colour
// of its words, for the contrast checks of what a player sees.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "colour/ColourVision.h"

namespace testsupport {

using colourvision::Rgb8;

// A rectangle of output pixels.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class Screenshot {
 public:
  // Read with SDL2_image; empty when the file cannot be read.
  explicit Screenshot(const std::filesystem::path& png);
  Screenshot(int width, int height, std::vector<Rgb8> pixels);

  bool Loaded() const { return !pixels.empty(); }
  int Width() const { return width; }
  int Height() const { return height; }
  Rgb8 At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  // Every pixel as a viewer with deuteranopia sees it.
  Screenshot SeenWithDeuteranopia() const;

 private:
  int width = 0;
  int height = 0;
  std::vector<Rgb8> pixels;
};

struct LabelColours {
  Rgb8 face;
  Rgb8 text;
  int facePixels = 0;
  int glyphPixels = 0;
};

// The words drawn in `box`: its pixels are split in two by lightness where the
// groups part best (Otsu's threshold), and the smaller group is the glyphs.
// Within the glyphs' bounds and a small margin, the face is the median of the
// other pixels and the text the median of the glyphs, channel by channel.
// Nothing when the box (clipped to the picture) shows no words.
std::optional<LabelColours> MeasureLabel(const Screenshot& picture, PixelBox box);

}  // namespace testsupport
