// Builds the heads-up display of the main scene: the money, rating and sold
// labels, the tutorial panel, the quit panel and the settings panel with the
// language choice.
#pragma once

#include "platform/core/GameObject.h"
#include "scenes/HudValues.h"
#include "scenes/UiFactory.h"

class CanvasManager;
class BahasaManager;
class HargaMieAyam;

namespace scenes {

struct HudParts {
  CanvasManager* canvasManager = nullptr;
  BahasaManager* bahasaManager = nullptr;
  platform::GameObject* hud = nullptr;
  platform::GameObject* panelSetting = nullptr;
  // Where the settings panel's sound sliders go.
  platform::GameObject* soundArea = nullptr;
};

HudParts BuildHud(UiFactory& ui, platform::GameObject& canvas, const HudValues& values,
                  HargaMieAyam* hargaMieAyam);

}  // namespace scenes
