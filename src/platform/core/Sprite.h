// A sprite is a named handle; the desktop backend draws it from
// assets/sprites/<name>.svg. An empty name draws nothing.
#pragma once

#include <string>

namespace platform {

struct Sprite {
  std::string name;
  bool Empty() const { return name.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace platform
