// The layout of the loading scene, read from assets/scenes/loading.json and
// checked before the save is opened.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/data/DataFile.h"
#include "scenes/ValueReaders.h"

namespace scenes {

struct LoadingValues {
  using Label = TextBox;
  struct Language {
    // The tick on the flag's corner shows the choice once made.
    platform::Rect button, flag, tick;
  };

  std::string backgroundSprite;
  platform::Color backgroundTint;
  // In world units: the street behind the loading screen, as wide as the widest view.
  platform::Vec2 backgroundSize;
  platform::Rect logo;
  Label title;
  // The plate behind the title, so it reads over the busy street.
  platform::Rect titlePlate;
  platform::Rect bar;
  Label barLabel;

  struct Panel {
    platform::Rect frame;
    Label title;
    Language english, indonesia;
    // A language button's caption runs from captionX to captionRightMargin
    // before the button's right edge.
    float captionX = 0.0f;
    float captionRightMargin = 0.0f;
    float fontSize = 0.0f;
  } panelBahasa;
};

// Throws platform::DataError naming the place of the first bad value.
LoadingValues ReadLoadingValues(const platform::DataNode& loading);

}  // namespace scenes
