/*
 * Makes the HUD's ad button with its two text plates, and later the component that handles its
 * presses. The two steps share no pointers: BuildAds looks up "iklanButton" and "iklanTanpaHadiah"
 * by name, so BuildAdButton must have filled the same scene first.
 */
#include "scenes/AdsBuilder.h"

#include "Scripts/Ads/AdmobBanner.h"

namespace scenes {

platform::Button& BuildAdButton(UiFactory& ui, platform::GameObject& hud,
                                const AdButtonValues& values) {
  platform::Button& button =
      ui.IconButton(hud, "iklanButton", values.rect, "icon_ad", values.icon, nullptr);
  const TextBox& caption = values.caption;
  platform::GameObject& plate = ui.Image(hud, "iklanHadiah", caption.rect, "ui_hud_bar");
  ui.Label(plate, "caption", {0, 0, caption.rect.width, caption.rect.height}, "iklanTombol",
           caption.fontSize)
      .bold = true;
  const TextBox& line = values.noReward;
  platform::GameObject& noReward = ui.Image(hud, "iklanTanpaHadiah", line.rect, "ui_hud_bar");
  ui.Label(noReward, "label", {0, 0, line.rect.width, line.rect.height}, "iklanTanpaHadiah",
           line.fontSize)
      .bold = true;
  // Starts hidden; BuildAds hands this plate to the component.
  noReward.SetActive(false);
  return button;
}

AdmobBanner& BuildAds(platform::Scene& scene, const AdsValues& values) {
  platform::Button& iklanButton = *scene.Find("iklanButton")->GetComponent<platform::Button>();
  auto& ads = scene.CreateObject("admobBanner").AddComponent<AdmobBanner>();
  ads.iklanButton = &iklanButton;
  ads.tanpaHadiah = scene.Find("iklanTanpaHadiah");
  ads.rewardedID = values.rewardedID;
  ads._bannerID = values.bannerID;
  iklanButton.interactable = values.iklanButtonInteractable;
  // The listener holds a reference to the component, so the component has to live as long as the
  // button can be pressed.
  iklanButton.AddListener([&ads] { ads.ShowRewardedAd(); });
  return ads;
}

}  // namespace scenes
