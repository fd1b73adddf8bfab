// The banner and the rewarded advertisement on the simulated advertising
// service: the reward, offline play, early closes, loads overlapping a show, a
// failed show, a scene reload with a load in flight, the log lines, and the
// main-thread queue that carries every answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/Ads/AdmobBanner.h"
#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/UangPopUp.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/core/Engine.h"
#include "platform/core/MainThreadQueue.h"
#include "platform/data/DataFile.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"

namespace {

using platform::AdNetwork;
using platform::GameObject;
using platform::LogLevel;
using platform::Scene;
using ::testing::ElementsAre;
using testing_support::TestWorld;

// These three are beginnings of log lines, trailing space included; the tests add the service's
// own text or match by prefix.
constexpr const char* kLoaded = "Rewarded ad loaded with response : ";
constexpr const char* kLoadFailed = "Rewarded ad failed to load an ad with error : ";
constexpr const char* kShowFailed = "Rewarded ad failed to open full screen content with error : ";
// Frames of the default delays: initialisation 0.5 s, a rewarded load 1 s,
// the countdown 5 s.
constexpr int kInit = 30;
constexpr int kLoad = 60;
constexpr int kCountdown = 300;

// The ad component with its button, as the main scene wires them.
void BuildAdScene(Scene& scene, bool buttonStartsOn, AdmobBanner** made) {
  GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
  auto& button = scene.CreateUi("iklanButton", &canvas, {1776, 600, 120, 120})
                     .AddComponent<platform::Button>();
  // The starting state is a parameter because some tests need a button that can be pressed before
  // any load has answered, and others need to see a load switch it on.
  button.interactable = buttonStartsOn;
  auto& ads = scene.CreateObject("admobBanner").AddComponent<AdmobBanner>();
  ads.iklanButton = &button;
  ads.rewardedID = "house-rewarded";
  ads._bannerID = "house-banner";
  // Capturing `ads` by reference binds to the component, not to this function's local name, so the
  // listener may run after the function has returned, as long as the component lives.
  button.AddListener([&ads] { ads.ShowRewardedAd(); });
  ads.tanpaHadiah = &scene.CreateUi("iklanTanpaHadiah", &canvas, {900, 210, 870, 64});
  ads.tanpaHadiah->SetActive(false);
  auto& kabar = scene.CreateObject("kabarUang").AddComponent<KabarUang>();
  // Every pop-up made from this template carries a UangPopUp, which is how PopUps finds it again.
  kabar.uangPrefab =
      platform::Template("uangPopUp", [](GameObject& root) { root.AddComponent<UangPopUp>(); });
  // Null when the caller has no use for the component's address.
  if (made) *made = &ads;
}

// What the money pop-ups of the scene say.
std::vector<int> PopUps(Scene& scene) {
  std::vector<int> amounts;
  for (GameObject* object : scene.Objects()) {
    if (auto* popUp = object->GetComponent<UangPopUp>()) amounts.push_back(popUp->jumlah);
  }
  return amounts;
}

// Holds one world per test and the ad component in it. `ads` is null until a scene has been built,
// so a test calls Start, or builds the scene itself when it needs further objects, before using
// the other helpers.
class AdsTest : public ::testing::Test {
 protected:
  void Start(AdNetwork network = AdNetwork::Online, bool buttonStartsOn = false) {
    // Set before the scene exists, so that the component's first requests already meet the chosen
    // network.
    world.GetAds().SetNetwork(network);
    world.Start([&](Scene& scene) { BuildAdScene(scene, buttonStartsOn, &ads); });
  }

