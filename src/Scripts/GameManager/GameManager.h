// Sits on the "Game Manager" object beside the recipe and eating-time
// components. It only holds references; nothing reads them yet.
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
