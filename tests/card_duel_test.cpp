// The card duel, played through its panel as a player would, with the deals
// and the opponent's cards scripted through the random source.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Button.h"
#include "support/MiniGameFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::MiniGameFixture;

constexpr int kSecond = 60;  // frames
constexpr Kartu G = Kartu::Gunting;
constexpr Kartu B = Kartu::Batu;
constexpr Kartu K = Kartu::Kertas;
const std::vector<Kartu> kInOrder = {G, G, B, B, K, K};

std::string Pick(int i) {
  return "PilihKartu[" + std::to_string(i) + "]";
}

std::string Face(Kartu kartu) {
  const char* names[] = {"suit_gunting", "suit_batu", "suit_kertas"};
  return names[static_cast<int>(kartu)];
}

// Draws that leave a hand as dealt: Gunting, Gunting, Batu, Batu, Kertas, Kertas.
void QueueHandInOrder(platform::ScriptedRandom& random) {
  for (int n = 6; n > 1; --n) random.QueueInt(n - 1);
}

int IndexOf(const std::vector<Kartu>& hand, Kartu kartu) {
  return static_cast<int>(std::find(hand.begin(), hand.end(), kartu) - hand.begin());
}

// A duel panel open with `uang`, a duel started on both hands in order.
struct Duel : MiniGameFixture {
  explicit Duel(int uang = 50000) {
    world.GetStore().SetInt("Uang", uang);
    Start();
    OpenSuit();
    StartDuel();
  }
  void StartDuel() {
    QueueHandInOrder(world.GetRandom());
    QueueHandInOrder(world.GetRandom());
    Press("StartGame");
    TakeEffects();
  }
  SuitJepang& suit() { return *parts.suitJepang; }
  // Picks the player's first card of `mine` and has the opponent play its
  // first card of `theirs`; the ready tap is the last frame run.
  void Round(Kartu mine, Kartu theirs) {
    Press(Pick(IndexOf(suit().kartuPlayer, mine)));
    world.GetRandom().QueueInt(IndexOf(suit().kartuAI, theirs));
    Press("BukaKartuAI");
  }
  void Rounds(const std::vector<std::pair<Kartu, Kartu>>& rounds) {
    for (auto [mine, theirs] : rounds) {
      Round(mine, theirs);
      world.Frames(4 * kSecond);
    }
  }
};

TEST(CardDuel, TheStartNeedsTheEntryTakesItAndMovesTheStartPanelAway) {
  struct Case {
    int uang;
    bool interactable;
    int after;
  };
  for (const Case& c : {Case{49999, false, 49999}, Case{50000, true, 0}}) {
    SCOPED_TRACE(c.uang);
    MiniGameFixture game;
    game.world.GetStore().SetInt("Uang", c.uang);
    game.Start();
    game.OpenSuit();
    EXPECT_TRUE(game.Shown("panelStart"));
    EXPECT_EQ(game.Interactable("StartGame"), c.interactable);
    EXPECT_EQ(game.Shown("StartGameGembok") != nullptr, !c.interactable) << "a lock on the entry";
    if (c.interactable) {
      QueueHandInOrder(game.world.GetRandom());
      QueueHandInOrder(game.world.GetRandom());
    }
    game.Press("StartGame");
    EXPECT_EQ(game.Uang(), c.after);
    EXPECT_EQ(game.Shown("panelStart") == nullptr, c.interactable);
    EXPECT_EQ(game.world.GetRandom().PendingInts(), 0u);
  }
}

TEST(CardDuel, TheDealGivesEachSideTwoOfEachKindAndShowsTheFirstBanner) {
  struct Case {
    const char* what;
    std::vector<int> draws;  // the player's five, then the opponent's five
    std::vector<Kartu> player, ai;
  };
  const Case cases[] = {
      {"no swaps", {5, 4, 3, 2, 1, 5, 4, 3, 2, 1}, kInOrder, kInOrder},
      {"each with the first",
       {0, 0, 0, 0, 0, 5, 4, 3, 2, 0},
       {G, B, B, K, K, G},
       {G, G, B, B, K, K}},
      {"the opponent's first and last",
       {5, 4, 3, 2, 1, 0, 4, 3, 2, 1},
       kInOrder,
       {K, G, B, B, K, G}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MiniGameFixture game;
    game.world.GetStore().SetInt("Uang", 50000);
    game.Start();
    game.OpenSuit();
    for (int draw : c.draws) game.world.GetRandom().QueueInt(draw);
    game.Press("StartGame");
    EXPECT_EQ(game.world.GetRandom().Failures(), "");
    SuitJepang& suit = *game.parts.suitJepang;
    EXPECT_EQ(suit.kartuPlayer, c.player);
    EXPECT_EQ(suit.kartuAI, c.ai);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(game.SpriteOf(Pick(i)), Face(c.player[i]));
      EXPECT_TRUE(game.Interactable(Pick(i)));
      std::string back = "kartuAIIconArray[" + std::to_string(i) + "]";
      EXPECT_TRUE(game.Shown(back));
      EXPECT_EQ(game.SpriteOf(back), "card_back");
    }
    EXPECT_FALSE(game.Interactable("BukaKartuAI"));
    EXPECT_EQ(game.TextOf("rondeText"), "Round 1");
    game.world.Frames(2 * kSecond - 1);
    EXPECT_TRUE(game.Shown("rondePanel"));
    game.world.Frames(1);
    EXPECT_FALSE(game.Shown("rondePanel"));
  }
}