  // The second argument asks for objects that are switched on: the "no reward" caption exists from
  // the start, yet the tests expect null here until it appears.
  GameObject* Shown(const char* name) { return world.GetScene().Find(name, true); }
  platform::Button& Button() { return *Shown("iklanButton")->GetComponent<platform::Button>(); }
  // Taps the middle of the object on screen as a player would, so a button that is off or covered
  // does not react. The ASSERT leaves only this helper; a test whose object is missing records the
  // failure and goes on.
  void Press(const char* name) {
    GameObject* object = Shown(name);
    ASSERT_NE(object, nullptr) << name << " is not shown";
    platform::Rect r = object->ScreenRect();
    world.Tap({r.x + r.width / 2, r.y + r.height / 2});
  }
  // Frames until the button comes on; false if it does not within `limit`.
  bool UntilReady(int limit = kInit + kLoad + 2) {
    // Both conditions are needed, since the button stays on after a show while no advertisement is
    // held. The default limit is 30 + 60 + 2 = 92 frames.
    return world.FramesUntil([&] { return Button().interactable && ads->HasRewardedAd(); }, limit);
  }
  std::vector<std::string> Lines(LogLevel level) {
    std::vector<std::string> texts;
    for (const auto& line : world.GetLog().Lines()) {
      if (line.level == level) texts.push_back(line.text);
    }
    return texts;
  }
  int Count(const std::string& text) {
    int count = 0;
    // The comparison counts as 0 or 1, so this adds up the lines that match the whole text.
    for (const auto& line : world.GetLog().Lines()) count += line.text == text;
    return count;
  }
  std::size_t LogSize() { return world.GetLog().Lines().size(); }

  TestWorld world;
  AdmobBanner* ads = nullptr;
};

// Reads the target from the game's own quest data, so the test notices when the data and the
// number it expects drift apart.
int QuestTarget(int position) {
  platform::DataNode quests =
      platform::LoadDataFile(NOODLECART_SOURCE_ASSETS, "scenes/quests.json");
  return quests.Int("quest/" + std::to_string(position) + "/target");
}

TEST_F(AdsTest, AWatchedAdPaysFiftyThousandAndCountsForTheFirstAdQuest) {
  world.GetStore().SetInt("Uang", 10000);
  // One short of the target of 10, so a single watch must complete the quest.
  world.GetStore().SetInt("IklanDitonton", 9);
  QuestPlayer* quests = nullptr;
  world.Start([&](Scene& scene) {
    BuildAdScene(scene, false, &ads);
    quests = &scene.CreateObject("questPlayer").AddComponent<QuestPlayer>();
    // The list needs its full size before the checks below read positions 15 and 16.
    quests->quest.resize(QuestPlayer::kJumlahQuest);
  });
  ASSERT_TRUE(UntilReady());
  EXPECT_FALSE(quests->quest[15].isCompleted);
  Press("iklanButton");
  ASSERT_NE(Shown("houseAd"), nullptr);
  // The countdown runs 300 frames; the two extra leave room for the reward and its pop-up to
  // arrive.
  world.Frames(kCountdown + 2);
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 60000);
  EXPECT_THAT(PopUps(world.GetScene()), ElementsAre(50000));
  EXPECT_EQ(world.GetStore().GetInt("IklanDitonton"), 10);
  // Quest position 15 asks for 10 watched ads.
  EXPECT_EQ(world.GetStore().GetInt("IklanDitonton"), QuestTarget(15));
  EXPECT_TRUE(quests->quest[15].isCompleted);
  // The neighbouring quest must not be completed along with the first.
  EXPECT_FALSE(quests->quest[16].isCompleted);
  Press("closeAd");
  world.Frames(2);
  EXPECT_EQ(Shown("houseAd"), nullptr);
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 60000) << "paid once";
  EXPECT_EQ(Shown("iklanTanpaHadiah"), nullptr) << "a watched ad is not an early close";
}

TEST_F(AdsTest, TheRewardNeverPassesTheLargestAmountTheStoreHolds) {
  // 2147480000 + 50000 would be 2147530000, which is 46353 more than a 32-bit int can hold; the
  // sum has to stop at the maximum instead of wrapping to a negative amount.
  world.GetStore().SetInt("Uang", 2147480000);
  Start();
  ASSERT_TRUE(UntilReady());
  Press("iklanButton");
  world.Frames(kCountdown + 2);
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 2147483647);
}

TEST_F(AdsTest, AWatchWritesTheLogLinesInOrder) {
  Start();
  ASSERT_TRUE(UntilReady());
  Press("iklanButton");
  world.Frames(2);
  // A tap on the advertisement itself counts as a click. It comes during the countdown, so its
  // line must stand before the load that the reward starts.
  Press("adContent");
  world.Frames(kCountdown);
  Press("closeAd");
  world.Frames(2);
  // "Loading the rewarded ad." appears three times: after initialisation, at the reward and at the
  // close.
  EXPECT_THAT(
      Lines(LogLevel::Info),
      ElementsAre("Creating banner view", "Loading banner ad.", "Loading the rewarded ad.",
                  std::string(kLoaded) +
                      "house advertisement 2 for house-rewarded (simulated, nothing sent)",
                  "Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
                  "Rewarded ad paid 0 IDR.", "Rewarded ad was clicked.", "Loading the rewarded ad.",
                  "Rewarded ad full screen content closed.", "Loading the rewarded ad."));
  EXPECT_THAT(Lines(LogLevel::Error), ElementsAre());
}

