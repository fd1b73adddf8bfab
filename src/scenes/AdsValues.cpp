/*
 * Turns JSON nodes into plain structs, and throws at a bad value before the caller gets a struct
 * at all.
 */
#include "scenes/AdsValues.h"

#include "platform/data/AssetsDir.h"
#include "scenes/UiFactory.h"

namespace scenes {

namespace {

std::string UnitId(const platform::DataNode& node, const char* path) {
  std::string id = node.String(path);
  // A key that is present but empty is refused too, with its path in the error.
  if (id.empty()) throw node.Error(path, "an ad unit identifier, found \"\"");
  return id;
}

}  // namespace

AdsValues ReadAdsValues(const platform::DataNode& root) {
  platform::DataNode node = root.Child("admobBanner");
  AdsValues values;
  values.bannerID = UnitId(node, "_bannerID");
  values.rewardedID = UnitId(node, "rewardedID");
  values.iklanButtonInteractable = node.Bool("iklanButtonInteractable");
  return values;
}

AdButtonValues ReadAdButtonValues(const platform::DataNode& node) {
  // The braces fill AdButtonValues in declaration order; two rectangles swapped here would still
  // compile.
  return {ReadRect(node, "rect"), ReadRect(node, "icon"), ReadTextBox(node.Child("caption")),
          ReadTextBox(node.Child("noReward"))};
}

AdsValues LoadAdsValues() {
  return ReadAdsValues(platform::LoadDataFile(platform::AssetsDir(), "scenes/ads.json"));
}

}  // namespace scenes
