// The street visitors' values from assets/scenes/visitors.json: the beggar's
// and the thief's looks and areas, the ask panel, the begging spot and the
// cat. Read after main.json, whose visitor spawn points and buying point they
// are checked against.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "scenes/MainSceneValues.h"

namespace platform {
class DataNode;
}

namespace scenes {

struct VisitorValues {
  struct Beggar {
    std::vector<std::string> walk;
    std::string ask;
    platform::Vec2 size;
    platform::Vec2 trigger;
    // Children of the beggar, in its own (mirrored) units; the ask panel is
    // keyed by the field that refers to it.
    Picture mintapanel;
    Picture coin;
    platform::Vec2 coinTap;
    // The word on the bubble: a box in reference pixels, centred on the
    // bubble plus the offset.
    platform::Vec2 labelSize;
    platform::Vec2 labelOffset;
    float labelFont = 0.0f;
  } beggar;
  Placement beggingSpot;
  // The shop's raised front step where the asking beggar stands.
  Picture porch;
  platform::Vec3 porchPosition;

  struct Thief {
    std::vector<std::string> creep;
    std::vector<std::string> run;
    platform::Vec2 size;
    platform::Vec2 trigger;
    platform::Vec2 tap;
  } thief;

  Picture cat;
  platform::Vec3 catPosition;
};

// Reads and checks `visitors`: every beggar from every spawn point of
// `mainRoot` must meet the begging spot, and every thief the buying point.
// Throws platform::DataError naming the file and place of the first bad value.
VisitorValues ReadVisitorValues(const platform::DataNode& visitors,
                                const platform::DataNode& mainRoot, const MainSceneValues& main);

}  // namespace scenes