TEST_F(AdsTest, TheBannerShowsAtTheBottomCentreInTheStandardProportion) {
  Start();
  // The banner object is made at the end of initialisation, but its advertisement takes another
  // half second, so for a while it exists and is not shown.
  world.Frames(kInit);
  EXPECT_TRUE(ads->HasBanner());
  EXPECT_EQ(Shown("banner"), nullptr) << "empty until an advertisement fills it";
  world.Frames(kInit + 1);
  GameObject* banner = Shown("banner");
  ASSERT_NE(banner, nullptr);
  platform::Rect rect = banner->ScreenRect();
  // A banner at x 576, y 960 of 768 by 120 meets all three checks: 768 / 120 = 6.4 = 320 / 50, its
  // centre is 576 + 384 = 960 and its lower edge 960 + 120 = 1080.
  EXPECT_FLOAT_EQ(rect.width / rect.height, 320.0f / 50.0f);
  EXPECT_FLOAT_EQ(rect.x + rect.width / 2, 960.0f);
  EXPECT_FLOAT_EQ(rect.y + rect.height, 1080.0f);
}

TEST_F(AdsTest, BannerOperationsLogAndReplaceTheirBanner) {
  Start();
  world.Frames(kInit + 1);
  // Remembers the length of the log so that only the lines of the calls below are compared.
  std::size_t before = LogSize();
  // A banner is already there, so this call must destroy it between its own two log lines. Of the
  // two DestroyAd calls after it, the first logs and the second finds nothing to destroy and stays
  // silent.
  ads->CreateBannerView();
  ads->DestroyAd();
  ads->DestroyAd();
  ads->LoadAd();
  world.Frames(2);
  std::vector<std::string> after;
  for (std::size_t i = before; i < LogSize(); ++i) after.push_back(world.GetLog().Lines()[i].text);
  // With no banner, LoadAd creates one (which asks for an advertisement) and asks again.
  EXPECT_THAT(after,
              ElementsAre("Creating banner view", "Destroying banner view.", "Loading banner ad.",
                          "Destroying banner view.", "Creating banner view", "Loading banner ad.",
                          "Loading banner ad."));
  // The service and the scene keep count separately; a banner destroyed in one but left in the
  // other would show up in one of these two checks.
  EXPECT_EQ(world.GetAds().BannerCount(), 1u);
  int banners = 0;
  for (GameObject* object : world.GetScene().Objects()) banners += object->Name() == "banner";
  EXPECT_EQ(banners, 1);
}

TEST_F(AdsTest, OfflineTheButtonGoesOffAndEveryFailureAsksAgainAtMostOnceASecond) {
  Start(AdNetwork::Offline, /*buttonStartsOn=*/true);
  // Frame 31: the load has begun but cannot answer before frame 90, so the button must still be as
  // the scene made it.
  world.Frames(kInit + 1);
  EXPECT_TRUE(Button().interactable) << "as the scene set it until the load ends";
  world.Frames(kLoad);
  EXPECT_FALSE(Button().interactable);
  ASSERT_EQ(Lines(LogLevel::Error).size(), 1u);
  EXPECT_EQ(
      Lines(LogLevel::Error)[0],
      std::string(kLoadFailed) + "no network (failed loads are answered at most once a second)");
  // Ten more seconds at 60 frames a second. With the failure already logged, one failure a second
  // makes ten or eleven.
  world.Frames(60 * 10);
  const std::size_t failures = Lines(LogLevel::Error).size();
  EXPECT_GE(failures, 10u);
  EXPECT_LE(failures, 11u) << "at most one failed load a second";
  // Each failure asked for a new load at once, and that one is in flight.
  EXPECT_EQ(Count("Loading the rewarded ad."), static_cast<int>(failures) + 1);
  EXPECT_EQ(world.GetAds().RewardedLoads(), static_cast<int>(failures) + 1);
  for (const std::string& line : Lines(LogLevel::Error)) EXPECT_EQ(line, Lines(LogLevel::Error)[0]);
  EXPECT_FALSE(Button().interactable);
  EXPECT_EQ(Shown("banner"), nullptr) << "no banner fills with no network";
  // The button is off but still on screen, so the tap lands on it and must have no effect.
  Press("iklanButton");
  world.Frames(1);
  EXPECT_EQ(Shown("houseAd"), nullptr);
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 0);
}

