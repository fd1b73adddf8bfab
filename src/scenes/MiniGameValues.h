// The layout of the mini-games from assets/scenes/minigames.json: the HUD
// button, the menu that lists the games, the memory board and the card duel.
// Read whole and checked when the main scene prepares, so a bad file stops the
// game before the save is opened. A screen's parts are relative to its frame.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/DataFile.h"

namespace scenes {

struct MiniGameValues {
  struct Label {
    platform::Rect rect;
    float fontSize = 40.0f;
  };
  // A modal screen: its frame on the canvas, title and close control.
  struct Screen {
    platform::Rect frame;
    Label title;
    platform::Rect close;
  };
  // A row of equal cards: the first card's corner, a card's size, the space
  // between neighbours.
  struct CardRow {
    platform::Vec2 origin;
    platform::Vec2 size;
    platform::Vec2 gap;
    int columns = 1;
    int count = 0;
    // The rectangle of card i, row by row.
    platform::Rect At(int i) const;
  };
  // A readout: a plate with a caption and a number.
  struct Readout {
    platform::Rect rect;
    Label caption;
    Label value;
  };
  // A small modal panel with a title, an amount and a close button.
  struct Prize {
    platform::Rect frame;
    Label title;
    platform::Rect coin;
    Label amount;
    platform::Rect close;
  };
  // A start button with the price under its caption.
  struct StartButton {
    platform::Rect rect;
    Label caption;
    platform::Rect coin;
    Label price;
  };

  platform::Rect hudButton;

  struct Menu {
    Screen screen;
    // One row per game, top to bottom; the slot machine takes the next row.
    std::vector<platform::Rect> rows;
    platform::Rect icon;
    Label name;
    platform::Rect coin;
    Label price;
  } menu;

  struct Memory {
    Screen screen;
    int timeLimit = 20;
    // The faces, one per pair, and the back.
    std::vector<std::string> faces;
    std::string back;
    CardRow cards;
    Readout waktu;
    Readout skor;
    StartButton start;
    Prize hadiah;
  } memory;

  struct Duel {
    Screen screen;
    std::string back;
    std::string gunting, batu, kertas;
    CardRow lawan;
    CardRow pemain;
    platform::Rect dipilih;
    platform::Rect kartuAI;
    Label versus;
    Readout skorPlayer;
    Readout skorAI;
    platform::Rect rondePanel;
    Label rondeText;
    platform::Rect resultRondePanel;
    Label textResultRonde;
    platform::Rect siap;
    float siapFontSize = 44.0f;
    struct Start {
      Label title;
      Label body;
      StartButton button;
    } start;
    Prize akhir;
  } duel;
};

// Reads and checks the file; throws DataError naming the place of the fault.
MiniGameValues ReadMiniGameValues(const platform::DataNode& node);
// ReadMiniGameValues of scenes/minigames.json in the assets folder.
MiniGameValues LoadMiniGameValues();

}  // namespace scenes
