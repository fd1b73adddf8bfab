// The layout of the main scene's heads-up display, read from
// assets/scenes/hud.json and checked when the main scene prepares, so a bad
// file stops the game before the save is opened.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/data/DataFile.h"
#include "scenes/AdsValues.h"
#include "scenes/ValueReaders.h"

namespace scenes {

struct HudValues {
  // An icon and a label on a plate (money, rating, sold).
  using Readout = TextBox;
  // Inside every readout's plate: the icon, centred in height, then the label.
  struct ReadoutInsets {
    float iconX = 0.0f;
    float iconSize = 0.0f;
    float labelX = 0.0f;
    float labelRightMargin = 0.0f;
  } readoutInsets;
  Readout uangText, ratingText, terjual;
  // The up or down arrow after a change of the rating, on the rating plate.
  platform::Rect ratingArrow;

  platform::Rect settingButton;
  // The settings and close icons inside their round buttons.
  platform::Rect settingIcon;
  platform::Rect closeIcon;

  // The how-to-play panel: pages of rows, each an icon beside its words.
  struct TutorialRow {
    // "plain": the sprite as it is; "round": on a round HUD button, as the
    // HUD shows it; "pack": the starter pack's green button with its caption.
    std::string look;
    std::string icon;
    std::string entry;
  };
  struct TutorialPage {
    int columns = 1;
    std::vector<TutorialRow> rows;
  };
  struct Tutorial {
    platform::Rect frame, title, pageNumber, body, back, next, button;
    float titleFont = 0.0f;
    float pageNumberFont = 0.0f;
    float fontSize = 0.0f;
    float iconSize = 0.0f;
    std::vector<TutorialPage> pages;
  } panelTutorial;

  struct Quit {
    platform::Rect frame, title, quit, stay;
    float titleFont = 0.0f;
  } panelQuit;

  struct Language {
    platform::Rect button, tick;
  };
  struct Setting {
    platform::Rect frame, title, languageLabel, sound, close;
    float titleFont = 0.0f;
    float labelFont = 0.0f;
    Language english, indonesia;
    // Inside a language button: the flag, then the caption from captionX to
    // captionRightMargin before the button's right edge.
    platform::Rect flag;
    float captionX = 0.0f;
    float captionRightMargin = 0.0f;
    float captionFont = 0.0f;
    // The sound area: captions on its left, sliders of sliderHeight on its
    // right, as fractions of its width.
    float soundCaptionWidth = 0.0f;
    float sliderX = 0.0f;
    float sliderWidth = 0.0f;
    float sliderHeight = 0.0f;
    // Where the platform exports and imports the save from the panel (the browser): the
    // sound area's height then, and the two buttons below it, all inside the frame (whose
    // bottom is clear of the advertising banner).
    struct SaveFiles {
      float soundHeight = 0.0f;
      platform::Rect exportButton, importButton;
      float font = 0.0f;
    } saveFiles;
  } panelSetting;

  AdButtonValues iklanButton;
};

// Throws platform::DataError naming the place of the first bad value.
HudValues ReadHudValues(const platform::DataNode& hud);

}  // namespace scenes