TEST_F(AdsTest, ManyLoadsAtOnceStillGetAtMostOneFailureASecond) {
  Start(AdNetwork::Offline);
  world.Frames(kInit + 1);
  // Five loads on top of the component's own. If each of the six retried at its own pace, five
  // seconds would bring about thirty failures.
  for (int i = 0; i < 5; ++i) ads->LoadRewardedAd();
  world.Frames(60 * 5);
  // Six loads retry on their own; the service spaces all their failures.
  EXPECT_LE(Lines(LogLevel::Error).size(), 5u);
  // The lower bound shows that the spacing delays the answers and does not stop them. The first
  // failure cannot come before frame 90 of the 331, which is why four are enough.
  EXPECT_GE(Lines(LogLevel::Error).size(), 4u);
}

TEST_F(AdsTest, AnAdvertisementCanBeShownOnceAndInitialisationNeedsNoNetwork) {
  Start(AdNetwork::Offline);
  world.Frames(kInit + 1);
  EXPECT_TRUE(ads->HasBanner()) << "initialised with no network";
  // The network comes back only after initialisation, so the banner above was made without it.
  world.GetAds().SetNetwork(AdNetwork::Online);
  std::optional<platform::RewardedAd> loaded;
  // Asks the service directly, with the component as owner. The error is ignored: after a failure
  // `loaded` stays empty and the wait below runs out.
  world.GetAds().LoadRewardedAd(*ads, "probe", {},
                                [&](std::optional<platform::RewardedAd> ad,
                                    std::optional<platform::AdError>) { loaded = ad; });
  ASSERT_TRUE(world.FramesUntil([&] { return loaded.has_value(); }, kLoad + 2));
  EXPECT_TRUE(world.GetAds().CanShowAd(*loaded));
  // Showing uses the advertisement up, so it can no longer be shown even before it is destroyed.
  world.GetAds().Show(*loaded, [](const platform::AdReward&) {});
  EXPECT_FALSE(world.GetAds().CanShowAd(*loaded));
  world.GetAds().DestroyRewardedAd(*loaded);
  EXPECT_FALSE(world.GetAds().CanShowAd(*loaded));
}

TEST_F(AdsTest, APressBeforeTheFirstLoadDoesNothing) {
  // With the button on from the start the tap gets through to ShowRewardedAd, which then has no
  // advertisement to show.
  Start(AdNetwork::Online, /*buttonStartsOn=*/true);
  world.Frames(kInit + 2);
  std::size_t before = LogSize();
  Press("iklanButton");
  world.Frames(2);
  EXPECT_EQ(LogSize(), before) << "nothing is logged";
  EXPECT_EQ(Shown("houseAd"), nullptr);
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 0);
}

TEST_F(AdsTest, ClosingEarlyPaysNothingAndLoadsAgain) {
  Start();
  ASSERT_TRUE(UntilReady());
  Press("iklanButton");
  // 290 of the 300 frames: even a close just before the end must pay nothing.
  world.Frames(kCountdown - 10);
  int loadsBefore = world.GetAds().RewardedLoads();
  Press("closeAd");
  world.Frames(2);
  EXPECT_EQ(Shown("houseAd"), nullptr);
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 0);
  EXPECT_EQ(world.GetStore().GetInt("IklanDitonton"), 0);
  // One load and not two, because the load that goes with the reward has not happened.
  EXPECT_EQ(world.GetAds().RewardedLoads(), loadsBefore + 1);
  EXPECT_EQ(world.GetLog().Lines().back().text, "Loading the rewarded ad.");
  // It says so for three seconds, and shows no money pop-up.
  EXPECT_NE(Shown("iklanTanpaHadiah"), nullptr);
  EXPECT_TRUE(PopUps(world.GetScene()).empty());
  // The caption's three seconds are 180 frames. It must still be there after these 170 and gone
  // after 20 more.
  world.Frames(170);
  EXPECT_NE(Shown("iklanTanpaHadiah"), nullptr);
  world.Frames(20);
  EXPECT_EQ(Shown("iklanTanpaHadiah"), nullptr);
  // Ten frames of the countdown were left at the close. Waiting a whole countdown shows that it
  // did not run on unseen and pay late.
  world.Frames(kCountdown);
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 0) << "the countdown ended with the screen";
  ASSERT_TRUE(UntilReady());
}

