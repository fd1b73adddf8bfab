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
  platform::Button* iklanButton = nullptr;
};

HudParts BuildHud(UiFactory& ui, platform::GameObject& canvas, const HudValues& values,
                  HargaMieAyam* hargaMieAyam);

// A copy of the HUD's money plate, at the same place, made last under `screen`
// (a full-screen panel), so the money stays in sight over the panel.
void BuildMoneyPlate(UiFactory& ui, platform::GameObject& screen, const HudValues& values);

}  // namespace scenes
