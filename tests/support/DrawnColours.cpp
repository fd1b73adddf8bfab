/*
 * Reads a PNG into rows of RGB pixels and finds the two colours that a label in it is made of.
 * MeasureLabel clips the box to the picture, builds a lightness histogram, lets OtsuThreshold
 * split it in two and takes the smaller group as glyphs. It then collects pixels again around the
 * glyphs' bounds and reduces each group to a median colour. A picture that failed to load has zero
 * size, so clipping leaves an empty box and the measurement ends with nothing.
 */
#include "support/DrawnColours.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <utility>

namespace testsupport {

namespace {

// Pixels beyond the glyphs' bounds still counted as face: enough to hold the
// face around the first and last letters, too few to reach a button's rim.
constexpr int kFaceMargin = 3;
// Fewer glyph pixels than this are noise (a rim, an icon's corner), not words.
constexpr int kFewestGlyphPixels = 12;

// The weights add up to 1000, so the result stays within 0 to 255 and can index the 256 histogram
// bins directly. For example, (200, 30, 30) gives 80830 / 1000 = 80.
int Lightness(Rgb8 colour) {
  return (299 * colour.r + 587 * colour.g + 114 * colour.b) / 1000;
}

// Cuts off what lies outside the picture: x -3 with width 10 becomes x 0 with width 7. A box
// wholly outside gets size 0, never a negative one.
PixelBox Clipped(PixelBox box, const Screenshot& picture) {
  int left = std::max(box.x, 0);
  int top = std::max(box.y, 0);
  int right = std::min(box.x + box.width, picture.Width());
  int bottom = std::min(box.y + box.height, picture.Height());
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// The threshold that best separates the pixels into a darker group (at or
// below it) and a lighter one: the largest variance between the two groups.
int OtsuThreshold(const std::array<int, 256>& histogram) {
  double total = 0.0;
  double sum = 0.0;
  for (int i = 0; i < 256; ++i) {
    total += histogram[i];
    sum += static_cast<double>(i) * histogram[i];
  }
  double darkCount = 0.0;
  double darkSum = 0.0;
  double best = -1.0;
  int threshold = 0;
  // Stops at 254 because a threshold of 255 would leave no lighter group.
  for (int i = 0; i < 255; ++i) {
    darkCount += histogram[i];
    darkSum += static_cast<double>(i) * histogram[i];
    double lightCount = total - darkCount;
    // Skips splits with an empty group, which would divide by zero below. If all pixels share one
    // lightness, every split is skipped and the threshold stays 0.
    if (darkCount == 0.0 || lightCount == 0.0) continue;
    double difference = darkSum / darkCount - (sum - darkSum) / lightCount;
    double between = darkCount * lightCount * difference * difference;
    // The strict comparison keeps the lowest of equal thresholds: with 90 pixels at 200 and 10 at
    // 40, all of 40 to 199 tie and 40 wins.
    if (between > best) {
      best = between;
      threshold = i;
    }
  }
  return threshold;
}

// Each channel is sorted out on its own, so the result may be a colour that no pixel has. The list
// must not be empty, which MeasureLabel checks before calling.
Rgb8 Median(std::vector<Rgb8>& colours) {
  auto channel = [&colours](std::uint8_t Rgb8::*part) {
    std::vector<std::uint8_t> values;
    values.reserve(colours.size());
    for (const Rgb8& colour : colours) values.push_back(colour.*part);
    auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
  };
  return {channel(&Rgb8::r), channel(&Rgb8::g), channel(&Rgb8::b)};
}

}  // namespace

Screenshot::Screenshot(const std::filesystem::path& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return;
  // RGBA32 puts the bytes in the order r, g, b, a on any machine, which the indexing below relies
  // on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return;
  width = rgba->w;
  height = rgba->h;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond width * 4 bytes.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < width; ++x) pixels.push_back({row[x * 4], row[x * 4 + 1], row[x * 4 + 2]});
  }
  SDL_FreeSurface(rgba);
}

// The pixels must be row by row from the top and number width * height, since At indexes them
// without a check.
Screenshot::Screenshot(int width, int height, std::vector<Rgb8> pixels)
    : width(width), height(height), pixels(std::move(pixels)) {}

Screenshot Screenshot::SeenWithDeuteranopia() const {
  std::vector<Rgb8> seen;
  seen.reserve(pixels.size());
  for (const Rgb8& pixel : pixels) seen.push_back(colourvision::SeenWithDeuteranopia(pixel));
  return {width, height, std::move(seen)};
}

std::optional<LabelColours> MeasureLabel(const Screenshot& picture, PixelBox box) {
  box = Clipped(box, picture);
  if (box.width == 0 || box.height == 0) return std::nullopt;
  std::array<int, 256> histogram{};
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) ++histogram[Lightness(picture.At(x, y))];
  }
  const int threshold = OtsuThreshold(histogram);
  int dark = 0;
  for (int i = 0; i <= threshold; ++i) dark += histogram[i];
  // On an exact tie the lighter group counts as the glyphs.
  const bool glyphsDark = 2 * dark < box.width * box.height;
  auto isGlyph = [&](Rgb8 colour) { return (Lightness(colour) <= threshold) == glyphsDark; };

  // The bounds start inside out, so they stay that way when no pixel is a glyph, as in a box of
  // one lightness.
  int left = box.x + box.width, top = box.y + box.height, right = box.x - 1, bottom = box.y - 1;
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) {
      if (!isGlyph(picture.At(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) return std::nullopt;
  // Right and bottom are inclusive, hence the + 1: glyphs from x 10 to 19 give x 7 and width 16.
  // The margin may reach past the given box, but not past the picture.
  PixelBox words = Clipped({left - kFaceMargin, top - kFaceMargin,
                            right - left + 1 + 2 * kFaceMargin, bottom - top + 1 + 2 * kFaceMargin},
                           picture);
  std::vector<Rgb8> face, glyphs;
  for (int y = words.y; y < words.y + words.height; ++y) {
    for (int x = words.x; x < words.x + words.width; ++x) {
      Rgb8 colour = picture.At(x, y);
      (isGlyph(colour) ? glyphs : face).push_back(colour);
    }
  }
  if (static_cast<int>(glyphs.size()) < kFewestGlyphPixels || face.empty()) return std::nullopt;
  return LabelColours{Median(face), Median(glyphs), static_cast<int>(face.size()),
                      static_cast<int>(glyphs.size())};
}

}  // namespace testsupport
