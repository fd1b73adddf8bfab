/*
 * Plays an advertising network with no network behind it: requests become delayed answers, and
 * loaded advertisements become handles whose state lives in `banners` and `ads`. Answer takes each
 * delayed reply either straight to the engine's main-thread queue or through the worker in Work,
 * which fulfils a ticket reserved beforehand. A rewarded advertisement goes from LoadRewardedAd to
 * Show, then to CountdownEnded and Close, with its events posted by Raise. The two maps have no
 * lock and belong to the main thread; while the worker runs, `jobs` and `stopping` are shared with
 * it under `mutex`.
 */
#include "platform/ads/SimulatedAdService.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/ads/HouseAdScreen.h"
#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/data/DataFile.h"

namespace platform {

namespace {

constexpr const char* kNoNetwork = "no network";
constexpr const char* kDropped = "the network dropped the request";
constexpr const char* kLimit = " (failed loads are answered at most once a second)";
constexpr const char* kShowDropped = "the network dropped the advertisement as it opened";
constexpr const char* kNotShowable = "the advertisement was already shown or let go";

// Hidden at once (its countdown stops), removed at the end of the frame.
void TakeOffScreen(const ObjectRef& ref) {
  if (GameObject* object = ref.Get()) {
    object->SetActive(false);
    object->GetScene().Remove(*object);
  }
}

// %g drops trailing zeros, so the error texts read 60 and 0.5, not 60.000000 and 0.500000.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

std::optional<AdNetwork> ParseAdNetwork(std::string_view word) {
  if (word == "online") return AdNetwork::Online;
  if (word == "offline") return AdNetwork::Offline;
  if (word == "flaky") return AdNetwork::Flaky;
  return std::nullopt;
}

SimulatedAdSettings ReadSimulatedAdSettings(const DataNode& node) {
  SimulatedAdSettings settings;
  auto seconds = [&](const char* path, double most) {
    float value = node.Float(path);
    // Written as a negated range so that a NaN is refused too: each comparison with it is false.
    if (!(value >= 0.0f && value <= most)) {
      throw node.Error(path, "seconds from 0 to " + Number(most) + ", found " + Number(value));
    }
    return static_cast<double>(value);
  };
  settings.initializeDelay = seconds("initializeDelay", 60);
  settings.bannerDelay = seconds("bannerDelay", 60);
  settings.rewardedDelay = seconds("rewardedDelay", 60);
  settings.countdown = seconds("countdown", 60);
  // The shared range lets 0 through, which suits the delays (an answer at once) but not the
  // countdown.
  if (settings.countdown <= 0.0) throw node.Error("countdown", "more than 0 seconds, found 0");
  std::vector<DataNode> rect = node.Array("banner", 4);
  settings.banner = {rect[0].Float(), rect[1].Float(), rect[2].Float(), rect[3].Float()};
  const Rect& b = settings.banner;
  const Rect& canvas = Camera::kReferenceCanvas;
  // A far edge exactly on the canvas's edge still counts as inside; an empty rectangle does not.
  bool onCanvas = b.x >= 0 && b.y >= 0 && b.width > 0 && b.height > 0 &&
                  b.x + b.width <= canvas.width && b.y + b.height <= canvas.height;
  if (!onCanvas) {
    throw node.Error("banner", "[x, y, width, height] inside the " + Number(canvas.width) + " x " +
                                   Number(canvas.height) + " canvas, found [" + Number(b.x) + ", " +
                                   Number(b.y) + ", " + Number(b.width) + ", " + Number(b.height) +
                                   "]");
  }
  settings.paid.value = node.Int("paid/value");
  if (settings.paid.value < 0) {
    throw node.Error("paid/value", "a value of 0 or more, found " + Number(settings.paid.value));
  }
  settings.paid.currencyCode = node.String("paid/currencyCode");
  const std::string& code = settings.paid.currencyCode;
  // The length is checked apart because all_of is true for an empty string. "IDR" passes; "idr"
  // and "IDRX" do not.
  bool threeLetters = code.size() == 3 && std::all_of(code.begin(), code.end(),
                                                      [](char c) { return c >= 'A' && c <= 'Z'; });
  if (!threeLetters) {
    throw node.Error("paid/currencyCode",
                     "a currency code of three capitals, found \"" + code + "\"");
  }
  return settings;
}

SimulatedAdService::SimulatedAdService(SimulatedAdSettings settings, AdNetwork network)
    : settings(std::move(settings)), network(network) {}

SimulatedAdService::~SimulatedAdService() {
  {
    // Set under the lock, so the worker cannot miss it between its check and its wait. The lock is
    // given back before the join, since Work needs it to wake and return.
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  if (worker.joinable()) worker.join();
  // Answers never given must not hold a deterministic drain waiting.
  for (Job& job : jobs) {
    if (auto queue = job.queue.lock()) queue->Cancel(job.ticket);
  }
}

void SimulatedAdService::Answer(Engine& engine, ObjectRef owner, double delay,
                                std::function<void()> call) {
  const std::shared_ptr<MainThreadQueue>& queue = engine.GetMainThreadQueue();
  if (!workerThread) {
    queue->PostAt(owner, engine.UnscaledTime() + delay, std::move(call));
    return;
  }
  // Reserved on the calling thread before the job is handed over, so the queue knows of the answer
  // and its due time while the worker still holds the call.
  MainThreadQueue::Ticket ticket = queue->Reserve(owner, engine.UnscaledTime() + delay);
  // Headless the queue holds the answer until its frame; only the window waits in real time.
  auto wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(engine.DeterministicLoads() ? 0.0 : delay));
  {
    std::lock_guard lock(mutex);
    // The thread starts with the first answer that needs it; until this lock is released it waits
    // at the top of Work.
    if (!worker.joinable()) worker = std::thread([this] { Work(); });
    jobs.push_back({std::chrono::steady_clock::now() + wait, queue, ticket, std::move(call)});
  }
  // The worker may be asleep until a later job's time; waking it makes it choose the earliest
  // again.
  wake.notify_all();
}

// The worker's loop holds the lock except while it waits or hands over an answer. After each wait
// it starts again from the top, so a stop, an earlier job or a wake-up without cause is handled by
// the same checks.
void SimulatedAdService::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    if (stopping) return;
    if (jobs.empty()) {
      wake.wait(lock);
      continue;
    }
    // Jobs lie in the order of asking, not of answering: a 0.5 s request made 0.2 s after a 1.0 s
    // one is due at 0.7 s and goes first.
    auto next = std::min_element(jobs.begin(), jobs.end(),
                                 [](const Job& a, const Job& b) { return a.ready < b.ready; });
    // A copy: the list may grow while this thread waits.
    const std::chrono::steady_clock::time_point ready = next->ready;
    if (ready > std::chrono::steady_clock::now()) {
      wake.wait_until(lock, ready);
      continue;
    }
    // Taken out of the list before unlocking, because a push from Answer could move the elements
    // and leave `next` dangling. The queue is then called without the lock, so Answer is not held
    // up meanwhile. If the engine's queue is already gone, the answer is dropped.
    Job job = std::move(*next);
    jobs.erase(next);
    lock.unlock();
    if (auto queue = job.queue.lock()) queue->Fulfil(job.ticket, std::move(job.call));
    lock.lock();
  }
}