TEST_F(AdsTest, TheRewardAndTheCloseEachLoadAndAPressWaitsForALoadToEnd) {
  Start();
  ASSERT_TRUE(UntilReady());
  int loads = world.GetAds().RewardedLoads();
  Press("iklanButton");
  world.Frames(kCountdown + 1);
  EXPECT_EQ(world.GetAds().RewardedLoads(), loads + 1) << "the reward starts a load";
  // This is the state in which the button looks ready though no advertisement is held; the press
  // further down tests it.
  EXPECT_TRUE(Button().interactable);
  EXPECT_FALSE(ads->HasRewardedAd());
  Press("closeAd");
  world.Frames(1);
  EXPECT_EQ(world.GetAds().RewardedLoads(), loads + 2) << "the close starts another";
  EXPECT_TRUE(Button().interactable) << "left on after a show";
  Press("iklanButton");
  world.Frames(1);
  EXPECT_EQ(Shown("houseAd"), nullptr) << "no advertisement is set yet";
  // 62 frames are enough because the reward's load started before the close and needs 60.
  ASSERT_TRUE(UntilReady(kLoad + 2));
  Press("iklanButton");
  EXPECT_NE(Shown("houseAd"), nullptr);
  // Both loads ended with advertisements; once this one is closed and the
  // next load ends, the service keeps only the one in use.
  world.Frames(kLoad);
  Press("closeAd");
  world.Frames(kLoad + 2);
  EXPECT_TRUE(ads->HasRewardedAd());
  EXPECT_EQ(world.GetAds().RewardedAdCount(), 1u);
}

TEST_F(AdsTest, AFlakyShowFailsWithItsErrorPaysNothingAndLoadsAgain) {
  Start(AdNetwork::Flaky);
  ASSERT_TRUE(UntilReady());
  Press("iklanButton");
  world.Frames(2);
  EXPECT_EQ(Shown("houseAd"), nullptr);
  // Checked with ASSERT because the next line reads the first element, which an empty list does
  // not have.
  ASSERT_FALSE(Lines(LogLevel::Error).empty());
  EXPECT_EQ(Lines(LogLevel::Error)[0],
            std::string(kShowFailed) + "the network dropped the advertisement as it opened");
  EXPECT_EQ(world.GetLog().Lines().back().text, "Loading the rewarded ad.");
  // The flaky network drops that second load too; the retry gets through.
  world.Frames(kLoad + 1);
  EXPECT_FALSE(Button().interactable);
  EXPECT_EQ(
      Lines(LogLevel::Error).back(),
      std::string(kLoadFailed) +
          "the network dropped the request (failed loads are answered at most once a second)");
  ASSERT_TRUE(UntilReady(kLoad + 2));
  Press("iklanButton");
  world.Frames(kCountdown + 2);
  // The store started at 0, so exactly one reward was paid and the failed show added nothing.
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 50000) << "the second show plays";
}

// Rebuilds the ad scene, as a language change reloads the scenes.
class AdSceneBuilder : public platform::SceneBuilder {
 public:
  // Passes null because the component is replaced at each reload and a kept pointer would dangle.
  void Build(Scene& scene) override { BuildAdScene(scene, false, nullptr); }
};

