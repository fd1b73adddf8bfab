// Checked reads of scene values that the value readers of every scene share:
// each throws platform::DataError naming the place and what was expected.
#pragma once

#include <string_view>

#include "platform/core/Math.h"
#include "platform/data/DataFile.h"

namespace scenes {

float Positive(const platform::DataNode& node, std::string_view path);
int AtLeast(const platform::DataNode& node, std::string_view path, int lowest);
// A share of something: above 0 and at most 1.
float Fraction(const platform::DataNode& node, std::string_view path);

// A label's box and font size: {"rect": [x, y, width, height], "fontSize": n}.
struct TextBox {
  platform::Rect rect;
  float fontSize = 0.0f;
};
TextBox ReadTextBox(const platform::DataNode& node);

}  // namespace scenes
