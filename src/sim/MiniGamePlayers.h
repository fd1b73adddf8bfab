// The greedy bot's mini-game players, one per game: each opens its game from
// the mini-game menu, pays the entry through the start button (adding it to
// `paid`), plays as a player would and closes the game again. False, with the
// reason in the hands' problem, when a control was missing.
#pragma once

#include "scenes/MiniGameValues.h"
#include "sim/BotHands.h"

namespace sim {

// Turns cards over two at a time with a perfect memory of every face seen.
bool PlayMemory(BotHands& hands, const scenes::MiniGameValues& games, long long& paid);
// Plays the first card of the hand each round.
bool PlayDuel(BotHands& hands, const scenes::MiniGameValues& games, long long& paid);
// One spin, left to show its result.
bool PlaySlot(BotHands& hands, const scenes::MiniGameValues& games, long long& paid);

// Presses a start button that is shown and can be pressed, adding what it took to `paid`.
bool PayAndStart(BotHands& hands, const std::string& start, long long& paid);

}  // namespace sim
