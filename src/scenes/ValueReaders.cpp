/*
 * Reads single numbers from a data node and throws an error with the offending value when one is
 * out of range.
 */
#include "scenes/ValueReaders.h"

#include <string>

#include "scenes/UiFactory.h"

namespace scenes {

using platform::DataNode;

float Positive(const DataNode& node, std::string_view path) {
  float value = node.Float(path);
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(value > 0.0f)) throw node.Error(path, "a number above 0, found " + std::to_string(value));
  return value;
}

int AtLeast(const DataNode& node, std::string_view path, int lowest) {
  int value = node.Int(path);
  // `lowest` itself is accepted.
  if (value < lowest) {
    throw node.Error(path, "a whole number of at least " + std::to_string(lowest) + ", found " +
                               std::to_string(value));
  }
  return value;
}

float Fraction(const DataNode& node, std::string_view path) {
  float value = node.Float(path);
  // Zero is refused and 1 is accepted; NaN fails here as in Positive.
  if (!(value > 0.0f && value <= 1.0f)) {
    throw node.Error(path, "a fraction above 0 and at most 1, found " + std::to_string(value));
  }
  return value;
}

TextBox ReadTextBox(const DataNode& node) {
  // Braces evaluate left to right, so a bad rectangle is reported before a bad font size.
  return {ReadRect(node, "rect"), Positive(node, "fontSize")};
}

}  // namespace scenes
