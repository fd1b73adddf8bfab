// Builds the slot machine of the main scene: the panel "panelSlot" with its
// reels, the single spin, the automatic spins and the prize display, and its
// row "bukaSlot" in the mini-games menu.
#pragma once

#include "scenes/MiniGameBuilder.h"

class AudioManager;
class BahanManager;
class KoleksiManager;

namespace scenes {

// What the slot machine pays into: the stock cap, the album, the reward sound
// (may be null: no sound).
struct SlotLinks {
  BahanManager* bahanManager = nullptr;
  KoleksiManager* koleksiManager = nullptr;
  AudioManager* audioManager = nullptr;
};

// Builds the panel under `canvas` (hidden), adds it to the menu of `parts` and
// sets parts.panelSlot and parts.slotMachine.
void BuildSlot(UiFactory& ui, platform::GameObject& canvas, const MiniGameValues& values,
               MiniGameParts& parts, const SlotLinks& links);

}  // namespace scenes
