/*
 * Reads the visitors' data into a VisitorValues and checks it against the main scene. Small
 * readers fetch sizes, pictures and frame lists, and ReadBeggar and ReadThief combine them.
 * ReadVisitorValues fills everything first and then runs CheckOnPath twice, since the check needs
 * trigger heights already read. A bad value leaves by exception, so the caller gets either a
 * complete result or none.
 */
#include "scenes/VisitorValues.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/data/DataFile.h"
#include "scenes/ValueReaders.h"

namespace scenes {

namespace {

using platform::DataNode;

// Width and height both go through Positive, so a zero or negative size is refused here and not
// met later while drawing or testing areas.
platform::Vec2 Size(const DataNode& node, std::string_view path) {
  DataNode size = node.Child(path);
  return {Positive(size, "w"), Positive(size, "h")};
}

// The offset is read with plain Float because a picture may sit left of or below its parent, while
// the size must be positive. Braces evaluate left to right, so the first bad field in this order
// is the one reported.
Picture Look(const DataNode& node, std::string_view path) {
  DataNode look = node.Child(path);
  return {look.String("sprite"),
          {look.Float("dx"), look.Float("dy")},
          {Positive(look, "w"), Positive(look, "h")}};
}

// A walk or a run is two steps, drawn in turn.
constexpr std::size_t kLangkah = 2;

std::vector<std::string> Frames(const DataNode& node, std::string_view path) {
  std::vector<std::string> frames;
  for (const DataNode& frame : node.Array(path, kLangkah)) frames.push_back(frame.String());
  return frames;
}

// Uses %g to keep error messages short: -1.5 gives "-1.5", where std::to_string would give
// "-1.500000".
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// A visitor walks level from its spawn point towards `goal`; it meets the goal
// only if their areas overlap in height on the way.
void CheckOnPath(const DataNode& spawnPoints, const std::vector<platform::Vec3>& spawns,
                 float areaHeight, const Placement& goal, const std::string& what) {
  float y = goal.position.y;
  float height = goal.size.y;
  for (std::size_t i = 0; i < spawns.size(); ++i) {
    // Two level bands overlap when their centres are closer than half the sum of their heights.
    // With an area 2 high and a goal 1 high the limit is 1.5: a gap of 1.4 passes, while exactly
    // 1.5 only touches and is refused.
    if (std::fabs(spawns[i].y - y) < (areaHeight + height) / 2.0f) continue;
    // The error is raised on the spawn point's own entry, such as "0/y" for the first, and `what`
    // names the goal at the other end of the mismatch.
    throw spawnPoints.Error(std::to_string(i) + "/y",
                            what + " at y " + Number(y) + " (height " + Number(height) +
                                ") on the path, found y " + Number(spawns[i].y));
  }
}

VisitorValues::Beggar ReadBeggar(const DataNode& node) {
  VisitorValues::Beggar beggar;
  beggar.walk = Frames(node, "walk");
  beggar.ask = node.String("ask");
  beggar.size = Size(node, "size");
  beggar.trigger = Size(node, "trigger");
  beggar.mintapanel = Look(node, "mintapanel");
  beggar.coin = Look(node, "coin");
  beggar.coinTap = Size(node, "coinTap");
  DataNode label = node.Child("label");
  beggar.labelSize = Size(label, "size");
  beggar.labelOffset = {label.Float("dx"), label.Float("dy")};
  beggar.labelFont = Positive(label, "fontSize");
  return beggar;
}

// Filled by position, so the order must match the fields of Thief. The last three are all Vec2,
// and swapping them would still compile.
VisitorValues::Thief ReadThief(const DataNode& node) {
  return {Frames(node, "creep"), Frames(node, "run"), Size(node, "size"), Size(node, "trigger"),
          Size(node, "tap")};
}

}  // namespace

VisitorValues ReadVisitorValues(const DataNode& visitors, const DataNode& mainRoot,
                                const MainSceneValues& main) {
  VisitorValues values;
  values.beggar = ReadBeggar(visitors.Child("beggar"));
  DataNode spot = visitors.Child("beggingSpot");
  values.beggingSpot = {{spot.Float("x"), spot.Float("y"), 0.0f},
                        {Positive(spot, "w"), Positive(spot, "h")}};
  DataNode porch = visitors.Child("porch");
  // The empty braces leave the offset at zero: the porch and the cat have a world position instead
  // of a parent to hang from.
  values.porch = {porch.String("sprite"), {}, {Positive(porch, "w"), Positive(porch, "h")}};
  values.porchPosition = {porch.Float("x"), porch.Float("y"), 0.0f};
  values.thief = ReadThief(visitors.Child("thief"));
  DataNode cat = visitors.Child("cat");
  values.cat = {cat.String("sprite"), {}, {Positive(cat, "w"), Positive(cat, "h")}};
  values.catPosition = {cat.Float("x"), cat.Float("y"), 0.0f};

  // A beggar that never meets the spot walks on and is never removed; a thief
  // that never meets the buying point creeps on for ever.
  DataNode spawnPoints = mainRoot.Child("clock/visitorSpawnPoints");
  // Only heights are compared, so the spot's width and x play no part in this check.
  CheckOnPath(spawnPoints, main.visitorSpawnPoints, values.beggar.trigger.y, values.beggingSpot,
              "the begging spot of " + visitors.File() + " /beggingSpot");
  CheckOnPath(spawnPoints, main.visitorSpawnPoints, values.thief.trigger.y, main.buyPoint,
              "the buying point /street/buyPoint");
  return values;
}

}  // namespace scenes