// Each call books the next free moment, so call it once for each failed load. With a rewardedDelay
// of 1, failures asked for at 10.0, 10.2 and 10.3 are answered at 11, 12 and 13, giving delays of
// 1, 1.8 and 2.7.
double SimulatedAdService::FailureDelay(double now) {
  double answer = std::max(now + settings.rewardedDelay, lastFailureAnswer + kFailureGap);
  lastFailureAnswer = answer;
  return answer - now;
}

bool SimulatedAdService::LoadFails() {
  // Counted on each network, so a switch to flaky goes on from the loads made before it; there the
  // 2nd, 4th and 6th fail.
  ++rewardedLoads;
  switch (network) {
    case AdNetwork::Online:
      return false;
    case AdNetwork::Offline:
      return true;
    case AdNetwork::Flaky:
      return rewardedLoads % 2 == 0;
  }
  return false;
}

// Moves the count on as well as answering, so it must run once for each show attempted; on a flaky
// network the 1st, 3rd and 5th fail.
bool SimulatedAdService::ShowFails() {
  ++shows;
  return network == AdNetwork::Offline || (network == AdNetwork::Flaky && shows % 2 == 1);
}

void SimulatedAdService::Initialize(Component& owner, std::function<void()> onComplete) {
  LetGoOfRemovedOwners();
  Answer(owner.GetEngine(), owner.Object().Ref(), settings.initializeDelay, std::move(onComplete));
}

