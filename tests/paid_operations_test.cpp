// Whatever the player pays for, a kill at any frame of the operation leaves a
// save that holds what was paid exactly when it holds what was bought: each
// operation is played on a save file whose every commit is read back as a kill
// would find it, with the state at each frame's end taken as the next save of
// anything else (a sale, the clock) would commit it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Scripts/Ads/AdmobBanner.h"
#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/GameManager/WaktuManager.h"
#include "Scripts/MiniGames/MemoryMatch.h"
#include "Scripts/MiniGames/SlotMachine.h"
#include "Scripts/MiniGames/SuitJepang.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/PengemisUang.h"
#include "Scripts/Others/Tuyul.h"
#include "Scripts/Quest/MyQuest.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "platform/core/Random.h"
#include "platform/data/AssetsDir.h"
#include "scenes/SceneList.h"
#include "support/GameRun.h"
#include "support/KillWatch.h"
#include "support/MiniGameFixture.h"
#include "support/SaveProbe.h"
#include "support/ShopFixture.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

using testing_support::MiniGameFixture;
using testing_support::ShopFixture;
using testing_support::TestWorld;
using testsupport::KillWatch;
using testsupport::SavedState;

constexpr int kSecond = 60;  // frames

SavedState Now(TestWorld& world) {
  return KillWatch::InMemory(world.GetStore());
}

// Before, then after: every state seen is one of the two, and the last commit holds the after.
void ExpectWhole(KillWatch& watch, TestWorld& world, const SavedState& before,
                 const std::string& what) {
  SavedState after = Now(world);
  EXPECT_NE(before, after) << what << " changed nothing";
  watch.ExpectOnly({before, after}, what);
  watch.ExpectSavedAs(after, what);
}

// ---------------------------------------------------------------- shops

