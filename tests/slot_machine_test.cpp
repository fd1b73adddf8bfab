// The slot machine, played through its panel as a player would, with every
// reel's pictures scripted through the random source. The reels turn for 0.04 s
// here, so each draws three pictures and keeps the third; a spin of three
// reels is over nine frames after the press.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "support/MiniGameFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::MiniGameFixture;

constexpr int kDraws = 3;
constexpr int kReels = 3;
constexpr int kSpinFrames = kReels * kDraws;
constexpr int kSecond = 60;  // frames
// Pictures 4 and 5 of the shipped reels pay nothing.
constexpr int kKosong = 4;
constexpr int kKosong2 = 5;

struct Mesin : MiniGameFixture {
  explicit Mesin(int uang = 100000) {
    world.GetStore().SetInt("Uang", uang);
    Start();
    slot().spinDuration = 0.04f;
    OpenSlot();
  }
  SlotMachine& slot() { return *parts.slotMachine; }
  const platform::Store& store() { return world.GetStore(); }
  // The cap of 90 a bare kitchen starts from, raised by the cart's level.
  void CapStock(int cap) {
    Gerobak& gerobak = bahanManager->listGerobak.front();
    gerobak.level = 1;
    gerobak.batasStokDitambahPerLevel = cap - 90;
  }

  // The middle of picture i's share of [0, T].
  float R(int picture) {
    float before = 0.0f;
    for (int i = 0; i < picture; ++i) before += slot().peluang[i];
    return before + slot().peluang[picture] / 2.0f;
  }
  // One spin ending on these pictures, reel by reel.
  void QueueSpin(std::initializer_list<int> pictures) {
    for (int picture : pictures) {
      for (int i = 0; i < kDraws; ++i) world.GetRandom().QueueFloat(R(picture));
    }
  }
  void QueueLosingSpins(int count) {
    for (int i = 0; i < count; ++i) QueueSpin({kKosong, kKosong2, kKosong});
  }
  std::string Reel(int i) { return SpriteOf("slots[" + std::to_string(i) + "]"); }
  std::string Picture(int i) { return slot().gambar[i].name; }
  void SetBatch(int size) { slot().jumlahSpinDibeli = size; }
  // Runs frames until the stored "SpinCount" reads `count`.
  bool UntilStored(int count, int limit = 20 * kSecond) {
    return world.FramesUntil([&] { return store().GetInt("SpinCount", -1) == count; }, limit);
  }
};

