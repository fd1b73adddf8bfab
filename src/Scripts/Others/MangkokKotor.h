// The dirty bowl of one chair: a tap clears it and frees the chair. Until the
// first tap on a dirty bowl in a new save, a pulsing ring shows where to tap.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Kursi;

class MangkokKotor : public platform::Component {
 public:
  // 0 while the ring is due, 1 once a dirty bowl was tapped. A save without
  // the key that has sold nothing is new and gets 0; an older save gets 1.

  Kursi* kursi = nullptr;
  // The ring, a child of the bowl, when it has one.
  platform::GameObject* cincin = nullptr;

  void OnCreate() override;
  void Update() override;
  void OnTap() override;
};
