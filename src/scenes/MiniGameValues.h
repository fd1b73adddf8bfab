// The layout of the mini-games from assets/scenes/minigames.json: the HUD
// button, the menu that lists the games, the memory board, the card duel and
// the slot machine with its pictures and their weights.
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
    // One row per game, top to bottom: the memory match, the duel, the slot machine.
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

  struct Slot {
    Screen screen;
    // Positions 0 to 3 pay money, ingredients, the jackpot and an album item;
    // the rest nothing. All different; at least one pays nothing.
    std::vector<std::string> gambar;
    // One weight per picture (more are allowed and count towards the total),
    // none negative, adding up to more than 0.
    std::vector<float> peluang;
    // The album pictures of "KoleksiKegigihan", "KoleksiKeberuntungan", "KoleksiSumpit".
    std::vector<std::string> koleksiSprite;
    float spinDuration = 1.0f;
    int jumlahSpinDibeli = 10;
    // The machine's body behind the reels, the reels' windows and the inset
    // of each picture in its window.
    platform::Rect machine;
    std::vector<platform::Rect> slots;
    float reelInset = 20.0f;
    StartButton spinButton;
    // The automatic spins: a plate with its title, the spins left, the four
    // steps around the batch size, the buy and continue buttons and a hint.
    struct Auto {
      platform::Rect plate;
      Label title;
      Label autoSpinText;
      platform::Rect KurangAutoSpin10, KurangAutoSpin5, TambahAutoSpin5, TambahAutoSpin10;
      float stepFontSize = 40.0f;
      Label autoSpinDibeliText;
      platform::Rect autoSpinButton;
      platform::Rect lanjutkanSpin;
      float buttonFontSize = 40.0f;
      Label hint;
    } autoSpin;
    // Shown under the reels after a winning spin: the prize's picture and text.
    struct Hadiah {
      platform::Rect frame;
      platform::Rect hadiahImage;
      Label textHadiah;
    } panelHadiah;
  } slot;
};

// Reads and checks the file; throws DataError naming the place of the fault.
MiniGameValues ReadMiniGameValues(const platform::DataNode& node);
// ReadMiniGameValues of scenes/minigames.json in the assets folder.
MiniGameValues LoadMiniGameValues();

}  // namespace scenes
