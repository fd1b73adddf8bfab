// Colour measures shared by the contrast test and the screenshot filter: sRGB
// to linear light and back, relative luminance and contrast as the web's
// accessibility guidelines define them, and how a viewer with deuteranopia
// sees a colour (Machado, Oliveira and Fernandes 2009, severity 1.0: a 3 x 3
// matrix applied in linear RGB).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace colourvision {

struct Rgb8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

inline constexpr std::array<std::array<double, 3>, 3> kDeuteranopia{{
    {0.367322, 0.860646, -0.227968},
    {0.280085, 0.672501, 0.047413},
    {-0.011820, 0.042940, 0.968881},
}};

// One channel, 0..255, to linear light 0..1.
inline double Linear(std::uint8_t channel) {
  double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Linear light (clamped to 0..1) back to a channel.
inline std::uint8_t Encoded(double linear) {
  double c = std::clamp(linear, 0.0, 1.0);
  double encoded = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::lround(encoded * 255.0));
}

inline double RelativeLuminance(Rgb8 colour) {
  return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

// From 1 (the same luminance) to 21 (black on white), whichever is lighter.
inline double Contrast(Rgb8 a, Rgb8 b) {
  double la = RelativeLuminance(a);
  double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline Rgb8 SeenWithDeuteranopia(Rgb8 colour) {
  const std::array<double, 3> in{Linear(colour.r), Linear(colour.g), Linear(colour.b)};
  std::array<std::uint8_t, 3> out{};
  for (std::size_t row = 0; row < 3; ++row) {
    double sum = 0.0;
    for (std::size_t column = 0; column < 3; ++column)
      sum += kDeuteranopia[row][column] * in[column];
    out[row] = Encoded(sum);
  }
  return {out[0], out[1], out[2]};
}

}  // namespace colourvision
