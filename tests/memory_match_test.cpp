// The memory match, played through its panel as a player would, with the
// deal scripted through the random source.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "support/MiniGameFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::MiniGameFixture;

constexpr int kCards = 12;
constexpr int kSecond = 60;  // frames

std::string Card(int i) {
  return "OpenCard[" + std::to_string(i) + "]";
}

// Draws that leave every card where it was: faces 0-5, then 0-5 again, so
// card i and card i + 6 are a pair.
void QueueDealInOrder(platform::ScriptedRandom& random) {
  for (int i = kCards - 1; i >= 1; --i) random.QueueInt(i);
}

// A memory panel open with `uang`, a game started on the deal in order.
struct Game : MiniGameFixture {
  explicit Game(int uang = 50000) {
    world.GetStore().SetInt("Uang", uang);
    Start();
    OpenMemory();
    QueueDealInOrder(world.GetRandom());
    Press("Mulai");
    TakeEffects();
  }
  MemoryMatch& memory() { return *parts.memoryMatch; }
  void OpenPair(int face) {
    Press(Card(face));
    Press(Card(face + kCards / 2));
  }
};

TEST(MemoryMatch, TheStartNeedsTheEntryAndTakesIt) {
  struct Case {
    int uang;
    bool interactable;
    int after;
  };
  for (const Case& c :
       {Case{49999, false, 49999}, Case{50000, true, 0}, Case{80000, true, 30000}}) {
    SCOPED_TRACE(c.uang);
    MiniGameFixture game;
    game.world.GetStore().SetInt("Uang", c.uang);
    game.Start();
    game.OpenMemory();
    EXPECT_EQ(game.Interactable("Mulai"), c.interactable);
    EXPECT_EQ(game.Shown("MulaiGembok") != nullptr, !c.interactable) << "a lock on the entry";
    if (c.interactable) QueueDealInOrder(game.world.GetRandom());
    game.Press("Mulai");
    EXPECT_EQ(game.Uang(), c.after);
    EXPECT_EQ(game.parts.memoryMatch->isGameStarted, c.interactable);
    EXPECT_EQ(game.Shown("Mulai") == nullptr, c.interactable);
    EXPECT_EQ(game.world.GetRandom().PendingInts(), 0u);
  }
}

