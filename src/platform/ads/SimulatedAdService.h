// The advertising service of the desktop build and the tests. There is no ad
// network here and nothing leaves the machine: a worker thread of the service
// stands in for the network and answers each request after a delay (the
// browser build, which has no threads, gives each answer to the main-thread
// queue at once, to run when its delay is over), and every
// advertisement is a house advertisement of the game's own, drawn as UI on the
// owner's scene (the banner `banner` at the bottom centre of the canvas, the
// full-screen `houseAd` with its countdown and its close control `closeAd`).
//
// Networks: online answers every request; offline initialises but fails every
// load ("no network"); flaky fails the second of every two rewarded loads and
// the first of every two shows. However many loads are asked for, the service
// answers at most one failed load a second, and its error text says so.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ads/AdService.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/core/Math.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Threads.h"

namespace platform {

class DataNode;
class Engine;
class GameObject;

enum class AdNetwork { Online, Offline, Flaky };

// "online", "offline" or "flaky"; nothing for another word.
std::optional<AdNetwork> ParseAdNetwork(std::string_view word);

struct SimulatedAdSettings {
  // Seconds from a request to its answer: real seconds in the window, frames
  // of 1/60 s headless.
  double initializeDelay = 0.5;
  double bannerDelay = 0.5;
  double rewardedDelay = 1.0;
  // How long the full-screen advertisement runs before the reward is earned.
  double countdown = 5.0;
  // Where the standard banner (320 by 50, so 6.4 to 1) lands on the canvas.
  Rect banner{640.0f, 980.0f, 640.0f, 100.0f};
  // The revenue a shown advertisement reports.
  AdValue paid{0, "IDR"};
};

// Reads the "service" object of scenes/ads.json; throws DataError naming the
// place of a bad value.
SimulatedAdSettings ReadSimulatedAdSettings(const DataNode& node);

class SimulatedAdService : public AdService {
 public:
  // The least time between two failed loads answered.
  static constexpr double kFailureGap = 1.0;

  explicit SimulatedAdService(SimulatedAdSettings settings = {},
                              AdNetwork network = AdNetwork::Online);
  ~SimulatedAdService() override;
  SimulatedAdService(const SimulatedAdService&) = delete;
  SimulatedAdService& operator=(const SimulatedAdService&) = delete;

  void SetNetwork(AdNetwork value) { network = value; }
  AdNetwork Network() const { return network; }
  const SimulatedAdSettings& Settings() const { return settings; }
  void SetSettings(SimulatedAdSettings value) { settings = std::move(value); }
  // Whether answers travel through the worker thread; without it (the browser build, or a
  // test playing the browser's way) each answer waits in the main-thread queue for its time.
  void SetWorkerThread(bool value) { workerThread = value; }

  void Initialize(Component& owner, std::function<void()> onComplete) override;
  BannerView CreateBannerView(Component& owner, const std::string& unitId, AdSize size,
                              AdPosition position) override;
  void LoadBanner(BannerView banner, const AdRequest& request) override;
  void DestroyBanner(BannerView banner) override;
  void LoadRewardedAd(Component& owner, const std::string& unitId, const AdRequest& request,
                      LoadCallback onLoaded) override;
  bool CanShowAd(RewardedAd ad) const override;
  void Show(RewardedAd ad, std::function<void(const AdReward&)> onReward) override;
  void DestroyRewardedAd(RewardedAd ad) override;
  void SetEventHandlers(RewardedAd ad, RewardedAdEvents events) override;
  std::string ResponseInfo(RewardedAd ad) const override;
  std::string ErrorText(const AdError& error) const override;

  // What the service holds now, after letting go of removed owners' handles.
  std::size_t BannerCount();
  std::size_t RewardedAdCount();
  // Rewarded loads asked for so far.
  int RewardedLoads() const { return rewardedLoads; }

 private:
  struct Banner {
    ObjectRef owner;
    std::string unitId;
    ObjectRef view;
  };
  struct Ad {
    ObjectRef owner;
    Engine* engine = nullptr;
    std::string response;
    RewardedAdEvents events;
    std::function<void(const AdReward&)> onReward;
    ObjectRef screen;
    bool shown = false;
    bool destroyed = false;
  };
  // A request on its way through the worker thread.
  struct Job {
    std::chrono::steady_clock::time_point ready;
    std::weak_ptr<MainThreadQueue> queue;
    MainThreadQueue::Ticket ticket = 0;
    std::function<void()> call;
  };

  // Sends `call` for `owner` through the worker thread (or, without one, straight to the
  // queue with its due time); it reaches the main thread `delay` seconds from now.
  void Answer(Engine& engine, ObjectRef owner, double delay, std::function<void()> call);
  // The delay of a failed load: its own delay, but never sooner than a second
  // after the last failure answered.
  double FailureDelay(double now);
  bool LoadFails();
  bool ShowFails();
  // Posts one of an advertisement's events to its owner through the queue.
  void Raise(RewardedAd handle, std::function<void(const RewardedAdEvents&)> raise);
  void ShowScreen(RewardedAd handle, Ad& ad);
  void CountdownEnded(RewardedAd handle);
  void Close(RewardedAd handle);
  void LetGoOfRemovedOwners();
  void Work();

  SimulatedAdSettings settings;
  AdNetwork network;
  std::map<std::uint32_t, Banner> banners;
  std::map<std::uint32_t, Ad> ads;
  std::uint32_t nextId = 1;
  int rewardedLoads = 0;
  int shows = 0;
  // On the engine's unscaled clock; far in the past until the first failure.
  double lastFailureAnswer = -1e9;
  bool workerThread = kThreadsAvailable;

  std::mutex mutex;
  std::condition_variable wake;
  std::vector<Job> jobs;
  bool stopping = false;
  std::thread worker;
};

}  // namespace platform
