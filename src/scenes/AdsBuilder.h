// The advertising part of the main scene: the HUD's ad button `iklanButton`
// with its caption, and the `AdmobBanner` component that drives the banner and
// the rewarded advertisement. Values come from assets/scenes/ads.json (the ad
// unit identifiers, the button's first state) and hud.json (the button's place).
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/DataFile.h"
#include "platform/ui/Button.h"
#include "scenes/UiFactory.h"

class AdmobBanner;

namespace scenes {

struct AdsValues {
  std::string bannerID;
  std::string rewardedID;
  bool iklanButtonInteractable = false;
};

// Reads the "admobBanner" object of scenes/ads.json; throws platform::DataError.
AdsValues ReadAdsValues(const platform::DataNode& root);
AdsValues LoadAdsValues();

// The ad button on the HUD; `layout` is hud.json's "iklanButton" object.
platform::Button& BuildAdButton(UiFactory& ui, platform::GameObject& hud,
                                const platform::DataNode& layout);

// The component, wired to the `iklanButton` the HUD made.
AdmobBanner& BuildAds(platform::Scene& scene, const AdsValues& values);

}  // namespace scenes
