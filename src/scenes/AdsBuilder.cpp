#include "scenes/AdsBuilder.h"

#include "Scripts/Ads/AdmobBanner.h"
#include "platform/data/AssetsDir.h"

namespace scenes {

namespace {

std::string UnitId(const platform::DataNode& node, const char* path) {
  std::string id = node.String(path);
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

AdsValues LoadAdsValues() {
  return ReadAdsValues(platform::LoadDataFile(platform::AssetsDir(), "scenes/ads.json"));
}

platform::Button& BuildAdButton(UiFactory& ui, platform::GameObject& hud,
                                const platform::DataNode& layout) {
  platform::Rect rect = ReadRect(layout, "rect");
  platform::Button& button = ui.Button(hud, "iklanButton", rect, "ui_round_button", "", nullptr);
  float inset = rect.width * 0.15f;
  ui.Image(button.Object(), "icon", {inset, inset, rect.width - 2 * inset, rect.height - 2 * inset},
           "icon_ad");
  // The caption under the button says what a watched advertisement pays.
  platform::Rect caption = ReadRect(layout, "caption");
  platform::GameObject& plate = ui.Image(hud, "iklanHadiah", caption, "ui_hud_bar");
  ui.Label(plate, "caption", {0, 0, caption.width, caption.height}, "iklanTombol",
           layout.Float("fontSize"))
      .bold = true;
  return button;
}

AdmobBanner& BuildAds(platform::Scene& scene, const AdsValues& values) {
  platform::Button& iklanButton = *scene.Find("iklanButton")->GetComponent<platform::Button>();
  auto& ads = scene.CreateObject("admobBanner").AddComponent<AdmobBanner>();
  ads.iklanButton = &iklanButton;
  ads.rewardedID = values.rewardedID;
  ads._bannerID = values.bannerID;
  iklanButton.interactable = values.iklanButtonInteractable;
  iklanButton.AddListener([&ads] { ads.ShowRewardedAd(); });
  return ads;
}

}  // namespace scenes
