/*
 * Plays the advertising service inside the engine, with house advertisements built as UI and a
 * network mode that decides which loads and shows fail. Load answers pass through Answer to the
 * main-thread queue, either directly or by way of one worker thread; the mutex guards only the job
 * list and the stop flag that thread shares. A rewarded advertisement gets its entry when its load
 * is answered, then Show builds the screen, the countdown's end posts the reward, and Close posts
 * the closed event. Callbacks carry handles and look the entry up again, because it may have gone
 * by the time they run.
 */
#include "platform/ads/SimulatedAdService.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/ads/HouseAdCountdown.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/data/DataFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

constexpr const char* kNoNetwork = "no network";
constexpr const char* kDropped = "the network dropped the request";
// Added to both load failure texts; FailureDelay does the spacing.
constexpr const char* kLimit = " (failed loads are answered at most once a second)";
constexpr const char* kShowDropped = "the network dropped the advertisement as it opened";
constexpr const char* kNotShowable = "the advertisement was already shown or let go";

constexpr Color kInk{0.29f, 0.17f, 0.13f, 1.0f};
constexpr Color kCream{1.0f, 0.95f, 0.84f, 1.0f};
constexpr Color kOrange{0.95f, 0.6f, 0.23f, 1.0f};

Image& AddImage(Scene& scene, GameObject& parent, const char* name, Rect rect,
                const std::string& sprite, Color color = {}) {
  GameObject& object = scene.CreateUi(name, &parent, rect);
  auto& image = object.AddComponent<Image>();
  image.sprite = {sprite};
  image.color = color;
  return image;
}

// `entry` is a key of the "UI" text table, not the words to show.
Text& AddLabel(Scene& scene, GameObject& parent, const char* name, Rect rect,
               const std::string& entry, float fontSize, Color color = kInk) {
  GameObject& object = scene.CreateUi(name, &parent, rect);
  auto& text = object.AddComponent<Text>();
  text.entry = entry;
  text.fontSize = fontSize;
  text.color = color;
  text.bold = true;
  return text;
}

// The banner's house advertisement: the cart's bowl beside a line about it, in
// the HUD's plate, with a small badge that says it is an advertisement.
Template BannerLook(Rect rect) {
  // The rectangle is captured by value, because the template outlives this call.
  return Template("banner", [rect](GameObject& root) {
    Scene& scene = root.GetScene();
    root.uiRect = rect;
    auto& back = root.AddComponent<Image>();
    back.sprite = {"ad_banner"};
    // A press on the banner is the banner's, not the street's behind it.
    back.blocksInput = true;
    float h = rect.height;
    AddImage(scene, root, "bowl", {h * 0.35f, h * 0.18f, h * 0.96f, h * 0.64f}, "bowl_full");
    // Everything scales with the height. In a 600 by 100 banner the badge starts at 600 - 105 =
    // 495 and is 90 wide, which leaves a margin of 15; the slogan runs from 140 to 485, between
    // the bowl's end at 131 and the badge.
    Rect badge{rect.width - h * 1.05f, h * 0.28f, h * 0.9f, h * 0.44f};
    AddLabel(scene, root, "slogan", {h * 1.4f, 0, badge.x - h * 1.5f, h}, "iklanBanner", h * 0.26f);
    Image& tanda = AddImage(scene, root, "badge", badge, "ui_button_green");
    AddLabel(scene, tanda.Object(), "label", {0, 0, badge.width, badge.height}, "iklanTanda",
             h * 0.22f, kCream);
    // Built hidden; the answer to LoadBanner shows it.
    root.SetActive(false);
  });
}

// Hidden at once (its countdown stops), removed at the end of the frame.
void TakeOffScreen(const ObjectRef& ref) {
  if (GameObject* object = ref.Get()) {
    object->SetActive(false);
    object->GetScene().Remove(*object);
  }
}

// %g drops trailing zeros, so a limit of 60 reads "60" in an error, where std::to_string would
// give "60.000000".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

