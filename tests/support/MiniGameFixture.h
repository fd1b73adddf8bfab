// The mini-games as the scene builds them, laid out by the shipped
// minigames.json, with the shipped text tables and the sound manager, every
// button clicking as in the game; the slot machine pays into a stock cap and an
// album of its own (both hidden, so the cap stays where a test sets it). Tests
// set the store, Start(), then work the panels through the hit test, as a player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Audio/AudioManager.h"
#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/MiniGames/MemoryMatch.h"
#include "Scripts/MiniGames/SlotMachine.h"
#include "Scripts/MiniGames/SuitJepang.h"
#include "Scripts/Quest/KoleksiManager.h"
#include "scenes/MiniGameBuilder.h"
#include "support/TestWorld.h"

namespace testing_support {

class MiniGameFixture {
 public:
  void Start(int locale = 0);
  // Quits as the game does (quit calls, hidden calls, the store's flush) and
  // starts the scene again on the same store.
  void Restart();

  // Opens a game from the HUD button and the menu.
  void OpenMemory();
  void OpenSuit();
  void OpenSlot();

  // Presses the first shown UI element whose path ends in `name` at its centre,
  // over two frames; fails the test when none is shown.
  void Press(std::string_view name);
  // The press of Press, with `between` run after the frame the press goes down
  // in (and its per-frame refresh) and before the frame it is released in.
  void PressWith(std::string_view name, const std::function<void()>& between);
  platform::GameObject* Shown(std::string_view name);
  std::string TextOf(std::string_view name);
  bool Interactable(std::string_view name);
  // The sprite of the first object so named, shown or not.
  std::string SpriteOf(std::string_view name);
  // The effects played since the last call, the buttons' clicks left out.
  std::vector<std::string> TakeEffects();

  int Uang() { return world.GetStore().GetInt("Uang", 0); }

  TestWorld world;
  scenes::MiniGameValues values;
  scenes::MiniGameParts parts;
  AudioManager* audio = nullptr;
  BahanManager* bahanManager = nullptr;
  KoleksiManager* koleksiManager = nullptr;

 private:
  int locale = 0;
  std::size_t effectsSeen = 0;
};

}  // namespace testing_support