TEST(CardDuel, TheBeatsTable) {
  struct Case {
    Kartu a, b;
    bool beats;
  };
  const Case cases[] = {{G, K, true},  {B, G, true},  {K, B, true},  {K, G, false},
                        {G, B, false}, {B, K, false}, {G, G, false}, {B, B, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SuitJepang::Mengalahkan(c.a, c.b), c.beats)
        << static_cast<int>(c.a) << " against " << static_cast<int>(c.b);
  }
}

// From the ready tap: the result at once, then at 2 s the result goes and the
// next banner comes, at 3 s the played cards turn over, at 4 s the banner goes.
TEST(CardDuel, ARoundRunsOnItsTimeline) {
  Duel duel;
  duel.world.Frames(2 * kSecond);
  duel.Round(G, K);
  EXPECT_EQ(duel.TextOf("textResultRonde"), "You won this round!");
  EXPECT_EQ(duel.SpriteOf("kartuAIIcon"), Face(K));
  EXPECT_EQ(duel.SpriteOf("kartuPlayerDipilih"), Face(G));
  EXPECT_EQ(duel.TextOf("textSkorPlayer"), "1");
  EXPECT_FALSE(duel.Interactable("BukaKartuAI"));
  struct Step {
    int frames;  // after the ready tap
    bool result, banner;
    const char* played;
  };
  const Step steps[] = {
      {2 * kSecond - 1, true, false, "suit_gunting"}, {2 * kSecond, false, true, "suit_gunting"},
      {3 * kSecond - 1, false, true, "suit_gunting"}, {3 * kSecond, false, true, "card_back"},
      {4 * kSecond - 1, false, true, "card_back"},    {4 * kSecond, false, false, "card_back"},
  };
  int at = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.frames);
    duel.world.Frames(step.frames - at);
    at = step.frames;
    EXPECT_EQ(duel.Shown("resultRondePanel") != nullptr, step.result);
    EXPECT_EQ(duel.Shown("rondePanel") != nullptr, step.banner);
    EXPECT_EQ(duel.SpriteOf("kartuPlayerDipilih"), step.played);
    EXPECT_EQ(duel.SpriteOf("kartuAIIcon"),
              step.played == std::string("card_back") ? "card_back" : "suit_kertas");
  }
  EXPECT_EQ(duel.TextOf("rondeText"), "<hidden>");
  EXPECT_EQ(duel.suit().RondeSaatIni(), 2);
}

TEST(CardDuel, TheLastPickBeforeReadyCountsAndTheHandsCloseUp) {
  Duel duel;
  duel.Press(Pick(0));  // Gunting
  EXPECT_TRUE(duel.Interactable("BukaKartuAI"));
  duel.Press(Pick(3));  // Batu
  EXPECT_EQ(duel.SpriteOf("kartuPlayerDipilih"), Face(B));
  duel.world.GetRandom().QueueInt(0);  // the opponent's Gunting
  duel.Press("BukaKartuAI");
  EXPECT_EQ(duel.suit().PilihanPlayer(), B);
  EXPECT_EQ(duel.TextOf("textSkorPlayer"), "1");
  EXPECT_EQ(duel.TextOf("textSkorAI"), "0");

  const std::vector<Kartu> left = {G, G, B, K, K};
  EXPECT_EQ(duel.suit().kartuPlayer, left);
  EXPECT_EQ(duel.suit().kartuAI, (std::vector<Kartu>{G, B, B, K, K}));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(duel.SpriteOf(Pick(i)), Face(left[i]));
    EXPECT_TRUE(duel.Interactable(Pick(i)));
    EXPECT_TRUE(duel.Shown("kartuAIIconArray[" + std::to_string(i) + "]"));
  }
  EXPECT_EQ(duel.SpriteOf(Pick(5)), "card_back");
  EXPECT_FALSE(duel.Interactable(Pick(5)));
  EXPECT_FALSE(duel.Shown("kartuAIIconArray[5]"));
}