TEST(AdsSceneReload, ALoadInFlightNeverReachesTheRemovedComponentAndOneBannerStays) {
  TestWorld world;
  std::vector<std::unique_ptr<platform::SceneBuilder>> list;
  list.push_back(std::make_unique<AdSceneBuilder>());
  world.StartList(std::move(list));
  world.Frames(kInit + 10);  // initialised, banner and rewarded loads in flight
  // Frame 40: both loads began at frame 30 and have not answered yet.
  world.GetEngine().LoadScene(0);
  world.Frames(1);
  // 120 frames cover both generations. The old load was due 50 frames after the reload, and the
  // new component needs 90 for its initialisation and load.
  world.Frames(kInit + kLoad + 30);
  int loaded = 0;
  for (const auto& line : world.GetLog().Lines()) loaded += line.text.starts_with(kLoaded);
  EXPECT_EQ(loaded, 1) << "only the new component's load answered";
  int banners = 0;
  for (GameObject* object : world.GetScene().Objects()) banners += object->Name() == "banner";
  EXPECT_EQ(banners, 1);
  // Banners and rewarded advertisements of the removed component must be gone from the service as
  // well, not only from the scene.
  EXPECT_EQ(world.GetAds().BannerCount(), 1u);
  EXPECT_EQ(world.GetAds().RewardedAdCount(), 1u);
  EXPECT_NE(world.GetScene().Find("banner", true), nullptr);
}

TEST(AdsRepeat, HeadlessAnswersComeInTheSameFrameEveryRun) {
  auto frameReady = [] {
    // The world is made inside the lambda, so each run starts from its own frame 0 with a new
    // service and worker.
    TestWorld world;
    AdmobBanner* ads = nullptr;
    world.Start([&](Scene& scene) { BuildAdScene(scene, false, &ads); });
    // A slow worker thread must not change the frame.
    world.FramesUntil([&] { return ads->HasRewardedAd(); }, 500);
    return world.GetEngine().Frame();
  };
  // An exact frame, 30 + 60 = 90, and not an upper bound: an answer that came one frame early or
  // late on a busy machine would fail here.
  EXPECT_EQ(frameReady(), kInit + kLoad);
  EXPECT_EQ(frameReady(), kInit + kLoad);
}

// Records the thread that ran each of the service's callbacks.
struct ThreadProbe {
  // Guards the list because the test cannot assume what it sets out to prove: if a callback did
  // run on another thread, recording it must not become a data race.
  std::mutex mutex;
  std::vector<std::thread::id> threads;
  void Record() {
    std::lock_guard lock(mutex);
    threads.push_back(std::this_thread::get_id());
  }
};

TEST(AdsThreads, CallbacksFromTheServiceThreadRunOnTheMainThread) {
  TestWorld world;
  // In the window the worker answers in real time; so it does here, quickly.
  platform::SimulatedAdSettings quick;
  // Delays in seconds, kept short because the worker waits them out in real time here.
  quick.initializeDelay = 0.01;
  quick.bannerDelay = 0.01;
  quick.rewardedDelay = 0.02;
  world.GetAds().SetSettings(quick);
  AdmobBanner* ads = nullptr;
  world.Start([&](Scene& scene) { BuildAdScene(scene, false, &ads); });
  // From here an answer runs at the first drain after it is given instead of at a fixed frame, so
  // it depends on the worker's real timing.
  world.GetEngine().SetDeterministicLoads(false);
  ThreadProbe probe;
  platform::Component& owner = *ads;
  std::atomic<int> done{0};
  for (int i = 0; i < 6; ++i) {
    world.GetAds().LoadRewardedAd(
        owner, "probe", {},
        [&](std::optional<platform::RewardedAd>, std::optional<platform::AdError>) {
          probe.Record();
          // Counted after recording, so once `done` shows seven, the ids of all seven callbacks
          // are in the list. Six come from the loads and one from Initialize.
          ++done;
        });
  }
  world.GetAds().Initialize(owner, [&] {
    probe.Record();
    ++done;
  });
  // Frames alone would pass faster than the worker can answer, hence the sleep. The 2000 rounds
  // allow at least four seconds before the test gives up.
  for (int i = 0; i < 2000 && done < 7; ++i) {
    world.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(done, 7);
  // Compares with the test's own thread, which is the one that runs the frames.
  for (std::thread::id id : probe.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadQueue, PostsFromOtherThreadsRunAtTheDrainInOrderOnTheMainThread) {
  TestWorld world;
  world.Start([](Scene& scene) { scene.CreateObject("target"); });
  platform::ObjectRef target = world.GetScene().Find("target")->Ref();
  auto& queue = *world.GetEngine().GetMainThreadQueue();
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  std::vector<std::thread> posters;
  for (int t = 0; t < 4; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        // `t` and `i` are copied because the call runs after both loops have moved on or ended.
        // The lists need no lock, since the calls append to them during the drain on the main
        // thread.
        queue.Post(target, [&, t, i] {
          // Packs thread and position into one number: 2037 is post 37 of thread 2, taken apart
          // again below with / and %.
          ran.push_back(t * 1000 + i);
          threads.push_back(std::this_thread::get_id());
        });
      }
    });
  }
  // Joining first makes sure that the 200 posts are in the queue, so an empty list proves that
  // they wait for the drain.
  for (std::thread& poster : posters) poster.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs before the frame's drain";
  world.Frames(1);
  ASSERT_EQ(ran.size(), 200u);
  for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  // Order is checked within each thread only, because how the four threads' posts interleave
  // changes from run to run.
  for (int t = 0; t < 4; ++t) {
    std::vector<int> mine;
    for (int value : ran) {
      if (value / 1000 == t) mine.push_back(value % 1000);
    }
    EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end())) << "thread " << t;
  }
}

