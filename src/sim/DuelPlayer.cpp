// The card duel with the first card of each hand: the opponent's cards are not
// known, so no choice does better.
#include <string>
#include <vector>

#include "sim/MiniGamePlayers.h"

namespace sim {

namespace {

// A round's reveal, result and next banner take about this long.
constexpr double kRoundTime = 2.5;

// Cards in the hand as the duel starts: one round each.
int HandSize(BotHands& hands) {
  int cards = 0;
  while (hands.Shown("PilihKartu[" + std::to_string(cards) + "]")) ++cards;
  return cards;
}

}  // namespace

bool PlayDuel(BotHands& hands, const scenes::MiniGameValues&, long long& paid) {
  if (!hands.Press(std::vector<std::string>{"bukaMiniGame", "bukaSuit"})) return false;
  if (PayAndStart(hands, "StartGame", paid)) {
    const int rounds = HandSize(hands);
    for (int round = 0; round < rounds; ++round) {
      if (!hands.Press(std::vector<std::string>{"PilihKartu[0]", "BukaKartuAI"})) return false;
      hands.Wait(kRoundTime);
    }
  }
  if (hands.Shown("panelMenangRonde/Tutup") && !hands.Press("panelMenangRonde/Tutup")) return false;
  return hands.Press("panelSuit/Tutup");
}

}  // namespace sim
