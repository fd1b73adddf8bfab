// The advertising service: a banner view and rewarded advertisements.
//
// Every callback and event handler given here runs on the main thread, from the
// engine's main-thread queue, and only while the object of the component that
// asked (the owner) still exists: a callback for a removed component is dropped.
// When an owner is removed, the service lets go of its banners and
// advertisements, so a scene built anew does not pile banners up.
//
// Banners and advertisements are handles; a handle the service has let go of
// is simply ignored by every operation.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class Component;

// A banner view; id 0 is none.
struct BannerView {
  std::uint32_t id = 0;
  friend bool operator==(BannerView, BannerView) = default;
};

// A loaded rewarded advertisement; id 0 is none.
struct RewardedAd {
  std::uint32_t id = 0;
  friend bool operator==(RewardedAd, RewardedAd) = default;
};

// A failed load or show.
struct AdError {
  std::string message;
};

// A plain advertisement request, with no targeting.
struct AdRequest {};

// The banner sizes of the service: the standard banner, 320 by 50.
enum class AdSize { Banner };
enum class AdPosition { Bottom };

// Revenue reported for an advertisement: the value in millionths of the
// currency unit, as the networks report it, and the ISO currency code.
struct AdValue {
  std::int64_t value = 0;
  std::string currencyCode;
};

struct AdReward {
  std::string type;
  double amount = 0.0;
};

// The events of a loaded rewarded advertisement; an empty handler is skipped.
struct RewardedAdEvents {
  std::function<void(const AdValue&)> paid;
  std::function<void()> impressionRecorded;
  std::function<void()> clicked;
  std::function<void()> fullScreenOpened;
  std::function<void()> fullScreenClosed;
  std::function<void(const AdError&)> fullScreenFailed;
};

class AdService {
 public:
  using LoadCallback = std::function<void(std::optional<RewardedAd>, std::optional<AdError>)>;

  virtual ~AdService() = default;

  // Readies the service; `onComplete` runs once it is ready (also with no
  // network: only loads need one).
  virtual void Initialize(Component& owner, std::function<void()> onComplete) = 0;

  // A banner view for `unitId`, on screen once an advertisement has filled it.
  virtual BannerView CreateBannerView(Component& owner, const std::string& unitId, AdSize size,
                                      AdPosition position) = 0;
  // Asks for an advertisement to fill the banner; nothing is reported back.
  virtual void LoadBanner(BannerView banner, const AdRequest& request) = 0;
  // The banner leaves the screen and the handle is let go.
  virtual void DestroyBanner(BannerView banner) = 0;

  // Asks for a rewarded advertisement; `onLoaded` gets either the
  // advertisement or an error (an error without an advertisement, always).
  virtual void LoadRewardedAd(Component& owner, const std::string& unitId, const AdRequest& request,
                              LoadCallback onLoaded) = 0;
  // True while the advertisement is loaded and not yet shown.
  virtual bool CanShowAd(RewardedAd ad) const = 0;
  // Shows it full-screen; `onReward` runs when the player has earned the
  // reward. The events report the rest (opened, impression, paid, clicked,
  // closed, or failed to open).
  virtual void Show(RewardedAd ad, std::function<void(const AdReward&)> onReward) = 0;
  // Lets the advertisement go; one on screen stays there until closed, and its
  // closed event still runs.
  virtual void DestroyRewardedAd(RewardedAd ad) = 0;
  virtual void SetEventHandlers(RewardedAd ad, RewardedAdEvents events) = 0;

  // Printable descriptions for the log.
  virtual std::string ResponseInfo(RewardedAd ad) const = 0;
  virtual std::string ErrorText(const AdError& error) const = 0;
};

}  // namespace platform