// The draws run from the last card down, each r from 0 to i, swapping i and r.
TEST(MemoryMatch, TheShuffleLaysEachFaceOnTwoCardsInTheDrawnOrder) {
  struct Case {
    const char* what;
    std::vector<int> draws;  // for i = 11 down to 1
    std::vector<int> faces;
  };
  const Case cases[] = {
      {"no swaps", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}},
      {"each with the first",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       {1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0}},
      {"the last two swapped",
       {10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
       {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 5, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MiniGameFixture game;
    game.world.GetStore().SetInt("Uang", 50000);
    game.Start();
    game.OpenMemory();
    for (int draw : c.draws) game.world.GetRandom().QueueInt(draw);
    game.Press("Mulai");
    EXPECT_EQ(game.parts.memoryMatch->CardValues(), c.faces);
    EXPECT_EQ(game.world.GetRandom().Failures(), "");
    // Every card shows its back until it is turned; a turned card shows its face.
    for (int i = 0; i < kCards; ++i) EXPECT_EQ(game.SpriteOf(Card(i)), "card_back");
    game.Press(Card(11));
    EXPECT_EQ(game.SpriteOf(Card(11)), "memory_" + std::to_string(c.faces[11]));
  }
}

TEST(MemoryMatch, TwoUnequalCardsShowForOneSecondAndTapsWaitMeanwhile) {
  Game game;
  game.Press(Card(0));
  game.Press(Card(1));  // faces 0 and 1
  EXPECT_THAT(game.TakeEffects(), ElementsAre("memoryWoosh", "memoryWoosh"));
  EXPECT_EQ(game.SpriteOf(Card(0)), "memory_0");
  EXPECT_EQ(game.SpriteOf(Card(1)), "memory_1");
  EXPECT_TRUE(game.memory().isChecking);

  // A third card, and a turned one, are ignored without a sound.
  game.Press(Card(2));
  game.Press(Card(0));
  EXPECT_THAT(game.TakeEffects(), IsEmpty());
  EXPECT_EQ(game.SpriteOf(Card(2)), "card_back");
  game.world.Frames(kSecond - 5);
  EXPECT_EQ(game.SpriteOf(Card(1)), "memory_1");
  game.world.Frames(1);
  EXPECT_EQ(game.SpriteOf(Card(0)), "card_back");
  EXPECT_EQ(game.SpriteOf(Card(1)), "card_back");
  EXPECT_FALSE(game.memory().isChecking);
  EXPECT_EQ(game.TextOf("skor"), "0");

  game.Press(Card(0));
  EXPECT_THAT(game.TakeEffects(), ElementsAre("memoryWoosh"));
  EXPECT_EQ(game.SpriteOf(Card(0)), "memory_0");
}

TEST(MemoryMatch, APairPlaysTheRewardStaysOpenAndScores) {
  Game game;
  game.OpenPair(3);
  EXPECT_THAT(game.TakeEffects(), ElementsAre("memoryWoosh", "memoryWoosh", "reward"));
  EXPECT_EQ(game.TextOf("skor"), "1");
  game.world.Frames(3 * kSecond);
  EXPECT_EQ(game.SpriteOf(Card(3)), "memory_3");
  EXPECT_EQ(game.SpriteOf(Card(9)), "memory_3");
  game.Press(Card(3));
  EXPECT_THAT(game.TakeEffects(), IsEmpty());
}

TEST(MemoryMatch, EveryPairFoundPaysTheFlatPrizeOnceAndStopsTheCountdown) {
  Game game;
  for (int face = 0; face < 6; ++face) game.OpenPair(face);
  EXPECT_EQ(game.Uang(), 100000);
  EXPECT_FALSE(game.memory().isGameStarted);
  EXPECT_FALSE(game.memory().IsInvoking("KurangiWaktu"));
  EXPECT_TRUE(game.Shown("panelHadiah"));
  EXPECT_EQ(game.TextOf("textJudul"), "You found every pair!");
  EXPECT_EQ(game.TextOf("jumlahReward"), "100 thousand");
  // The start button is back at once, under the prize panel that stays up.
  EXPECT_TRUE(game.Shown("Mulai"));
  std::string waktu = game.TextOf("waktu");
  game.world.Frames(5 * kSecond);
  EXPECT_EQ(game.TextOf("waktu"), waktu);
  for (int i = 0; i < kCards; ++i) EXPECT_FALSE(game.memory().buttons[i]->interactable);
  game.memory().Win();
  EXPECT_EQ(game.Uang(), 100000) << "paid twice";
}

// A prize held at the largest amount rather than wrapped round to a debt.
TEST(MemoryMatch, APrizeNearTheLargestAmountSaturates) {
  Game game(INT_MAX);
  for (int face = 0; face < 6; ++face) game.OpenPair(face);
  EXPECT_EQ(game.Uang(), INT_MAX);
}

TEST(MemoryMatch, TheCountdownEndsTheGameAtItsTwentiethStepAndPaysPerPair) {
  struct Case {
    int pairs;
    int paid;
    const char* amount;
  };
  for (const Case& c : {Case{3, 15000, "15 thousand"}, Case{0, 0, "0 thousand"}}) {
    SCOPED_TRACE(c.pairs);
    Game game;
    EXPECT_EQ(game.TextOf("waktu"), "20");
    for (int face = 0; face < c.pairs; ++face) game.OpenPair(face);
    int used = 4 * c.pairs;  // two presses of two frames a pair
    // A step runs after the frame's refresh of the label, which shows it in
    // the next frame.
    game.world.Frames(kSecond - used);
    EXPECT_EQ(game.memory().CurrentTime(), 19);
    EXPECT_EQ(game.TextOf("waktu"), "20");
    game.world.Frames(1);
    EXPECT_EQ(game.TextOf("waktu"), "19");
    game.world.Frames(18 * kSecond - 1);
    EXPECT_EQ(game.memory().CurrentTime(), 1);
    game.world.Frames(kSecond - 1);
    EXPECT_TRUE(game.memory().isGameStarted);
    EXPECT_EQ(game.Uang(), 0);
    game.world.Frames(1);
    EXPECT_FALSE(game.memory().isGameStarted);
    EXPECT_EQ(game.memory().CurrentTime(), 0);
    EXPECT_EQ(game.Uang(), c.paid);
    EXPECT_EQ(game.TextOf("textJudul"), "Time's up!");
    EXPECT_EQ(game.TextOf("jumlahReward"), c.amount);
    EXPECT_THAT(game.TakeEffects(), testing::Contains("reward"));
  }
}

TEST(MemoryMatch, HidingThePanelAbandonsTheGameAndShowingItClearsTheBoard) {
  Game game;
  game.OpenPair(0);
  game.Press(Card(1));
  game.Press(Card(2));  // a mismatch waiting to turn back
  game.Press("panelMemory/Tutup");
  EXPECT_FALSE(game.memory().isGameStarted);
  game.world.Frames(30 * kSecond);
  EXPECT_EQ(game.Uang(), 0);
  EXPECT_EQ(game.SpriteOf(Card(1)), "memory_1") << "the abandoned CloseCards ran";

  game.OpenMemory();
  for (int i = 0; i < kCards; ++i) {
    EXPECT_EQ(game.SpriteOf(Card(i)), "card_back");
    EXPECT_FALSE(game.memory().buttons[i]->interactable);
  }
  EXPECT_TRUE(game.Shown("Mulai"));
  EXPECT_FALSE(game.Shown("panelHadiah"));
  EXPECT_EQ(game.TextOf("skor"), "0");
  EXPECT_EQ(game.TextOf("waktu"), "0");
}

TEST(MemoryMatch, ASecondGameStartsCleanAndATapStillOpensOneCard) {
  Game game(100000);
  game.OpenPair(0);
  game.Press(Card(1));
  game.world.Frames(20 * kSecond);
  ASSERT_FALSE(game.memory().isGameStarted);
  EXPECT_EQ(game.Uang(), 55000);

  // The prize panel covers the board until it is closed; Mulai leaves it up.
  QueueDealInOrder(game.world.GetRandom());
  game.memory().Mulai();
  EXPECT_EQ(game.Uang(), 5000);
  EXPECT_TRUE(game.Shown("panelHadiah"));
  game.Press("panelHadiah/Tutup");
  for (int i = 0; i < kCards; ++i) EXPECT_EQ(game.SpriteOf(Card(i)), "card_back");
  EXPECT_EQ(game.TextOf("skor"), "0");
  EXPECT_EQ(game.TextOf("waktu"), "20");
  game.TakeEffects();
  game.Press(Card(4));
  EXPECT_THAT(game.TakeEffects(), ElementsAre("memoryWoosh"));
  EXPECT_EQ(game.memory().MatchedPairs(), 0);
}

// Mends: the start is guarded by the money itself, the cards' handlers do not
// pile up, and nothing of the last game reaches the next.

TEST(MemoryMatchMends, AStartPressedAfterTheMoneyFellChangesNothing) {
  MiniGameFixture game;
  game.world.GetStore().SetInt("Uang", 50000);
  game.Start();
  game.OpenMemory();
  ASSERT_TRUE(game.Interactable("Mulai"));
  // As a theft in the contact step would: after this frame's refresh, before
  // the next frame's tap step.
  game.PressWith("Mulai", [&] { game.world.GetStore().SetInt("Uang", 49999); });
  EXPECT_EQ(game.Uang(), 49999);
  EXPECT_FALSE(game.parts.memoryMatch->isGameStarted);
  EXPECT_TRUE(game.Shown("Mulai"));
  EXPECT_FALSE(game.parts.memoryMatch->IsInvoking("KurangiWaktu"));
}

TEST(MemoryMatchMends, EachGameLeavesOneHandlerPerCardBesideTheClick) {
  Game game(200000);
  game.world.Frames(21 * kSecond);
  for (int round = 0; round < 2; ++round) {
    game.Press("panelHadiah/Tutup");
    QueueDealInOrder(game.world.GetRandom());
    game.Press("Mulai");
    game.world.Frames(21 * kSecond);
  }
  for (platform::Button* button : game.memory().buttons) EXPECT_EQ(button->ListenerCount(), 2u);
  game.Press("panelHadiah/Tutup");
  QueueDealInOrder(game.world.GetRandom());
  game.Press("Mulai");
  game.TakeEffects();
  std::size_t before = game.world.GetAudio().Effects().size();
  game.Press(Card(0));
  EXPECT_THAT(game.TakeEffects(), ElementsAre("memoryWoosh"));
  EXPECT_EQ(game.world.GetAudio().Effects().size(), before + 2) << "the click and the woosh";
}

TEST(MemoryMatchMends, ATimeOutDuringAMismatchDoesNotReachTheNextGame) {
  Game game(100000);
  // The mismatch half a second before the end.
  game.world.Frames(20 * kSecond - 4 - kSecond / 2);
  game.Press(Card(0));
  game.Press(Card(1));
  game.world.Frames(kSecond / 2);
  ASSERT_FALSE(game.memory().isGameStarted);

  game.Press("panelHadiah/Tutup");
  QueueDealInOrder(game.world.GetRandom());
  game.Press("Mulai");
  game.Press(Card(0));  // the new game's first card
  game.world.Frames(kSecond);
  EXPECT_EQ(game.SpriteOf(Card(0)), "memory_0") << "the last game's CloseCards turned it back";
  game.TakeEffects();
  game.Press(Card(0));
  EXPECT_THAT(game.TakeEffects(), IsEmpty()) << "the open card was opened again";
  EXPECT_EQ(game.memory().MatchedPairs(), 0) << "the card matched itself";
  EXPECT_FALSE(game.memory().isChecking);
}

}  // namespace
