// One spin of the slot machine, left to stop and show its prize.
#include <string>
#include <vector>

#include "sim/MiniGamePlayers.h"

namespace sim {

namespace {

// The spin, its pause and the prize display, with room to spare.
constexpr double kSpinAndPrize = 6.0;

}  // namespace

bool PlaySlot(BotHands& hands, const scenes::MiniGameValues&, long long& paid) {
  if (!hands.Press(std::vector<std::string>{"bukaMiniGame", "bukaSlot"})) return false;
  if (PayAndStart(hands, "spinButton", paid)) hands.Wait(kSpinAndPrize);
  if (hands.Shown("panelSlot/panelHadiah/Tutup") && !hands.Press("panelSlot/panelHadiah/Tutup"))
    return false;
  return hands.Press("panelSlot/Tutup");
}

}  // namespace sim
