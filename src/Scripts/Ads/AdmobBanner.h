// The banner along the bottom of the screen and the rewarded advertisement
// behind the HUD's ad button: initialises the advertising service, keeps one
// rewarded advertisement loaded, lets the button be pressed only while one is
// ready, and pays 50000 money (counted in "IklanDitonton" for the quests) for
// each one watched to the end, told by a money pop-up under the button; one
// closed early pays nothing and says so on a line of its own for a few
// seconds. Every step writes a line to the log.
#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdService.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"

class AdmobBanner : public platform::Component {
 public:
  static constexpr int kHadiah = 50000;

  platform::Button* iklanButton = nullptr;
  // The line that says an advertisement closed early paid nothing; optional.
  platform::GameObject* tanpaHadiah = nullptr;
  float lamaTanpaHadiah = 3.0f;
  std::string rewardedID;

 private:
  std::optional<platform::RewardedAd> _rewardedAd;

 public:
  std::string _bannerID;

 private:
  std::optional<platform::BannerView> _bannerView;

 public:
  void OnCreate() override;

  void CreateBannerView();
  void LoadAd();
  void DestroyAd();
  void LoadRewardedAd();
  void ShowRewardedAd();

  bool HasRewardedAd() const { return _rewardedAd.has_value(); }
  bool HasBanner() const { return _bannerView.has_value(); }

 private:
  void RegisterEventHandlers(platform::RewardedAd ad);
  void RewardedAdLoaded(std::optional<platform::RewardedAd> ad,
                        std::optional<platform::AdError> error);
  void BeriHadiah();
  void IklanDitutup();
  platform::Routine TampilkanTanpaHadiah();
  platform::AdService* Ads() const;

  // Between a show and its close: whether the reward came.
  bool sedangTampil = false;
  bool hadiahDiterima = false;
  int giliranTanpaHadiah = 0;
};
