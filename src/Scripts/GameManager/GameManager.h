// Sits on the "Game Manager" object beside the recipe and eating-time
// components. It is the game's holder of the clock, the spawner and the totals
// panel, wired by the scene; it does nothing itself and no component reads it,
// so code that needs the clock or the spawner takes them by its own field.
#pragma once

#include "platform/core/Component.h"

class PembeliManager;
class WaktuManager;
namespace platform {
class GameObject;
}

class GameManager : public platform::Component {
 public:
  WaktuManager* waktuManager = nullptr;
  PembeliManager* pembeliManager = nullptr;
  platform::GameObject* panelTotalan = nullptr;
};
