// The values of the advertising part of the main scene, checked when the scene
// prepares: the ad unit identifiers and the button's first state from
// assets/scenes/ads.json, the button's place from hud.json.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/data/DataFile.h"
#include "scenes/ValueReaders.h"

namespace scenes {

struct AdsValues {
  std::string bannerID;
  std::string rewardedID;
  bool iklanButtonInteractable = false;
};

// hud.json's "iklanButton": the round button, its icon inside it, and the
// caption under it that says what a watched advertisement pays, and the line
// that says one closed early paid nothing.
struct AdButtonValues {
  platform::Rect rect;
  platform::Rect icon;
  TextBox caption;
  TextBox noReward;
};

// Both throw platform::DataError naming the place of the first bad value.
AdsValues ReadAdsValues(const platform::DataNode& root);
AdButtonValues ReadAdButtonValues(const platform::DataNode& node);
AdsValues LoadAdsValues();

}  // namespace scenes