BannerView SimulatedAdService::CreateBannerView(Component& owner, const std::string& unitId, AdSize,
                                                AdPosition) {
  LetGoOfRemovedOwners();
  GameObject& view = owner.GetScene().Instantiate(HouseBannerLook(settings.banner), {});
  // Banners and rewarded advertisements draw on the same counter, so an id names one or the other.
  BannerView handle{nextId++};
  banners[handle.id] = {owner.Object().Ref(), unitId, view.Ref()};
  return handle;
}

void SimulatedAdService::LoadBanner(BannerView banner, const AdRequest&) {
  LetGoOfRemovedOwners();
  auto found = banners.find(banner.id);
  if (found == banners.end()) return;
  // Not null here: the sweep above has just dropped the entries whose owner is gone.
  GameObject* owner = found->second.owner.Get();
  if (network == AdNetwork::Offline) return;  // the banner stays empty, off the screen
  Answer(owner->GetScene().GetEngine(), found->second.owner, settings.bannerDelay, [this, banner] {
    // Looked up again by id, since the banner may have been destroyed while the answer was on its
    // way.
    auto filled = banners.find(banner.id);
    if (filled == banners.end()) return;
    if (GameObject* view = filled->second.view.Get()) view->SetActive(true);
  });
}

void SimulatedAdService::DestroyBanner(BannerView banner) {
  auto found = banners.find(banner.id);
  if (found == banners.end()) return;
  TakeOffScreen(found->second.view);
  banners.erase(found);
}

void SimulatedAdService::LoadRewardedAd(Component& owner, const std::string& unitId,
                                        const AdRequest&, LoadCallback onLoaded) {
  LetGoOfRemovedOwners();
  Engine& engine = owner.GetEngine();
  RewardedAd handle{nextId++};
  if (LoadFails()) {
    AdError error{std::string(network == AdNetwork::Offline ? kNoNetwork : kDropped) + kLimit};
    Answer(engine, owner.Object().Ref(), FailureDelay(engine.UnscaledTime()),
           [onLoaded, error] { onLoaded(std::nullopt, error); });
    return;
  }
  std::string response = "house advertisement " + std::to_string(handle.id) + " for " + unitId +
                         " (simulated, nothing sent)";
  ObjectRef ownerRef = owner.Object().Ref();
  Engine* engineOfOwner = &engine;
  Answer(engine, ownerRef, settings.rewardedDelay,
         [this, handle, ownerRef, engineOfOwner, response, onLoaded] {
           // The entry is made only now, so until the answer arrives the handle is unknown to the
           // other methods. It is filled in before onLoaded runs, which may therefore set handlers
           // or show the advertisement straight away.
           Ad& ad = ads[handle.id];
           ad.owner = ownerRef;
           ad.engine = engineOfOwner;
           ad.response = response;
           onLoaded(handle, std::nullopt);
         });
}

bool SimulatedAdService::CanShowAd(RewardedAd ad) const {
  auto found = ads.find(ad.id);
  return found != ads.end() && !found->second.shown && !found->second.destroyed &&
         found->second.owner;
}

void SimulatedAdService::Show(RewardedAd handle, std::function<void(const AdReward&)> onReward) {
  LetGoOfRemovedOwners();
  auto found = ads.find(handle.id);
  if (found == ads.end()) return;
  Ad& ad = found->second;
  // The order matters: ShowFails is reached only for a showable advertisement, so a refused handle
  // does not shift the flaky network's count.
  if (!CanShowAd(handle) || ShowFails()) {
    // Chosen before `shown` is set below, because CanShowAd reads it and would otherwise blame the
    // handle for a dropped show. A dropped show still uses the advertisement up.
    AdError error{CanShowAd(handle) ? kShowDropped : kNotShowable};
    ad.shown = true;
    Raise(handle, [error](const RewardedAdEvents& events) {
      if (events.fullScreenFailed) events.fullScreenFailed(error);
    });
    return;
  }
  ad.shown = true;
  ad.onReward = std::move(onReward);
  ShowScreen(handle, ad);
  // Copied now, as SetSettings may change the settings before the posted event runs.
  AdValue paid = settings.paid;
  Raise(handle, [](const RewardedAdEvents& events) {
    if (events.fullScreenOpened) events.fullScreenOpened();
  });
  Raise(handle, [](const RewardedAdEvents& events) {
    if (events.impressionRecorded) events.impressionRecorded();
  });
  Raise(handle, [paid](const RewardedAdEvents& events) {
    if (events.paid) events.paid(paid);
  });
}