TEST(MainThreadQueue, ACallForARemovedObjectIsDropped) {
  TestWorld world;
  world.Start([](Scene& scene) { scene.CreateObject("target"); });
  GameObject& object = *world.GetScene().Find("target");
  // The reference is taken while the object exists; afterwards it names an object that is gone, as
  // an answer arriving late would.
  platform::ObjectRef target = object.Ref();
  bool ran = false;
  world.GetScene().Remove(object);
  world.Frames(1);
  std::thread([&] {
    world.GetEngine().GetMainThreadQueue()->Post(target, [&] { ran = true; });
  }).join();
  world.Frames(1);
  EXPECT_FALSE(ran);
  // The call must have left the queue, not just been passed over, or calls for removed objects
  // would pile up.
  EXPECT_EQ(world.GetEngine().GetMainThreadQueue()->Pending(), 0u);
}

TEST(MainThreadQueue, DeterministicDrainsWaitForADueAnswerAndHoldAnEarlyOne) {
  TestWorld world;
  world.Start([](Scene& scene) { scene.CreateObject("target"); });
  platform::ObjectRef target = world.GetScene().Find("target")->Ref();
  // A queue of the test's own, apart from the engine's, so that the test chooses the time given to
  // each drain.
  platform::MainThreadQueue queue;
  bool late = false;
  bool early = false;
  auto slow = queue.Reserve(target, 1.0);
  auto quick = queue.Reserve(target, 2.0);
  // Given at once although it is due at 2.0, while the one due at 1.0 comes 50 ms later from
  // another thread: the answers arrive in the opposite order to their times.
  queue.Fulfil(quick, [&] { early = true; });
  std::thread worker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    queue.Fulfil(slow, [&] { late = true; });
  });
  // Nothing is due at 0.5, so this drain must return without waiting for the worker.
  queue.Drain(0.5, true);
  EXPECT_FALSE(late);
  queue.Drain(1.0, true);  // waits for the slow thread
  EXPECT_TRUE(late);
  EXPECT_FALSE(early) << "given early, still held until its time";
  // The held answer runs as soon as the drain's time reaches its own.
  queue.Drain(2.0, true);
  EXPECT_TRUE(early);
  worker.join();
}

TEST(MainThreadQueue, ATimedCallWaitsForItsTimeInTheWindowToo) {
  TestWorld world;
  world.Start([](Scene& scene) { scene.CreateObject("target"); });
  platform::ObjectRef target = world.GetScene().Find("target")->Ref();
  platform::MainThreadQueue queue;
  std::vector<int> ran;
  queue.PostAt(target, 1.0, [&] { ran.push_back(1); });
  // Due at the same time as the call before it, so the two must run in the order they were posted.
  queue.PostAt(target, 1.0, [&] { ran.push_back(2); });
  // Due at 5.0 but already given. With `false` as the drain's second argument a reserved answer
  // does not wait for its time, so it runs first, at 0.5.
  auto given = queue.Reserve(target, 5.0);
  queue.Fulfil(given, [&] { ran.push_back(3); });
  queue.Drain(0.5, false);
  EXPECT_THAT(ran, ElementsAre(3))
      << "a given answer runs at once in the window, a timed one waits";
  queue.Drain(1.0, false);
  EXPECT_THAT(ran, ElementsAre(3, 1, 2));
  EXPECT_EQ(queue.Pending(), 0u);
}