// The match is exact: "Online" or an empty word gives nullopt.
std::optional<AdNetwork> ParseAdNetwork(std::string_view word) {
  if (word == "online") return AdNetwork::Online;
  if (word == "offline") return AdNetwork::Offline;
  if (word == "flaky") return AdNetwork::Flaky;
  return std::nullopt;
}

// Reads and checks the settings in turn; the first value out of range throws an error that names
// its path and what was found.
SimulatedAdSettings ReadSimulatedAdSettings(const DataNode& node) {
  SimulatedAdSettings settings;
  auto seconds = [&](const char* path, double most) {
    float value = node.Float(path);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0.0f && value <= most)) {
      throw node.Error(path, "seconds from 0 to " + Number(most) + ", found " + Number(value));
    }
    return static_cast<double>(value);
  };
  settings.initializeDelay = seconds("initializeDelay", 60);
  settings.bannerDelay = seconds("bannerDelay", 60);
  settings.rewardedDelay = seconds("rewardedDelay", 60);
  settings.countdown = seconds("countdown", 60);
  // The shared range check lets 0 through, which suits a delay but not the countdown.
  if (settings.countdown <= 0.0) throw node.Error("countdown", "more than 0 seconds, found 0");
  std::vector<DataNode> rect = node.Array("banner", 4);
  settings.banner = {rect[0].Float(), rect[1].Float(), rect[2].Float(), rect[3].Float()};
  const Rect& b = settings.banner;
  // The offsets may be 0, the sizes may not. A banner at x 1400 with width 600 ends at 2000, past
  // 1920, and is refused.
  bool onCanvas = b.x >= 0 && b.y >= 0 && b.width > 0 && b.height > 0 && b.x + b.width <= 1920 &&
                  b.y + b.height <= 1080;
  if (!onCanvas) {
    throw node.Error("banner", "[x, y, width, height] inside the 1920 x 1080 canvas, found [" +
                                   Number(b.x) + ", " + Number(b.y) + ", " + Number(b.width) +
                                   ", " + Number(b.height) + "]");
  }
  // In millionths of the currency unit: 2500 stands for 0.0025.
  settings.paid.value = node.Int("paid/value");
  if (settings.paid.value < 0) {
    throw node.Error("paid/value", "a value of 0 or more, found " + Number(settings.paid.value));
  }
  settings.paid.currencyCode = node.String("paid/currencyCode");
  const std::string& code = settings.paid.currencyCode;
  // Checks the form only: "usd" and "US" fail, while any three capitals pass.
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
    // Set under the lock, so the worker cannot miss the wake-up between its look at the flag and
    // its wait.
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  // A job the worker has already taken out is still fulfilled before the join returns. After it no
  // other thread touches the list, so the loop below needs no lock.
  if (worker.joinable()) worker.join();
  // Answers never given must not hold a deterministic drain waiting.
  for (Job& job : jobs) {
    if (auto queue = job.queue.lock()) queue->Cancel(job.ticket);
  }
}

// Brings `call` to the main-thread queue, due `delay` seconds from now on the unscaled clock.
// Without the worker the queue gets the call at once with its due time; with it, the queue gets a
// ticket now and the call later.
void SimulatedAdService::Answer(Engine& engine, ObjectRef owner, double delay,
                                std::function<void()> call) {
  const std::shared_ptr<MainThreadQueue>& queue = engine.GetMainThreadQueue();
  if (!workerThread) {
    queue->PostAt(owner, engine.UnscaledTime() + delay, std::move(call));
    return;
  }
  // Reserved before the job exists, so the queue knows of the answer from the moment it is asked
  // for; Fulfil or Cancel settles the ticket later.
  MainThreadQueue::Ticket ticket = queue->Reserve(owner, engine.UnscaledTime() + delay);
  // Headless the queue holds the answer until its frame; only the window waits in real time.
  auto wait = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(engine.DeterministicLoads() ? 0.0 : delay));
  {
    std::lock_guard lock(mutex);
    // Started at the first job. The new thread needs this mutex before it looks at the list, so it
    // finds the job already there.
    if (!worker.joinable()) worker = std::thread([this] { Work(); });
    jobs.push_back({std::chrono::steady_clock::now() + wait, queue, ticket, std::move(call)});
  }
  // Also wakes a worker asleep until a later job: one waiting 5 s must notice a new job due in 1
  // s.
  wake.notify_all();
}