TEST(SlotMachine, TheButtonsNeedTheMoneyAndTakeIt) {
  struct Case {
    int uang;
    const char* button;
    bool interactable;
    int after;
    const char* left;  // the spins-left label after the press
  };
  const Case cases[] = {
      {4999, "spinButton", false, 4999, "Spins left: 0"},
      {5000, "spinButton", true, 0, "Spins left: 0"},
      {49999, "autoSpinButton", false, 49999, "Spins left: 0"},
      {50000, "autoSpinButton", true, 0, "Spins left: 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.uang) + " " + c.button);
    Mesin mesin(c.uang);
    mesin.SetBatch(10);
    mesin.world.Frames(1);
    EXPECT_EQ(mesin.Interactable(c.button), c.interactable);
    EXPECT_EQ(mesin.Shown(std::string(c.button) + "Gembok") != nullptr, !c.interactable)
        << "a lock while the money falls short";
    EXPECT_EQ(mesin.TextOf("autoSpinDibeliText"), "10");
    if (c.interactable) mesin.QueueLosingSpins(1);
    mesin.Press(c.button);
    EXPECT_EQ(mesin.Uang(), c.after);
    // The first automatic spin starts in the step that buys the batch.
    EXPECT_EQ(mesin.TextOf("autoSpinText"), c.left);
    EXPECT_EQ(mesin.slot().lagiSpin, c.interactable);
  }
}

// The draw walks the running sum of the weights: r on a sum takes the earlier
// picture, and r past every picture's sum (the weights of positions beyond the
// pictures count towards T) takes the last one. Pictures 0 to 3 here weigh
// nothing, so the pictures drawn pay no prize.
TEST(SlotMachine, TheWeightedDrawTakesTheFirstRunningSumAtOrAboveR) {
  struct Case {
    std::vector<float> weights;  // of a, b, c, d, and any beyond
    float r;
    const char* picture;
  };
  const std::vector<float> w2110 = {2, 1, 1, 0};
  const Case cases[] = {
      {w2110, 0.5f, "a"},           {w2110, 2.0f, "a"}, {w2110, 2.001f, "b"}, {w2110, 3.0f, "b"},
      {w2110, 3.5f, "c"},           {w2110, 4.0f, "c"},  // r = T; d weighs nothing
      {{1, 1, 1, 0, 1}, 3.5f, "d"},                      // past every picture's sum
      {{1, 1, 1, 0, 1}, 4.0f, "d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    Mesin mesin;
    SlotMachine& slot = mesin.slot();
    slot.slots.resize(1);
    slot.spinDuration = 0.01f;  // one draw
    slot.gambar = {{"p0"}, {"p1"}, {"p2"}, {"p3"}, {"a"}, {"b"}, {"c"}, {"d"}};
    slot.peluang = {0, 0, 0, 0};
    slot.peluang.insert(slot.peluang.end(), c.weights.begin(), c.weights.end());
    mesin.world.GetRandom().QueueFloat(c.r);
    mesin.Press("spinButton");
    EXPECT_EQ(mesin.Reel(0), c.picture);
    mesin.world.Frames(1);
    EXPECT_EQ(mesin.world.GetRandom().Failures(), "");
  }
}

// A reel draws every frame while it turns: draws spread evenly over [0, 4]
// with weights 2, 1, 1, 0 land half on the first picture, a quarter on each of
// the next two and none on the last.
TEST(SlotMachine, WeightsTwoOneOneZeroShareTheDrawsHalfQuarterQuarterNone) {
  constexpr int kDrawCount = 400;
  Mesin mesin;
  SlotMachine& slot = mesin.slot();
  slot.slots.resize(1);
  slot.spinDuration = 1000.0f;
  slot.gambar = {{"p0"}, {"p1"}, {"p2"}, {"p3"}, {"a"}, {"b"}, {"c"}, {"d"}};
  slot.peluang = {0, 0, 0, 0, 2, 1, 1, 0};
  for (int k = 0; k < kDrawCount; ++k) {
    mesin.world.GetRandom().QueueFloat(4.0f * (k + 0.5f) / kDrawCount);
  }
  std::map<std::string, int> counts;
  mesin.PressWith("spinButton", [] {});
  counts[mesin.Reel(0)] += 1;
  for (int k = 1; k < kDrawCount; ++k) {
    mesin.world.Frames(1);
    counts[mesin.Reel(0)] += 1;
  }
  EXPECT_EQ(counts["a"], 200);
  EXPECT_EQ(counts["b"], 100);
  EXPECT_EQ(counts["c"], 100);
  EXPECT_EQ(counts["d"], 0);
  EXPECT_EQ(mesin.world.GetRandom().Failures(), "");
}

TEST(SlotMachine, TheReelsTurnOneAfterAnotherEachDrawingEveryFrame) {
  Mesin mesin;
  for (int reel = 0; reel < kReels; ++reel) {
    for (int picture : {kKosong2, 0, kKosong}) mesin.world.GetRandom().QueueFloat(mesin.R(picture));
  }
  mesin.Press("spinButton");
  EXPECT_EQ(mesin.Reel(0), mesin.Picture(kKosong2));
  mesin.world.Frames(1);
  EXPECT_EQ(mesin.Reel(0), mesin.Picture(0));
  mesin.world.Frames(2);
  // The second reel starts in the frame the first one stops.
  EXPECT_EQ(mesin.Reel(0), mesin.Picture(kKosong));
  EXPECT_EQ(mesin.Reel(1), mesin.Picture(kKosong2));
  EXPECT_TRUE(mesin.slot().lagiSpin);
  mesin.world.Frames(kSpinFrames - 3);
  EXPECT_FALSE(mesin.slot().lagiSpin);
  EXPECT_EQ(mesin.Reel(2), mesin.Picture(kKosong));
  EXPECT_EQ(mesin.Uang(), 95000);
  EXPECT_EQ(mesin.world.GetRandom().Failures(), "");
}

TEST(SlotMachine, ThreeEqualReelsPayTheirPrizeAndTwoPayNothing) {
  struct Case {
    std::vector<int> reels;
    bool wins;
    int uang;  // from 100000, less the spin
  };
  const Case cases[] = {
      {{2, 2, 2}, true, 95000 + 500000},
      {{0, 0, 0}, true, 95000 + 25000},
      {{2, 2, 0}, false, 95000},
      {{0, 2, 2}, false, 95000},
      {{kKosong, kKosong, kKosong}, true, 95000},  // a picture that pays nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.reels));
    Mesin mesin;
    for (int picture : c.reels) {
      for (int i = 0; i < kDraws; ++i) mesin.world.GetRandom().QueueFloat(mesin.R(picture));
    }
    mesin.Press("spinButton");
    mesin.world.Frames(kSpinFrames);
    EXPECT_EQ(mesin.Uang(), c.uang);
    EXPECT_EQ(mesin.Shown("panelHadiah") != nullptr, c.wins);
    mesin.world.Frames(3 * kSecond);
    EXPECT_EQ(mesin.Shown("panelHadiah"), nullptr);
    EXPECT_EQ(mesin.Uang(), c.uang);
  }
}

TEST(SlotMachine, EachPrizeShowsItsTextAndPicture) {
  struct Case {
    int picture;
    const char* text;
    const char* image;
    int uang;
  };
  const Case cases[] = {
      {0, "You won some cash!", "slot_0", 95000 + 25000},
      {1, "You won fresh ingredients!", "slot_bahan", 95000},
      {2, "Jackpot! You won a pile of gold!", "slot_1", 95000 + 500000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    Mesin mesin;
    mesin.CapStock(150);
    mesin.QueueSpin({c.picture, c.picture, c.picture});
    mesin.Press("spinButton");
    mesin.world.Frames(kSpinFrames);
    EXPECT_EQ(mesin.TextOf("textHadiah"), c.text);
    EXPECT_EQ(mesin.SpriteOf("hadiahImage"), c.image);
    EXPECT_EQ(mesin.Uang(), c.uang);
  }
}

// The cap lowers a stock above it: the prize is "up to the cap", not "plus 5".
TEST(SlotMachine, TheIngredientPrizeAddsFiveUpToTheCap) {
  Mesin mesin;
  mesin.CapStock(150);
  const char* keys[] = {"StokMie", "StokBumbu", "StokAyam", "StokSawi"};
  const int before[] = {148, 140, 150, 160};
  for (int i = 0; i < 4; ++i) mesin.world.GetStore().SetInt(keys[i], before[i]);
  mesin.QueueSpin({1, 1, 1});
  mesin.Press("spinButton");
  mesin.world.Frames(kSpinFrames);
  std::vector<int> after;
  for (const char* key : keys) after.push_back(mesin.store().GetInt(key));
  EXPECT_THAT(after, ElementsAre(150, 145, 150, 150));
}

TEST(SlotMachine, TheAlbumPrizeHandsOverOneOfItsThreeItems) {
  struct Case {
    int k;
    const char* key;
    const char* text;
    const char* image;
  };
  const Case cases[] = {
      {0, "KoleksiKegigihan", "New album item: Persistence!", "album_kegigihan"},
      {1, "KoleksiKeberuntungan", "New album item: Good Luck!", "album_keberuntungan"},
      {2, "KoleksiSumpit", "New album item: Chopsticks!", "album_sumpit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Mesin mesin;
    mesin.QueueSpin({3, 3, 3});
    mesin.world.GetRandom().QueueInt(c.k);
    mesin.Press("spinButton");
    mesin.world.Frames(kSpinFrames);
    EXPECT_EQ(mesin.store().GetInt(c.key), 1);
    for (const char* other : SlotMachine::kItemKoleksi) {
      if (std::string(other) == c.key) continue;
      EXPECT_FALSE(mesin.store().HasKey(other)) << other;
    }
    EXPECT_EQ(mesin.TextOf("textHadiah"), c.text);
    EXPECT_EQ(mesin.SpriteOf("hadiahImage"), c.image);
    EXPECT_EQ(mesin.Uang(), 95000);
    EXPECT_EQ(mesin.world.GetRandom().Failures(), "");
  }
}

TEST(SlotMachine, OnlyAnAutomaticWinPlaysTheRewardSound) {
  Mesin mesin;
  mesin.QueueSpin({0, 0, 0});
  mesin.Press("spinButton");
  mesin.world.Frames(kSpinFrames);
  EXPECT_TRUE(mesin.Shown("panelHadiah"));
  EXPECT_THAT(mesin.TakeEffects(), IsEmpty());
  mesin.world.Frames(3 * kSecond);

  mesin.SetBatch(5);
  mesin.QueueSpin({0, 0, 0});
  mesin.QueueLosingSpins(4);
  mesin.Press("autoSpinButton");
  mesin.world.Frames(kSpinFrames + kSecond - 1);
  EXPECT_FALSE(mesin.Shown("panelHadiah"));
  mesin.world.Frames(1);  // the result, a second after the reels stop
  EXPECT_TRUE(mesin.Shown("panelHadiah"));
  EXPECT_THAT(mesin.TakeEffects(), ElementsAre("reward"));
  ASSERT_TRUE(mesin.UntilStored(0));
  EXPECT_THAT(mesin.TakeEffects(), IsEmpty());
  EXPECT_EQ(mesin.Uang(), 100000 - 5000 + 25000 - 25000 + 25000);
}

// "SpinCount" follows the batch: written when it is bought (less the spin that
// starts at once), after every spin's result and when the panel hides.
TEST(SlotMachine, ABatchLeftMidwayKeepsWhatIsOwedAndContinues) {
  Mesin mesin;
  mesin.SetBatch(10);
  mesin.QueueLosingSpins(4);
  mesin.Press("autoSpinButton");
  // The first spin has begun; the store counts it off only with its result.
  EXPECT_EQ(mesin.slot().autoSpinCount, 9);
  EXPECT_EQ(mesin.store().GetInt("SpinCount"), 10);
  EXPECT_EQ(mesin.Uang(), 50000);
  ASSERT_TRUE(mesin.UntilStored(7));
  // Three have finished and the fourth has just started.
  EXPECT_EQ(mesin.slot().autoSpinCount, 6);
  EXPECT_TRUE(mesin.slot().lagiSpin);
  mesin.Press("panelSlot/Tutup");
  EXPECT_EQ(mesin.store().GetInt("SpinCount"), 6);

  mesin.Press("bukaMiniGame");
  mesin.Press("bukaSlot");
  EXPECT_EQ(mesin.TextOf("autoSpinText"), "Spins left: 6");
  EXPECT_TRUE(mesin.Interactable("lanjutkanSpin"));
  EXPECT_FALSE(mesin.Interactable("spinButton"));
  EXPECT_FALSE(mesin.Interactable("autoSpinButton"));
  mesin.QueueLosingSpins(6);
  mesin.Press("lanjutkanSpin");
  EXPECT_FALSE(mesin.Interactable("lanjutkanSpin"));
  EXPECT_EQ(mesin.TextOf("autoSpinText"), "Spins left: 5");
  ASSERT_TRUE(mesin.UntilStored(0));
  mesin.world.Frames(1);
  EXPECT_TRUE(mesin.Interactable("spinButton"));
  EXPECT_TRUE(mesin.Interactable("autoSpinButton"));
  EXPECT_EQ(mesin.Uang(), 50000);
  EXPECT_EQ(mesin.world.GetRandom().Failures(), "");
}

TEST(SlotMachine, SpinsOwedAtQuitAreOfferedAfterARestart) {
  Mesin mesin;
  mesin.SetBatch(10);
  mesin.QueueLosingSpins(3);
  mesin.Press("autoSpinButton");
  ASSERT_TRUE(mesin.UntilStored(8));
  mesin.Restart();
  EXPECT_EQ(mesin.store().GetInt("SpinCount"), 7);
  mesin.slot().spinDuration = 0.04f;
  mesin.OpenSlot();
  EXPECT_EQ(mesin.TextOf("autoSpinText"), "Spins left: 7");
  EXPECT_TRUE(mesin.Interactable("lanjutkanSpin"));
  EXPECT_FALSE(mesin.Interactable("spinButton"));
  mesin.QueueLosingSpins(7);
  mesin.Press("lanjutkanSpin");
  ASSERT_TRUE(mesin.UntilStored(0));
  EXPECT_EQ(mesin.Uang(), 50000);
}

TEST(SlotMachine, AQuitThatNeverOpenedThePanelKeepsTheSpinsOwed) {
  MiniGameFixture game;
  game.world.GetStore().SetInt("SpinCount", 6);
  game.Start();
  game.Restart();
  EXPECT_EQ(game.world.GetStore().GetInt("SpinCount"), 6);
  game.OpenSlot();
  EXPECT_EQ(game.TextOf("autoSpinText"), "Spins left: 6");
}

TEST(SlotMachine, TheStepsChangeTheBatchWithinItsLimits) {
  constexpr int kBatas = SlotMachine::kBatasSpinDibeli;
  static_assert(kBatas == 429496);
  struct Case {
    const char* step;
    int from;
    int to;
  };
  const Case cases[] = {
      {"KurangAutoSpin10", 7, 7},
      {"KurangAutoSpin5", 7, 2},
      {"KurangAutoSpin5", 4, 4},
      {"KurangAutoSpin10", 10, 0},
      {"TambahAutoSpin5", 0, 5},
      {"TambahAutoSpin10", 7, 17},
      {"TambahAutoSpin5", kBatas - 5, kBatas},
      {"TambahAutoSpin5", kBatas - 4, kBatas - 4},
      {"TambahAutoSpin10", kBatas - 10, kBatas},
      {"TambahAutoSpin10", kBatas - 9, kBatas - 9},
      {"TambahAutoSpin10", kBatas, kBatas},
  };
  Mesin mesin;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " at " + std::to_string(c.from));
    mesin.SetBatch(c.from);
    mesin.Press(c.step);
    EXPECT_EQ(mesin.slot().jumlahSpinDibeli, c.to);
    EXPECT_EQ(mesin.TextOf("autoSpinDibeliText"), std::to_string(c.to));
  }
}

TEST(SlotMachine, ASpinIsRefusedWhileThePrizeIsShown) {
  Mesin mesin;
  mesin.QueueSpin({0, 0, 0});
  mesin.Press("spinButton");
  mesin.world.Frames(kSpinFrames);
  ASSERT_TRUE(mesin.Shown("panelHadiah"));
  EXPECT_FALSE(mesin.Interactable("spinButton"));
  mesin.slot().Spin();
  EXPECT_EQ(mesin.Uang(), 120000);
  EXPECT_FALSE(mesin.slot().lagiSpin);
  mesin.world.Frames(3 * kSecond);
  EXPECT_FALSE(mesin.Shown("panelHadiah"));
  mesin.world.Frames(1);  // the buttons' refresh after the display's end
  EXPECT_TRUE(mesin.Interactable("spinButton"));
}

// The money can fall between the frame's refresh of the buttons and the press.
TEST(SlotMachine, SpinAndBatchRefuseWhenTheMoneyFellBeforeThePress) {
  struct Case {
    const char* button;
    int uang;
  };
  for (const Case& c : {Case{"spinButton", 4999}, Case{"autoSpinButton", 49999}}) {
    SCOPED_TRACE(c.button);
    Mesin mesin(50000);
    mesin.SetBatch(10);
    mesin.world.Frames(1);
    ASSERT_TRUE(mesin.Interactable(c.button));
    mesin.PressWith(c.button, [&] { mesin.world.GetStore().SetInt("Uang", c.uang); });
    EXPECT_EQ(mesin.Uang(), c.uang);
    EXPECT_EQ(mesin.slot().autoSpinCount, 0);
    EXPECT_FALSE(mesin.slot().lagiSpin);
    EXPECT_FALSE(mesin.store().HasKey("SpinCount"));
  }
}

// At 429,497 spins a 32-bit price wraps negative and buying would add money.
TEST(SlotMachine, ABatchPriceIsCountedInSixtyFourBits) {
  constexpr int kBatas = SlotMachine::kBatasSpinDibeli;
  {
    Mesin mesin(100000);
    mesin.SetBatch(kBatas);
    mesin.world.Frames(1);
    EXPECT_FALSE(mesin.Interactable("autoSpinButton"));
    mesin.slot().AutoSpin();
    EXPECT_EQ(mesin.Uang(), 100000);
    // Even a size set past the steps' limit (by hand) is priced whole.
    mesin.SetBatch(kBatas + 1);
    mesin.world.Frames(1);
    EXPECT_FALSE(mesin.Interactable("autoSpinButton"));
    mesin.slot().AutoSpin();
    EXPECT_EQ(mesin.Uang(), 100000);
    EXPECT_EQ(mesin.slot().autoSpinCount, 0);
  }
  {
    Mesin mesin(INT_MAX);
    mesin.SetBatch(kBatas);
    mesin.world.Frames(1);
    EXPECT_TRUE(mesin.Interactable("autoSpinButton"));
    mesin.QueueLosingSpins(1);
    mesin.Press("autoSpinButton");
    EXPECT_EQ(mesin.Uang(), INT_MAX - kBatas * 5000);
    EXPECT_EQ(mesin.slot().autoSpinCount, kBatas - 1);
  }
  {
    // Spins owed near the top of the range add up without wrapping.
    Mesin mesin(100000);
    mesin.slot().autoSpinCount = INT_MAX - 5;
    mesin.SetBatch(10);
    mesin.QueueLosingSpins(1);
    mesin.slot().AutoSpin();
    EXPECT_EQ(mesin.slot().autoSpinCount, INT_MAX - 1);
    EXPECT_EQ(mesin.Uang(), 50000);
  }
}

// A second routine beside a running one would drive the same reels and read
// them in mid-spin.
TEST(SlotMachine, NoSpinStartsWhileAnotherIsAlive) {
  Mesin mesin(200000);
  mesin.SetBatch(5);
  mesin.QueueLosingSpins(4);
  mesin.QueueSpin({0, 0, 0});
  mesin.Press("autoSpinButton");
  ASSERT_TRUE(mesin.UntilStored(1));
  // The last spin of the batch: its reels, its pause and its prize display.
  struct Phase {
    int frames;
    int uang;
  };
  for (const Phase& phase :
       {Phase{1, 175000}, Phase{kSpinFrames + 10, 175000}, Phase{kSecond, 200000}}) {
    SCOPED_TRACE(phase.frames);
    mesin.world.Frames(phase.frames);
    EXPECT_EQ(mesin.slot().autoSpinCount, 0);
    EXPECT_TRUE(mesin.slot().SpinBerjalan());
    EXPECT_FALSE(mesin.Interactable("spinButton"));
    EXPECT_FALSE(mesin.Interactable("autoSpinButton"));
    mesin.slot().Spin();
    mesin.slot().AutoSpin();
    mesin.slot().LanjutAutoSpin();
    EXPECT_EQ(mesin.Uang(), phase.uang);
  }
  EXPECT_TRUE(mesin.Shown("panelHadiah"));
  ASSERT_TRUE(mesin.UntilStored(0));
  ASSERT_TRUE(mesin.world.FramesUntil([&] { return !mesin.slot().SpinBerjalan(); }, 5 * kSecond));
  EXPECT_EQ(mesin.Uang(), 200000);
  EXPECT_EQ(mesin.world.GetRandom().Failures(), "");
}

// Hiding the panel ends the prize display before it hides its panel; the
// next showing starts clean. A single spin left midway is lost with its price.
TEST(SlotMachine, ShowingThePanelAgainTakesDownALeftoverPrize) {
  Mesin mesin;
  mesin.QueueSpin({0, 0, 0});
  mesin.Press("spinButton");
  mesin.world.Frames(kSpinFrames);
  ASSERT_TRUE(mesin.Shown("panelHadiah"));
  mesin.Press("panelSlot/Tutup");
  mesin.Press("bukaMiniGame");
  mesin.Press("bukaSlot");
  EXPECT_FALSE(mesin.Shown("panelHadiah"));
  EXPECT_TRUE(mesin.Interactable("spinButton"));

  mesin.QueueSpin({0, 0, 0});
  mesin.Press("spinButton");
  mesin.Press("panelSlot/Tutup");
  mesin.Press("bukaMiniGame");
  mesin.Press("bukaSlot");
  mesin.world.Frames(kSpinFrames);
  EXPECT_FALSE(mesin.slot().lagiSpin);
  EXPECT_FALSE(mesin.Shown("panelHadiah"));
  EXPECT_EQ(mesin.Uang(), 100000 - 5000 + 25000 - 5000);
}

TEST(SlotMachine, ABatchOfNoneTakesNothingAndEndsAtOnce) {
  Mesin mesin;
  mesin.SetBatch(0);
  mesin.world.Frames(1);
  EXPECT_TRUE(mesin.Interactable("autoSpinButton"));
  mesin.Press("autoSpinButton");
  EXPECT_EQ(mesin.Uang(), 100000);
  EXPECT_FALSE(mesin.slot().SpinBerjalan());
  EXPECT_EQ(mesin.store().GetInt("SpinCount", -1), 0);
  mesin.world.Frames(1);
  EXPECT_TRUE(mesin.Interactable("spinButton"));
}

}  // namespace