// The browser build has no threads: the service's answers wait in the queue for their
// delay on the real-time clock, and the game sees what it sees with the worker.
TEST(AdsWithoutAThread, AnswersComeAfterTheirDelayAndAWatchPays) {
  TestWorld world;
  // Set before the scene starts, so that initialisation and the first loads already go without a
  // worker.
  world.GetAds().SetWorkerThread(false);
  world.GetStore().SetInt("Uang", 10000);
  AdmobBanner* ads = nullptr;
  world.Start([&](Scene& scene) { BuildAdScene(scene, false, &ads); });
  // The window's way, where a given answer runs at once: only its due time holds it back.
  world.GetEngine().SetDeterministicLoads(false);
  auto ready = [&] {
    auto* button = world.GetScene().Find("iklanButton", true)->GetComponent<platform::Button>();
    return button->interactable && ads->HasRewardedAd();
  };
  // Stops at frame 88, two short of the 90 that initialisation and load take together. The next
  // wait allows four more, so the answer has to come between frames 88 and 92.
  world.Frames(kInit + kLoad - 2);
  EXPECT_FALSE(ready()) << "answered before its delay";
  ASSERT_TRUE(world.FramesUntil(ready, 4));
  GameObject* button = world.GetScene().Find("iklanButton", true);
  platform::Rect r = button->ScreenRect();
  // Taps by hand what Press does in the fixture, which this test does not use.
  world.Tap({r.x + r.width / 2, r.y + r.height / 2});
  ASSERT_NE(world.GetScene().Find("houseAd", true), nullptr);
  world.Frames(kCountdown + 2);
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 60000);
  EXPECT_THAT(PopUps(world.GetScene()), ElementsAre(50000));
  EXPECT_NE(world.GetScene().Find("banner", true), nullptr) << "the banner was filled";
}

TEST(SimulatedAdSettings, BadValuesStopTheLoadWithTheirPlace) {
  // Each text has one wrong value: a negative delay, a countdown of zero, a banner whose lower
  // edge lies at 1000 + 120 = 1120, below the canvas's 1080, and a currency that is not three
  // capitals.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"initializeDelay": -1, "bannerDelay": 0.5, "rewardedDelay": 1, "countdown": 5,
           "banner": [576, 960, 768, 120], "paid": {"value": 0, "currencyCode": "IDR"}})",
       "ads.json: at /service/initializeDelay: expected seconds from 0 to 60, found -1"},
      {R"({"initializeDelay": 1, "bannerDelay": 0.5, "rewardedDelay": 1, "countdown": 0,
           "banner": [576, 960, 768, 120], "paid": {"value": 0, "currencyCode": "IDR"}})",
       "ads.json: at /service/countdown: expected more than 0 seconds, found 0"},
      {R"({"initializeDelay": 1, "bannerDelay": 0.5, "rewardedDelay": 1, "countdown": 5,
           "banner": [576, 1000, 768, 120], "paid": {"value": 0, "currencyCode": "IDR"}})",
       "ads.json: at /service/banner: expected [x, y, width, height] inside the 1920 x 1080 "
       "canvas, found [576, 1000, 768, 120]"},
      {R"({"initializeDelay": 1, "bannerDelay": 0.5, "rewardedDelay": 1, "countdown": 5,
           "banner": [576, 960, 768, 120], "paid": {"value": 0, "currencyCode": "rupiah"}})",
       "ads.json: at /service/paid/currencyCode: expected a currency code of three capitals, "
       "found \"rupiah\""},
  };
  for (const auto& [text, message] : cases) {
    // Adds the expected message to a failure's report, which shows which of the four cases went
    // wrong.
    SCOPED_TRACE(message);
    // The text is wrapped in a "service" member so that the places in the messages begin with
    // /service.
    platform::DataNode root =
        platform::ParseDataText(std::string(R"({"service": )") + text + "}", "ads.json");
    try {
      platform::ReadSimulatedAdSettings(root.Child("service"));
      // Reached only if reading did not throw, so a bad value that is accepted fails the test.
      ADD_FAILURE() << "accepted";
    } catch (const platform::DataError& error) {
      // The whole message is compared, so the file name, the place and the value found are all
      // part of what is tested.
      EXPECT_EQ(error.Message(), message);
    }
  }
}

}  // namespace