void SimulatedAdService::ShowScreen(RewardedAd handle, Ad& ad) {
  HouseAdCalls calls;
  // The callbacks keep the handle, not the Ad, and look it up on each call, because the entry can
  // be erased before the screen is gone.
  calls.clicked = [this, handle] {
    Raise(handle, [](const RewardedAdEvents& events) {
      if (events.clicked) events.clicked();
    });
  };
  calls.close = [this, handle] { Close(handle); };
  calls.ended = [this, handle] { CountdownEnded(handle); };
  Template look = HouseAdScreenLook(settings.countdown, std::move(calls));
  ad.screen = ad.owner->GetScene().Instantiate(look, {}).Ref();
}

void SimulatedAdService::CountdownEnded(RewardedAd handle) {
  auto found = ads.find(handle.id);
  if (found == ads.end() || !found->second.onReward) return;
  // Moved out and then cleared, since a moved-from function has no promised state; a second call
  // finds it empty, so the reward is posted at most once.
  std::function<void(const AdReward&)> onReward = std::move(found->second.onReward);
  found->second.onReward = nullptr;
  found->second.owner->GetScene().GetEngine().GetMainThreadQueue()->Post(found->second.owner,
                                                                         [onReward] {
                                                                           onReward({"coins", 1.0});
                                                                         });
}

void SimulatedAdService::Close(RewardedAd handle) {
  auto found = ads.find(handle.id);
  if (found == ads.end()) return;
  TakeOffScreen(found->second.screen);
  // Closing before the countdown ends forfeits the reward; one already posted by CountdownEnded is
  // not affected.
  found->second.onReward = nullptr;
  Raise(handle, [](const RewardedAdEvents& events) {
    if (events.fullScreenClosed) events.fullScreenClosed();
  });
}

void SimulatedAdService::Raise(RewardedAd handle,
                               std::function<void(const RewardedAdEvents&)> raise) {
  auto found = ads.find(handle.id);
  if (found == ads.end() || !found->second.owner) return;
  // Posted, not called, so handlers run after the method that raised the event. The entry is
  // looked up again then: an event for an erased advertisement is dropped, and handlers set in the
  // meantime are the ones used.
  found->second.engine->GetMainThreadQueue()->Post(found->second.owner, [this, handle, raise] {
    auto ad = ads.find(handle.id);
    if (ad == ads.end()) return;
    // A copy: a handler may let the advertisement go.
    RewardedAdEvents events = ad->second.events;
    raise(events);
    // A fresh search, because the handler may have called DestroyRewardedAd and made `ad` invalid.
    auto after = ads.find(handle.id);
    // Let go once it is off the screen and nobody holds it.
    if (after != ads.end() && after->second.destroyed && !after->second.screen) ads.erase(after);
  });
}

void SimulatedAdService::DestroyRewardedAd(RewardedAd handle) {
  auto found = ads.find(handle.id);
  if (found == ads.end()) return;
  // Stops CanShowAd at once, even where the entry has to outlive this call; Raise then erases it
  // after a later event.
  found->second.destroyed = true;
  // One on screen stays until its close, which still raises its event.
  if (!found->second.screen) ads.erase(found);
}

void SimulatedAdService::SetEventHandlers(RewardedAd handle, RewardedAdEvents events) {
  auto found = ads.find(handle.id);
  if (found != ads.end()) found->second.events = std::move(events);
}

std::string SimulatedAdService::ResponseInfo(RewardedAd handle) const {
  auto found = ads.find(handle.id);
  return found == ads.end() ? std::string() : found->second.response;
}

std::string SimulatedAdService::ErrorText(const AdError& error) const {
  return error.message;
}

// Run first by the methods that create, load, show or count, so they work on entries with a living
// owner.
void SimulatedAdService::LetGoOfRemovedOwners() {
  std::erase_if(banners, [](const auto& entry) { return !entry.second.owner; });
  std::erase_if(ads, [](const auto& entry) { return !entry.second.owner; });
}

std::size_t SimulatedAdService::BannerCount() {
  LetGoOfRemovedOwners();
  return banners.size();
}

std::size_t SimulatedAdService::RewardedAdCount() {
  LetGoOfRemovedOwners();
  return ads.size();
}

}  // namespace platform
