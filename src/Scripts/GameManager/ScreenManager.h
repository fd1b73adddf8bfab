// Keeps the screen awake while the game runs and hands the setting back at quit.
#pragma once

#include "platform/core/Component.h"

class ScreenManager : public platform::Component {
 public:
  void OnCreate() override;
  void OnQuit() override;
};