TEST(CardDuel, APickWithinThreeSecondsOfReadyKeepsTheReadyButton) {
  Duel duel;
  duel.Round(G, G);
  EXPECT_EQ(duel.TextOf("textResultRonde"), "This round is a draw!");
  duel.world.Frames(kSecond);
  duel.Press(Pick(4));  // Kertas, while the result still shows
  EXPECT_EQ(duel.SpriteOf("kartuPlayerDipilih"), Face(K));
  duel.world.Frames(2 * kSecond - 2);
  EXPECT_EQ(duel.SpriteOf("kartuPlayerDipilih"), "card_back");
  EXPECT_TRUE(duel.Interactable("BukaKartuAI"));
  EXPECT_EQ(duel.suit().PilihanPlayer(), K);
}

TEST(CardDuel, TheDuelIsSettledAtTheLastCardAndTheFinalPanelFollows) {
  struct Case {
    const char* what;
    std::vector<std::pair<Kartu, Kartu>> rounds;
    int player, ai, paid;
    const char* outcome;
    const char* reward;
  };
  // With equal hands the won rounds less the lost ones are a multiple of
  // three, so a win is 3-0, 4-1 or 6-0 at the closest.
  const Case cases[] = {
      {"won 4-1 with a tie",
       {{G, G}, {G, K}, {B, G}, {B, K}, {K, B}, {K, B}},
       4,
       1,
       100000,
       "You win!",
       "100 thousand"},
      {"drawn 2-2",
       {{G, G}, {G, G}, {B, K}, {B, K}, {K, B}, {K, B}},
       2,
       2,
       50000,
       "It's a draw!",
       "50 thousand"},
      {"lost 1-4", {{G, G}, {G, B}, {B, K}, {B, K}, {K, G}, {K, B}}, 1, 4, 0, "You lose!", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Duel duel;
    std::vector<std::pair<Kartu, Kartu>> first(c.rounds.begin(), c.rounds.end() - 1);
    duel.Rounds(first);
    EXPECT_FALSE(duel.Shown("panelMenangRonde"));
    EXPECT_EQ(duel.Uang(), 0);
    EXPECT_THAT(duel.TakeEffects(), IsEmpty());

    duel.Round(c.rounds.back().first, c.rounds.back().second);
    EXPECT_EQ(duel.Uang(), c.paid) << "paid at the last card";
    EXPECT_EQ(duel.TextOf("textSkorPlayer"), std::to_string(c.player));
    EXPECT_EQ(duel.TextOf("textSkorAI"), std::to_string(c.ai));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(duel.Interactable(Pick(i)));
    EXPECT_FALSE(duel.Interactable("BukaKartuAI"));
    duel.world.Frames(2 * kSecond - 1);
    EXPECT_FALSE(duel.Shown("panelMenangRonde"));
    duel.world.Frames(1);
    EXPECT_TRUE(duel.Shown("panelMenangRonde"));
    EXPECT_FALSE(duel.Shown("rondePanel")) << "a banner after the sixth round";
    EXPECT_EQ(duel.TextOf("textAkhir"), c.outcome);
    EXPECT_EQ(duel.TextOf("rewardText"), c.reward);
    EXPECT_THAT(duel.TakeEffects(), ElementsAre("reward"));
    duel.world.Frames(5 * kSecond);
    EXPECT_FALSE(duel.Shown("rondePanel"));
    EXPECT_EQ(duel.Uang(), c.paid);

    // Closing the final panel offers the next duel.
    duel.Press("panelMenangRonde/Tutup");
    EXPECT_TRUE(duel.Shown("panelStart"));
  }
}

// A won or drawn duel's prize is held at the largest amount rather than wrapped.
TEST(CardDuel, APrizeNearTheLargestAmountSaturates) {
  for (const auto& rounds :
       {std::vector<std::pair<Kartu, Kartu>>{{G, G}, {G, K}, {B, G}, {B, K}, {K, B}, {K, B}},
        std::vector<std::pair<Kartu, Kartu>>{{G, G}, {G, G}, {B, K}, {B, K}, {K, B}, {K, B}}}) {
    Duel duel(INT_MAX);
    duel.Rounds(rounds);
    EXPECT_EQ(duel.Uang(), INT_MAX);
  }
}

TEST(CardDuel, HidingThePanelMidDuelReturnsNothingAndTheNextStartDealsAfresh) {
  Duel duel(100000);
  duel.Round(G, K);
  duel.Press("panelSuit/Tutup");
  duel.world.Frames(10 * kSecond);
  EXPECT_EQ(duel.Uang(), 50000);
  duel.OpenSuit();
  EXPECT_TRUE(duel.Shown("panelStart"));
  EXPECT_FALSE(duel.Shown("panelMenangRonde"));
  // The round's steps ran on while the panel was hidden.
  EXPECT_FALSE(duel.Shown("resultRondePanel"));
  EXPECT_EQ(duel.SpriteOf("kartuAIIcon"), "card_back");
  EXPECT_EQ(duel.suit().kartuPlayer.size(), 5u) << "the hands stay until the next start";
  duel.StartDuel();
  EXPECT_EQ(duel.Uang(), 0);
  EXPECT_EQ(duel.suit().kartuPlayer, kInOrder);
  EXPECT_EQ(duel.suit().kartuAI, kInOrder);
  EXPECT_EQ(duel.TextOf("textSkorPlayer"), "0");
  EXPECT_EQ(duel.TextOf("rondeText"), "Round 1");
}

// Mends: the start is guarded by the money itself, the buttons' handlers do
// not pile up, and the last duel's panel steps do not reach the next.

TEST(CardDuelMends, AStartAfterTheMoneyFellChangesNothing) {
  MiniGameFixture game;
  game.world.GetStore().SetInt("Uang", 50000);
  game.Start();
  game.OpenSuit();
  ASSERT_TRUE(game.Interactable("StartGame"));
  game.PressWith("StartGame", [&] { game.world.GetStore().SetInt("Uang", 49999); });
  EXPECT_EQ(game.Uang(), 49999);
  EXPECT_TRUE(game.Shown("panelStart"));
  // The component refuses by itself, whoever calls it.
  game.parts.suitJepang->StartGame();
  EXPECT_EQ(game.Uang(), 49999);
  EXPECT_TRUE(game.parts.suitJepang->kartuPlayer.empty());
  EXPECT_FALSE(game.Shown("rondePanel"));
  EXPECT_EQ(game.world.GetRandom().PendingInts(), 0u);
}

TEST(CardDuelMends, EachDuelLeavesOneHandlerPerButtonBesideTheClick) {
  Duel duel(200000);
  for (int again = 0; again < 2; ++again) {
    duel.Press("panelSuit/Tutup");
    duel.OpenSuit();
    duel.StartDuel();
  }
  for (platform::Button* button : duel.suit().tombolKartuPlayer) {
    EXPECT_EQ(button->ListenerCount(), 2u);
  }
  EXPECT_EQ(duel.suit().tombolSiap->ListenerCount(), 2u);
  // One ready tap plays one round: a second handler would draw again and find
  // nothing queued.
  duel.Round(G, K);
  EXPECT_EQ(duel.world.GetRandom().Failures(), "");
  EXPECT_EQ(duel.suit().RondeSaatIni(), 2);
  EXPECT_EQ(duel.suit().kartuPlayer.size(), 5u);
}

TEST(CardDuelMends, TheLastDuelsPanelStepsDoNotReachTheNext) {
  Duel duel(100000);
  duel.Rounds({{G, G}, {G, G}, {B, B}, {B, B}, {K, K}});
  duel.Round(K, K);  // the sixth: "Result" is 2 s away
  duel.Press("panelSuit/Tutup");
  duel.OpenSuit();
  duel.StartDuel();
  duel.Press(Pick(0));
  duel.world.Frames(3 * kSecond);
  EXPECT_FALSE(duel.Shown("panelMenangRonde")) << "the last duel's final panel";
  EXPECT_THAT(duel.TakeEffects(), IsEmpty());

  // A round's steps: a new duel within them keeps its own banner and pick.
  Duel next(100000);
  next.Round(G, K);
  next.world.Frames(kSecond / 2);
  next.Press("panelSuit/Tutup");
  next.OpenSuit();
  next.StartDuel();
  next.Press(Pick(2));
  next.world.Frames(2 * kSecond);
  EXPECT_FALSE(next.Shown("rondePanel")) << "the last round's banner came back";
  EXPECT_EQ(next.SpriteOf("kartuPlayerDipilih"), Face(B)) << "the last round turned it over";
  EXPECT_EQ(next.suit().RondeSaatIni(), 1);
}

}  // namespace