TEST(PaidOperations, EachPurchaseInTheShopsIsSavedWholeWithItsPrice) {
  struct Case {
    const char* what;
    std::vector<const char*> presses;  // the last one pays
  };
  const Case cases[] = {
      {"an ingredient order",
       {"bukaTokoBahan", "TambahMie", "TambahMie", "TambahAyam", "TambahSawi", "Order"}},
      {"a table", {"bukaTokoMeja", "BeliMeja1"}},
      {"an ingredient upgrade", {"bukaUpgrade", "kartuMie/Upgrade"}},
      {"an equipment upgrade", {"bukaUpgrade", "ShowContent[1]", "kartuMeja/UpgradePeralatan"}},
      {"the cart's upgrade", {"bukaUpgrade", "ShowContent[2]", "kartuGerobak/UpgradeGrobak"}},
      {"the patience upgrade", {"bukaUpgrade", "ShowContent[3]", "kartuKesabaran/UpgradeJam"}},
      {"the spawn upgrade", {"bukaUpgrade", "ShowContent[3]", "kartuJampasir/UpgradeJam"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KillWatch watch;
    ShopFixture toko;
    watch.Attach(toko.world);
    toko.world.GetStore().SetInt("Uang", 5000000);
    toko.Start();
    watch.Begin();
    const SavedState before = Now(toko.world);
    for (const char* press : c.presses) toko.Press(press);
    ExpectWhole(watch, toko.world, before, c.what);
  }
}

// ---------------------------------------------------------------- mini-games

// The entry fee buys the play, which a kill ends as closing the panel does;
// the prize is saved with nothing owed for it.
TEST(PaidOperations, AMiniGamesEntryAndPrizeAreEachSavedWhole) {
  KillWatch watch;
  MiniGameFixture game;
  watch.Attach(game.world);
  game.world.GetStore().SetInt("Uang", 500000);
  game.Start();

  // The memory match, won on the deal in order: card i pairs with card i + 6.
  game.OpenMemory();
  watch.Begin();
  SavedState before = Now(game.world);
  for (int i = 11; i >= 1; --i) game.world.GetRandom().QueueInt(i);
  game.Press("Mulai");
  SavedState playing = Now(game.world);
  watch.ExpectSavedAs(playing, "the memory match's entry");
  for (int face = 0; face < 6; ++face) {
    game.Press("OpenCard[" + std::to_string(face) + "]");
    game.Press("OpenCard[" + std::to_string(face + 6) + "]");
    game.world.Frames(kSecond);
  }
  ASSERT_TRUE(game.Shown("panelHadiah")) << "the memory match was not won";
  SavedState won = Now(game.world);
  EXPECT_EQ(won.at("Uang"), 500000 - MemoryMatch::kBiayaMain + MemoryMatch::kHadiahMenang);
  watch.ExpectOnly({before, playing, won}, "the memory match");
  watch.ExpectSavedAs(won, "the memory match's prize");
  game.Press("panelHadiah/Tutup");
  game.Press("panelMemory/Tutup");

  // The duel, won in six rounds on both hands in order (G, G, B, B, K, K).
  game.OpenSuit();
  watch.Begin();
  before = Now(game.world);
  for (int hand = 0; hand < 2; ++hand) {
    for (int n = 6; n > 1; --n) game.world.GetRandom().QueueInt(n - 1);
  }
  game.Press("StartGame");
  playing = Now(game.world);
  watch.ExpectSavedAs(playing, "the duel's entry");
  SuitJepang& suit = *game.parts.suitJepang;
  for (auto [mine, theirs] : {std::pair{Kartu::Batu, Kartu::Gunting},
                              {Kartu::Batu, Kartu::Gunting},
                              {Kartu::Kertas, Kartu::Batu},
                              {Kartu::Kertas, Kartu::Batu},
                              {Kartu::Gunting, Kartu::Kertas},
                              {Kartu::Gunting, Kartu::Kertas}}) {
    auto index = [](const std::vector<Kartu>& hand, Kartu kartu) {
      return static_cast<int>(std::find(hand.begin(), hand.end(), kartu) - hand.begin());
    };
    game.Press("PilihKartu[" + std::to_string(index(suit.kartuPlayer, mine)) + "]");
    game.world.GetRandom().QueueInt(index(suit.kartuAI, theirs));
    game.Press("BukaKartuAI");
    game.world.Frames(4 * kSecond);
  }
  won = Now(game.world);
  EXPECT_EQ(won.at("Uang"), before.at("Uang") - SuitJepang::kBiayaMain + SuitJepang::kHadiahMenang);
  watch.ExpectOnly({before, playing, won}, "the duel");
  watch.ExpectSavedAs(won, "the duel's prize");
  EXPECT_EQ(game.world.GetRandom().Failures(), "");
}

struct Slot : MiniGameFixture {
  Slot(KillWatch& watch, int uang) {
    watch.Attach(world);
    world.GetStore().SetInt("Uang", uang);
    Start();
    parts.slotMachine->spinDuration = 0.04f;  // three draws a reel
    OpenSlot();
  }
  // Spins whose three reels all stop on the money picture.
  void QueueMoneySpins(int count) {
    SlotMachine& slot = *parts.slotMachine;
    for (int i = 0; i < count * 3 * 3; ++i) world.GetRandom().QueueFloat(slot.peluang[0] / 2.0f);
  }
};

TEST(PaidOperations, ASingleSpinIsSavedWithItsPrice) {
  KillWatch watch;
  Slot slot(watch, 100000);
  watch.Begin();
  const SavedState before = Now(slot.world);
  slot.QueueMoneySpins(1);
  slot.Press("spinButton");
  const SavedState spinning = Now(slot.world);
  watch.ExpectSavedAs(spinning, "the spin's price");
  slot.world.Frames(5 * kSecond);
  const SavedState won = Now(slot.world);
  EXPECT_EQ(won.at("Uang"), 100000 - SlotMachine::kHargaSpin + SlotMachine::kHadiahUang);
  watch.ExpectOnly({before, spinning, won}, "a single spin");
  watch.ExpectSavedAs(won, "the spin's prize");
  EXPECT_EQ(slot.world.GetRandom().Failures(), "");
}

// A batch's spin leaves the owed count together with its prize: a kill in the
// prize display must not find the prize paid and the spin still owed.
TEST(PaidOperations, EachAutomaticSpinLeavesTheOwedCountWithItsPrize) {
  constexpr int kBatch = 6;
  constexpr int kStart = 100000;
  KillWatch watch;
  Slot slot(watch, kStart);
  slot.parts.slotMachine->jumlahSpinDibeli = kBatch;
  watch.Begin();
  slot.QueueMoneySpins(kBatch);
  slot.Press("autoSpinButton");
  ASSERT_TRUE(slot.world.FramesUntil(
      [&] { return slot.world.GetStore().GetInt("SpinCount", -1) == 0; }, 60 * kSecond));
  slot.world.Frames(5 * kSecond);
  watch.ExpectEach(
      [](const SavedState& state) -> std::string {
        const double uang = state.at("Uang");
        auto owed = state.find("SpinCount");
        if (owed == state.end() && uang == kStart) return "";  // not bought yet
        if (owed == state.end()) return "money " + std::to_string(uang) + " with no spins owed";
        const double paidOut = (kBatch - owed->second) * SlotMachine::kHadiahUang;
        const double expected = kStart - kBatch * SlotMachine::kHargaSpin + paidOut;
        if (uang == expected) return "";
        return std::to_string(static_cast<int>(owed->second)) + " spins owed with money " +
               std::to_string(static_cast<int>(uang)) + " (those spins would leave " +
               std::to_string(static_cast<int>(expected)) + ")";
      },
      "a batch of automatic spins");
  EXPECT_EQ(slot.Uang(),
            kStart - kBatch * SlotMachine::kHargaSpin + kBatch * SlotMachine::kHadiahUang);
  EXPECT_EQ(slot.world.GetRandom().Failures(), "");
}

// ---------------------------------------------------------------- the street

// The whole game on a closed street (no customers, the clock standing still),
// played on a watched save.
struct Street {
  explicit Street(KillWatch& watch, std::initializer_list<std::pair<const char*, int>> keys) {
    watch.Attach(world);
    world.UseRandom(random);
    world.GetLocalization().Load(platform::AssetsDir() / "text");
    platform::Store& store = world.GetStore();
    store.SetInt("PertamaKali", 1);
    store.SetInt("Tutorial", 1);
    store.SetInt("Jam", WaktuManager::kJamTutup);
    for (const auto& [key, value] : keys) store.SetInt(key, value);
    world.StartList(scenes::MakeSceneList(), 1);
    world.Frames(10);
  }
  platform::Scene& scene() { return world.GetScene(); }
  template <typename T>
  T& Find() {
    T* component = scene().FindComponent<T>();
    EXPECT_NE(component, nullptr);
    return *component;
  }

  platform::SeededRandom random{7};
  TestWorld world;
};

TEST(PaidOperations, EachGiftAndLossOnTheStreetIsSavedWhole) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<const char*, int>> keys;
    std::function<void(Street&)> act;  // between two frames
  };
  // The quest's card claims it, as its button would.
  auto claim = [](int levelQuest) {
    return [levelQuest](Street& street) {
      MyQuest* card = nullptr;
      for (platform::GameObject* object : street.scene().Objects()) {
        MyQuest* quest = object->GetComponent<MyQuest>();
        if (quest && quest->levelQuest == levelQuest) card = quest;
      }
      ASSERT_NE(card, nullptr);
      ASSERT_TRUE(card->quest->isCompleted);
      card->ClaimReward();
    };
  };
  const Case cases[] = {
      {"the starter pack", {}, [](Street& street) { street.Find<BahanManager>().StarterPack(); }},
      {"a quest's money", {{"Terjual", 100}}, claim(0)},
      {"a quest's album item", {{"Terjual", 5000}}, claim(2)},
      {"the beggar's gift",
       {{"Uang", 100000}},
       [](Street& street) {
         WaktuManager& jam = street.Find<WaktuManager>();
         street.scene().Instantiate(jam.pengemisPrefab, jam.PositionSpawn.back());
         platform::GameObject* uang = street.scene().Find("pengemis/mintapanel/pengemisUang");
         ASSERT_NE(uang, nullptr);
         uang->GetComponent<PengemisUang>()->OnTap();
       }},
      {"the theft",
       {{"Uang", 100000}},
       [](Street& street) {
         WaktuManager& jam = street.Find<WaktuManager>();
         platform::GameObject& tuyul =
             street.scene().Instantiate(jam.tuyulPrefab, jam.PositionSpawn.front());
         tuyul.GetComponent<Tuyul>()->OnTriggerStart(*street.scene().Find("triggerBeli"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KillWatch watch;
    Street street(watch, c.keys);
    watch.Begin();
    const SavedState before = Now(street.world);
    street.world.Frames(1);
    c.act(street);
    street.world.Frames(1);
    ExpectWhole(watch, street.world, before, c.what);
  }
}

TEST(PaidOperations, TheRewardedAdsPrizeIsSavedWithTheAdCounted) {
  KillWatch watch;
  Street street(watch, {{"Uang", 1000}});
  AdmobBanner& banner = street.Find<AdmobBanner>();
  // The ad loads before it is offered.
  street.world.Frames(10 * kSecond);
  watch.Begin();
  const SavedState before = Now(street.world);
  banner.ShowRewardedAd();
  ASSERT_TRUE(street.world.FramesUntil(
      [&] { return street.world.GetStore().GetInt("IklanDitonton", 0) == 1; }, 120 * kSecond));
  street.world.Frames(1);
  ExpectWhole(watch, street.world, before, "the rewarded ad");
}

// ---------------------------------------------------------------- real kills

// The game itself, headless on a script, its output in the folder.
pid_t SpawnGame(const std::filesystem::path& folder, const std::string& seed) {
  std::string program = NOODLECART_BINARY;
  std::string script = (folder / "script.txt").string();
  std::string save = (folder / "save.db").string();
  std::string out = (folder / "out.txt").string();
  std::string headless = "--headless", scriptFlag = "--script", saveFlag = "--save",
              seedFlag = "--seed", seedValue = seed;
  char* argv[] = {program.data(),  headless.data(),  scriptFlag.data(),
                  script.data(),   saveFlag.data(),  save.data(),
                  seedFlag.data(), seedValue.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, out.c_str(), O_WRONLY | O_APPEND, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// What a batch's spins have paid out so far, as the save holds it.
struct Payout {
  int owed = -1;  // "SpinCount"; -1 before the batch is in the save
  std::string paid;

  static Payout Of(const testsupport::SaveProbe& probe) {
    Payout payout;
    for (const auto& [key, row] : probe.rows) {
      if (key == "SpinCount") payout.owed = static_cast<int>(row.intValue);
      bool prize = key == "Uang" || key.starts_with("Stok") || key.starts_with("Koleksi");
      if (prize) payout.paid += key + "=" + std::to_string(row.intValue) + " ";
    }
    return payout;
  }
};

// The game killed at random moments of a batch of automatic spins, on a street
// where nothing else pays (no stock to sell, no thief before evening): every
// kill that finds the same spins owed finds the same prizes paid. A prize paid
// while its spin is still owed shows as two payouts for one owed count.
TEST(PaidOperations, KillsDuringABatchNeverFindAPrizePaidForASpinStillOwed) {
  constexpr int kKills = 16;
  const char* kSeed = "11";
  using Clock = std::chrono::steady_clock;
  std::mt19937 random(20270102u);
  std::map<int, std::map<std::string, std::string>> payouts;  // owed -> paid -> where seen
  // Run 0 plays the batch out, read as it goes, and times it; the others are killed in it.
  Clock::duration batch{};
  int kills = 0;
  for (int run = 0; run <= kKills; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    testsupport::TempFolder folder;
    ASSERT_TRUE(testsupport::PrepareSave(
        folder / "save.db",
        {{"PertamaKali", 1}, {"Tutorial", 1}, {"Uang", 50000}, {"Jam", WaktuManager::kJamBuka}}));
    std::ofstream(folder / "script.txt") << "waitfor bukaMiniGame 10\n"
                                            "press bukaMiniGame\n"
                                            "press bukaSlot\n"
                                            "press autoSpinButton\n"
                                            "wait 90\n"
                                            "quit\n";
    pid_t game = SpawnGame(folder.Path(), kSeed);
    ASSERT_GT(game, 0);
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    std::optional<Clock::time_point> bought;
    bool exited = false;
    while (Clock::now() < deadline) {
      if (waitpid(game, nullptr, WNOHANG) == game) {
        exited = true;
        break;
      }
      if (bought && run > 0 && Clock::now() >= *bought) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Payout now = Payout::Of(testsupport::ProbeSave(folder / "save.db"));
      if (now.owed < 0) continue;
      if (run == 0) payouts[now.owed][now.paid] = "a read while run 0 played";
      if (!bought) {
        // The moment of the kill, somewhere in the first half of the batch: a busy machine
        // plays a run faster or slower than run 0, so the second half may already be over.
        auto into = std::uniform_int_distribution<Clock::rep>(0, batch.count() / 2)(random);
        bought = Clock::now() + Clock::duration(into);
      }
    }
    if (run == 0) {
      ASSERT_TRUE(exited) << testsupport::Read(folder / "out.txt");
      batch = Clock::now() - *bought;
    } else if (!exited) {
      kill(game, SIGKILL);
      waitpid(game, nullptr, 0);
      ++kills;
    }
    Payout left = Payout::Of(testsupport::ProbeSave(folder / "save.db"));
    ASSERT_GE(left.owed, 0) << testsupport::Read(folder / "out.txt");
    payouts[left.owed][left.paid] = "the end of run " + std::to_string(run);
  }
  EXPECT_GT(kills, 0) << "no run ended in a kill";
  std::set<std::string> distinct;
  for (const auto& [owed, paid] : payouts) {
    for (const auto& [what, where] : paid) distinct.insert(what);
    if (paid.size() == 1) continue;
    std::string seen;
    for (const auto& [what, where] : paid) seen += "\n  " + what + "(" + where + ")";
    ADD_FAILURE() << owed << " spins owed with different prizes paid:" << seen;
  }
  EXPECT_GT(distinct.size(), 1u) << "the seed's batch paid no prize, so the test shows nothing";
}

}  // namespace
