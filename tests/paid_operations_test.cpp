// Whatever the player pays for, a kill at any frame of the operation leaves a
// save that holds what was paid exactly when it holds what was bought: each
// operation is played on a save file whose every commit is read back as a kill
// would find it, with the state at each frame's end taken as the next save of
// anything else (a sale, the clock) would commit it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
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
#include "support/KillWatch.h"
#include "support/MiniGameFixture.h"
#include "support/ShopFixture.h"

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

}  // namespace