// Holds the lock except while waiting or fulfilling. Each wake-up goes back to the top and looks
// again, so an early or spurious one does no harm.
void SimulatedAdService::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    if (stopping) return;
    if (jobs.empty()) {
      wake.wait(lock);
      continue;
    }
    // Of jobs ready at the same moment the first in the list wins, which keeps them in the order
    // asked.
    auto next = std::min_element(jobs.begin(), jobs.end(),
                                 [](const Job& a, const Job& b) { return a.ready < b.ready; });
    // A copy: the list may grow while this thread waits.
    const std::chrono::steady_clock::time_point ready = next->ready;
    if (ready > std::chrono::steady_clock::now()) {
      wake.wait_until(lock, ready);
      continue;
    }
    // Taken out before the unlock, since a job added meanwhile could invalidate `next`.
    Job job = std::move(*next);
    jobs.erase(next);
    lock.unlock();
    // Done without the lock, so a main thread in Answer need not wait for it. The queue is held
    // weakly; if it is gone, the call is dropped.
    if (auto queue = job.queue.lock()) queue->Fulfil(job.ticket, std::move(job.call));
    lock.lock();
  }
}

// Gives the delay for a failed load, at least kFailureGap after the previous failure's answer.
// With a delay of 0.5 and a gap of 1, failures asked at 10.0 and 10.1 are answered at 10.5 and
// 11.5, so the second gets 1.4. Each call moves the mark on, so call it once per failure.
double SimulatedAdService::FailureDelay(double now) {
  double answer = std::max(now + settings.rewardedDelay, lastFailureAnswer + kFailureGap);
  lastFailureAnswer = answer;
  return answer - now;
}

// Counts the load as well as judging it, so call it once per load. Counting from zero, a flaky
// network fails loads 2, 4, 6.
bool SimulatedAdService::LoadFails() {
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

bool SimulatedAdService::ShowFails() {
  ++shows;
  // The odd shows fail, where LoadFails fails the even loads: counting from zero, a flaky network
  // answers the first load but drops its show.
  return network == AdNetwork::Offline || (network == AdNetwork::Flaky && shows % 2 == 1);
}

void SimulatedAdService::Initialize(Component& owner, std::function<void()> onComplete) {
  LetGoOfRemovedOwners();
  Answer(owner.GetEngine(), owner.Object().Ref(), settings.initializeDelay, std::move(onComplete));
}

// The size and position asked for are not used; the rectangle comes from the settings.
BannerView SimulatedAdService::CreateBannerView(Component& owner, const std::string& unitId, AdSize,
                                                AdPosition) {
  LetGoOfRemovedOwners();
  GameObject& view = owner.GetScene().Instantiate(BannerLook(settings.banner), {});
  BannerView handle{nextId++};
  banners[handle.id] = {owner.Object().Ref(), unitId, view.Ref()};
  return handle;
}

void SimulatedAdService::LoadBanner(BannerView banner, const AdRequest&) {
  LetGoOfRemovedOwners();
  auto found = banners.find(banner.id);
  if (found == banners.end()) return;
  // Not null: the sweep above has just erased the entries whose owner is gone.
  GameObject* owner = found->second.owner.Get();
  if (network == AdNetwork::Offline) return;  // the banner stays empty, off the screen
  Answer(owner->GetScene().GetEngine(), found->second.owner, settings.bannerDelay, [this, banner] {
    // Looked up again, as the banner may have been destroyed while the answer was on its way.
    auto filled = banners.find(banner.id);
    if (filled == banners.end()) return;
    if (GameObject* view = filled->second.view.Get()) view->SetActive(true);
  });
}

void SimulatedAdService::DestroyBanner(BannerView banner) {
  auto found = banners.find(banner.id);
  if (found == banners.end()) return;
  // Comes before the erase, because the entry holds the reference to the view.
  TakeOffScreen(found->second.view);
  banners.erase(found);
}

void SimulatedAdService::LoadRewardedAd(Component& owner, const std::string& unitId,
                                        const AdRequest&, LoadCallback onLoaded) {
  LetGoOfRemovedOwners();
  Engine& engine = owner.GetEngine();
  // A failed load uses up a number too, so handles need not be consecutive.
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
           // The entry is made here, not when the load is asked for, and before onLoaded, so the
           // callback can set handlers or show the advertisement at once.
           Ad& ad = ads[handle.id];
           ad.owner = ownerRef;
           ad.engine = engineOfOwner;
           ad.response = response;
           onLoaded(handle, std::nullopt);
         });
}

