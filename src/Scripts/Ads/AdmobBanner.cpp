/*
 * Runs the banner and the rewarded advertisement through callbacks from the advertising service.
 * Initialisation leads to the banner and the first rewarded load, a finished load sets the
 * button's state, and a show reports back through its reward and close. _rewardedAd holds the
 * advertisement to show, while sedangTampil and hadiahDiterima carry the outcome of a show from
 * the reward to the close. A reward, a close and a failure to open each request the next
 * advertisement.
 */
#include "Scripts/Ads/AdmobBanner.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

// An engine without an advertising service (a test's small scene) shows none.
platform::AdService* AdmobBanner::Ads() const {
  return GetEngine().GetAds();
}

void AdmobBanner::OnCreate() {
  if (!Ads()) return;
  Ads()->Initialize(*this, [this] {
    CreateBannerView();
    LoadRewardedAd();
  });
}

void AdmobBanner::CreateBannerView() {
  if (!Ads()) return;
  GetEngine().GetLog().Info("Creating banner view");
  if (_bannerView) DestroyAd();
  _bannerView = Ads()->CreateBannerView(*this, _bannerID, platform::AdSize::Banner,
                                        platform::AdPosition::Bottom);
  // _bannerView is already set here, so LoadAd does not call back into this method.
  LoadAd();
}

void AdmobBanner::LoadAd() {
  if (!Ads()) return;
  if (!_bannerView) CreateBannerView();
  platform::AdRequest request;
  GetEngine().GetLog().Info("Loading banner ad.");
  Ads()->LoadBanner(*_bannerView, request);
}

void AdmobBanner::DestroyAd() {
  if (!Ads() || !_bannerView) return;
  GetEngine().GetLog().Info("Destroying banner view.");
  Ads()->DestroyBanner(*_bannerView);
  _bannerView.reset();
}

void AdmobBanner::LoadRewardedAd() {
  if (!Ads()) return;
  // With the old advertisement given up first, ShowRewardedAd does nothing until a load finishes.
  if (_rewardedAd) {
    Ads()->DestroyRewardedAd(*_rewardedAd);
    _rewardedAd.reset();
  }
  GetEngine().GetLog().Info("Loading the rewarded ad.");
  Ads()->LoadRewardedAd(
      *this, rewardedID, platform::AdRequest{},
      [this](std::optional<platform::RewardedAd> ad, std::optional<platform::AdError> error) {
        RewardedAdLoaded(ad, std::move(error));
      });
}

void AdmobBanner::RewardedAdLoaded(std::optional<platform::RewardedAd> ad,
                                   std::optional<platform::AdError> error) {
  platform::Log& log = GetEngine().GetLog();
  // A result with neither an error nor an advertisement counts as a failure too, logged with an
  // empty reason.
  if (error || !ad) {
    LoadRewardedAd();
    iklanButton->interactable = false;
    log.Error("Rewarded ad failed to load an ad with error : " +
              (error ? Ads()->ErrorText(*error) : std::string()));
    return;
  }
  iklanButton->interactable = true;
  log.Info("Rewarded ad loaded with response : " + Ads()->ResponseInfo(*ad));
  // Two loads in flight (after a show) both end: the one replaced is let go
  // rather than left with the service for good.
  if (_rewardedAd && *_rewardedAd != *ad) Ads()->DestroyRewardedAd(*_rewardedAd);
  _rewardedAd = ad;
  RegisterEventHandlers(*ad);
}

void AdmobBanner::RegisterEventHandlers(platform::RewardedAd ad) {
  platform::Log& log = GetEngine().GetLog();
  platform::RewardedAdEvents events;
  events.paid = [&log](const platform::AdValue& value) {
    log.Info("Rewarded ad paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
  };
  events.impressionRecorded = [&log] { log.Info("Rewarded ad recorded an impression."); };
  events.clicked = [&log] { log.Info("Rewarded ad was clicked."); };
  events.fullScreenOpened = [&log] { log.Info("Rewarded ad full screen content opened."); };
  events.fullScreenClosed = [this, &log] {
    log.Info("Rewarded ad full screen content closed.");
    IklanDitutup();
    LoadRewardedAd();
  };
  events.fullScreenFailed = [this, &log](const platform::AdError& error) {
    log.Error("Rewarded ad failed to open full screen content with error : " +
              Ads()->ErrorText(error));
    LoadRewardedAd();
  };
  Ads()->SetEventHandlers(ad, std::move(events));
}

void AdmobBanner::ShowRewardedAd() {
  if (!Ads() || !_rewardedAd || !Ads()->CanShowAd(*_rewardedAd)) return;
  // Both flags are set before Show, so a reward or close that arrives during the call counts
  // towards this show.
  sedangTampil = true;
  hadiahDiterima = false;
  Ads()->Show(*_rewardedAd, [this](const platform::AdReward&) { BeriHadiah(); });
}

// The reward comes before the close; a close without it was an early one.
void AdmobBanner::IklanDitutup() {
  // Clearing the flag lets one show give at most one notice: a repeated close stops here.
  if (!sedangTampil) return;
  sedangTampil = false;
  if (!hadiahDiterima && tanpaHadiah) StartRoutine(TampilkanTanpaHadiah());
}

platform::Routine AdmobBanner::TampilkanTanpaHadiah() {
  // A second early close restarts the time; the older wait leaves the line alone.
  int giliran = ++giliranTanpaHadiah;
  tanpaHadiah->SetActive(true);
  co_await platform::WaitSeconds{lamaTanpaHadiah};
  // With a 3 second wait and early closes at 0 and 2 seconds, the first wait ends at 3 holding 1
  // against a count of 2 and does nothing; the second hides the line at 5.
  if (giliran == giliranTanpaHadiah) tanpaHadiah->SetActive(false);
}

void AdmobBanner::BeriHadiah() {
  platform::Store& store = GetEngine().GetStore();
  // Counts and money saturate rather than wrap.
  keys::IklanDitonton.Add(store, 1);
  keys::Uang.Add(store, kHadiah);
  // The payment is stored before the pop-up, which is skipped when the scene has no KabarUang or
  // no button is set.
  store.Save();
  hadiahDiterima = true;
  if (auto* kabar = GetScene().FindComponent<KabarUang>(); kabar && iklanButton) {
    platform::Rect tombol = iklanButton->Object().ScreenRect();
    // Centred on the button and one button height below it: x 100, y 200, width 80 and height 40
    // give (140, 280).
    kabar->TampilkanDiLayar(kHadiah, {tombol.x + tombol.width / 2, tombol.y + tombol.height * 2});
  }
  LoadRewardedAd();
}
