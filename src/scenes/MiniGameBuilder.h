// Builds the mini-games of the main scene: the HUD button "bukaMiniGame", the
// menu "panelMiniGame" that lists the games with their price, the memory match
// "panelMemory" and the card duel "panelSuit" (the slot machine "panelSlot" is
// SlotBuilder's). Each game's panel is opened from its menu row and closed by
// its own control.
#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "scenes/MiniGameValues.h"
#include "scenes/UiFactory.h"

class AudioManager;
class MemoryMatch;
class SlotMachine;
class SuitJepang;

namespace scenes {

struct MiniGameParts {
  platform::GameObject* panelMiniGame = nullptr;
  platform::GameObject* panelMemory = nullptr;
  platform::GameObject* panelSuit = nullptr;
  platform::GameObject* panelSlot = nullptr;
  MemoryMatch* memoryMatch = nullptr;
  SuitJepang* suitJepang = nullptr;
  SlotMachine* slotMachine = nullptr;
};

// Builds the screens under `canvas` (hidden) and the HUD button under `hud`.
// `audioManager` may be null (no sound).
MiniGameParts BuildMiniGames(UiFactory& ui, platform::GameObject& canvas, platform::GameObject& hud,
                             const MiniGameValues& values, AudioManager* audioManager);

// A row of the menu: the button `name` shows the game's title, its icon and
// its price, and opens `panel` in place of the menu. The games take the rows
// of values.menu.rows in order; the slot machine adds itself as "bukaSlot"
// with the next row.
void AddMiniGameEntry(UiFactory& ui, const MiniGameValues& values, const MiniGameParts& parts,
                      int row, const std::string& name, const std::string& titleEntry,
                      const std::string& icon, const std::string& price,
                      platform::GameObject& panel);

// A game's modal screen: the dimmer named `name` with its frame, its title
// (the `UI` entry `title`) and the close control "Tutup".
platform::GameObject& MiniGameScreen(UiFactory& ui, platform::GameObject& canvas,
                                     const std::string& name, const MiniGameValues::Screen& layout,
                                     const std::string& title);
// A green button in `frame` with the `UI` entry `caption` and the price under
// it, a lock on the price's coin while the money falls short of it.
platform::Button& MiniGameStartButton(UiFactory& ui, platform::GameObject& parent,
                                      const std::string& name, const platform::Rect& frame,
                                      const MiniGameValues::StartButton& layout,
                                      const std::string& caption, int price);

// "50 thousand": an amount of whole thousands in the selected language.
std::string PriceText(const platform::Scene& scene, int uang);

}  // namespace scenes