// Being const it cannot sweep, so it tests the owner itself.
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
  // The order matters: ShowFails counts, and an advertisement that cannot be shown must not use up
  // a turn.
  if (!CanShowAd(handle) || ShowFails()) {
    // Asked again while `shown` is still unchanged, which tells a dropped show from one that was
    // never possible.
    AdError error{CanShowAd(handle) ? kShowDropped : kNotShowable};
    // A dropped show spends the advertisement; the game has to load another.
    ad.shown = true;
    Raise(handle, [error](const RewardedAdEvents& events) {
      if (events.fullScreenFailed) events.fullScreenFailed(error);
    });
    return;
  }
  ad.shown = true;
  // Kept until the countdown ends or the screen is closed, whichever comes first.
  ad.onReward = std::move(onReward);
  ShowScreen(handle, ad);
  AdValue paid = settings.paid;
  // Opened, impression and paid are posted in this order, each as its own call, so no handler runs
  // inside Show.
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
  Scene& scene = ad.owner->GetScene();
  double countdown = settings.countdown;
  // The builder captures the handle, not `ad`: its button listeners and countdown run long after
  // this call, when the entry may be gone.
  Template look("houseAd", [this, handle, countdown](GameObject& root) {
    Scene& s = root.GetScene();
    root.uiRect = Rect{0, 0, 1920, 1080};
    auto& back = root.AddComponent<Image>();
    back.sprite = {"ad_house"};
    back.blocksInput = true;
    GameObject& content = s.CreateUi("adContent", &root, {360, 150, 1200, 700});
    content.AddComponent<Image>().sprite = {"ui_panel"};
    // A press anywhere on the panel counts as a click and leaves the screen open.
    content.AddComponent<Button>().AddListener([this, handle] {
      Raise(handle, [](const RewardedAdEvents& events) {
        if (events.clicked) events.clicked();
      });
    });
    AddImage(s, content, "logo", {300, 40, 600, 240}, "ui_logo");
    AddImage(s, content, "cart", {120, 300, 300, 262}, "cart");
    AddLabel(s, content, "headline", {440, 300, 720, 120}, "iklanJudul", 48);
    AddLabel(s, content, "body", {440, 430, 720, 160}, "iklanIsi", 40);
    Rect caption{260, 920, 1400, 100};
    Text& watch = AddLabel(s, root, "watchCaption", caption, "iklanTonton", 48, kCream);
    Text& earned = AddLabel(s, root, "earnedCaption", caption, "iklanDapat", 48, kCream);
    // Shares its rectangle with the waiting caption, so only one of the two may be active.
    earned.Object().SetActive(false);
    Image& badge = AddImage(s, root, "countdownBadge", {1624, 36, 120, 120}, "ui_round_button");
    Text& left = AddLabel(s, badge.Object(), "countdown", {0, 0, 120, 120}, "", 56, kOrange);
    GameObject& tick = AddImage(s, badge.Object(), "tick", {20, 20, 80, 80}, "icon_tick").Object();
    tick.SetActive(false);
    GameObject& close = s.CreateUi("closeAd", &root, {1776, 36, 120, 120});
    close.AddComponent<Image>().sprite = {"ui_round_button"};
    // Works from the start; closing before the countdown ends gives up the reward.
    close.AddComponent<Button>().AddListener([this, handle] { Close(handle); });
    AddImage(s, close, "icon", {20, 20, 80, 80}, "icon_close");
    auto& timer = root.AddComponent<HouseAdCountdown>();
    // These fields are set in time for OnCreate, because Instantiate runs the creation calls after
    // the tree is built.
    timer.seconds = countdown;
    timer.countdownText = &left;
    timer.watchCaption = &watch.Object();
    timer.earnedCaption = &earned.Object();
    timer.earnedMark = &tick;
    timer.onEnded = [this, handle] { CountdownEnded(handle); };
  });
  ad.screen = scene.Instantiate(look, {}).Ref();
}

