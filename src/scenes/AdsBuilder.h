// The advertising part of the main scene: the HUD's ad button `iklanButton`
// with its caption, and the `AdmobBanner` component that drives the banner and
// the rewarded advertisement.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "scenes/AdsValues.h"
#include "scenes/UiFactory.h"

class AdmobBanner;

namespace scenes {

// The ad button on the HUD.
platform::Button& BuildAdButton(UiFactory& ui, platform::GameObject& hud,
                                const AdButtonValues& values);

// The component, wired to the `iklanButton` the HUD made.
AdmobBanner& BuildAds(platform::Scene& scene, const AdsValues& values);

}  // namespace scenes
