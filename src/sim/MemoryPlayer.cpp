// The memory match as a player with a perfect memory plays it: a known pair
// first, else an unknown card and, when its partner is known, the partner.
#include <string>
#include <vector>

#include "platform/core/FrameRate.h"
#include "sim/MiniGamePlayers.h"

namespace sim {

namespace {

// Unequal faces turn back after a second; the bot waits a little longer.
constexpr double kTurnBack = 1.2;
// A game that runs out of time shows its prize panel within a few seconds of the limit.
constexpr double kPrizeMargin = 5.0;

class MemoryGame {
 public:
  MemoryGame(BotHands& hands, std::vector<std::string> cards)
      : hands(hands),
        cards(std::move(cards)),
        known(this->cards.size()),
        matched(this->cards.size(), false) {
    back = this->cards.empty() ? std::string() : hands.Face(this->cards[0]);
  }

  // Every pair found, or a failed press, or the time up.
  void Play() {
    const std::size_t none = cards.size();
    // With a perfect memory no pair takes more than two turns.
    for (std::size_t turn = 0; turn < 2 * cards.size() && !Over(); ++turn) {
      std::size_t a = KnownPair(), b = none;
      if (a != none) {
        b = Partner(a);
        if (!Open(a)) return;
      } else {
        a = Unknown(none);
        if (a == none || !Open(a)) return;
        b = Partner(a);
        if (b == none) b = Unknown(a);
        if (b == none) return;
      }
      if (!Open(b)) return;
      if (known[a] == known[b]) {
        matched[a] = matched[b] = true;
      } else {
        hands.Wait(kTurnBack);
      }
    }
  }

  bool Over() { return hands.Shown("panelMemory/panelHadiah"); }

 private:
  bool Open(std::size_t i) {
    if (!hands.Press(cards[i])) return false;
    known[i] = hands.Face(cards[i]);
    return true;
  }
  std::size_t Partner(std::size_t i) const {
    for (std::size_t j = 0; j < cards.size(); ++j) {
      if (j != i && !matched[j] && !known[j].empty() && known[j] != back && known[j] == known[i])
        return j;
    }
    return cards.size();
  }
  std::size_t KnownPair() const {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (!matched[i] && !known[i].empty() && Partner(i) < cards.size()) return i;
    }
    return cards.size();
  }
  std::size_t Unknown(std::size_t not_) const {
    for (std::size_t j = 0; j < cards.size(); ++j) {
      if (j != not_ && !matched[j] && known[j].empty()) return j;
    }
    return cards.size();
  }

  BotHands& hands;
  std::vector<std::string> cards;
  std::vector<std::string> known;
  std::vector<bool> matched;
  std::string back;
};

}  // namespace

bool PlayMemory(BotHands& hands, const scenes::MiniGameValues& games, long long& paid) {
  if (!hands.Press(std::vector<std::string>{"bukaMiniGame", "bukaMemory"})) return false;
  if (PayAndStart(hands, "Mulai", paid)) {
    std::vector<std::string> cards;
    while (hands.Shown("OpenCard[" + std::to_string(cards.size()) + "]")) {
      cards.push_back("OpenCard[" + std::to_string(cards.size()) + "]");
    }
    MemoryGame game(hands, std::move(cards));
    game.Play();
    // A game that ran out of time ends with its prize panel too.
    const int frames =
        static_cast<int>((games.memory.timeLimit + kPrizeMargin) * platform::kFramesPerSecond);
    for (int i = 0; i < frames && !game.Over(); ++i) hands.Frame();
  }
  if (hands.Shown("panelMemory/panelHadiah/Tutup") && !hands.Press("panelMemory/panelHadiah/Tutup"))
    return false;
  return hands.Press("panelMemory/Tutup");
}

bool PayAndStart(BotHands& hands, const std::string& start, long long& paid) {
  if (!hands.Shown(start) || !hands.Interactable(start)) return false;
  return hands.PressPaying({start}, paid);
}

}  // namespace sim