void SimulatedAdService::CountdownEnded(RewardedAd handle) {
  auto found = ads.find(handle.id);
  if (found == ads.end() || !found->second.onReward) return;
  // Moved out so the reward is given at most once. The posted call has its own copy, so a close
  // right afterwards does not take it back.
  std::function<void(const AdReward&)> onReward = std::move(found->second.onReward);
  // A moved-from std::function need not be empty, so it is cleared for the check above and for
  // later calls.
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
  // With the callback gone, CountdownEnded has nothing left to give.
  found->second.onReward = nullptr;
  Raise(handle, [](const RewardedAdEvents& events) {
    if (events.fullScreenClosed) events.fullScreenClosed();
  });
}

// Posts one event to the owner's queue. The handlers are read when the call runs, so ones set
// after Show but before then are still used.
void SimulatedAdService::Raise(RewardedAd handle,
                               std::function<void(const RewardedAdEvents&)> raise) {
  auto found = ads.find(handle.id);
  if (found == ads.end() || !found->second.owner) return;
  found->second.engine->GetMainThreadQueue()->Post(found->second.owner, [this, handle, raise] {
    auto ad = ads.find(handle.id);
    if (ad == ads.end()) return;
    // A copy: a handler may let the advertisement go.
    RewardedAdEvents events = ad->second.events;
    raise(events);
    // Looked up afresh, because a handler may have erased the entry and left `ad` invalid.
    auto after = ads.find(handle.id);
    // Let go once it is off the screen and nobody holds it.
    if (after != ads.end() && after->second.destroyed && !after->second.screen) ads.erase(after);
  });
}

void SimulatedAdService::DestroyRewardedAd(RewardedAd handle) {
  auto found = ads.find(handle.id);
  if (found == ads.end()) return;
  // Ends CanShowAd for an entry that has to stay. The reward callback is kept, so a countdown
  // still on screen can pay out.
  found->second.destroyed = true;
  // One on screen stays until its close, which still raises its event.
  if (!found->second.screen) ads.erase(found);
}

void SimulatedAdService::SetEventHandlers(RewardedAd handle, RewardedAdEvents events) {
  auto found = ads.find(handle.id);
  // Replaces the whole set: a handler left empty in `events` removes the earlier one.
  if (found != ads.end()) found->second.events = std::move(events);
}

std::string SimulatedAdService::ResponseInfo(RewardedAd handle) const {
  auto found = ads.find(handle.id);
  // Empty for a handle that was let go or whose load failed.
  return found == ads.end() ? std::string() : found->second.response;
}

std::string SimulatedAdService::ErrorText(const AdError& error) const {
  return error.message;
}

// Entries of removed owners stay until a call that sweeps. It invalidates iterators to what it
// erases, so callers sweep before they look anything up.
void SimulatedAdService::LetGoOfRemovedOwners() {
  std::erase_if(banners, [](const auto& entry) { return !entry.second.owner; });
  std::erase_if(ads, [](const auto& entry) { return !entry.second.owner; });
}

// Sweeps first, so only banners with a living owner count; that is why it is not const.
std::size_t SimulatedAdService::BannerCount() {
  LetGoOfRemovedOwners();
  return banners.size();
}

std::size_t SimulatedAdService::RewardedAdCount() {
  LetGoOfRemovedOwners();
  return ads.size();
}

}  // namespace platform
