// The dirty bowl of one chair: a tap clears it and frees the chair.
#pragma once

#include "platform/core/Component.h"

class Kursi;

class MangkokKotor : public platform::Component {
 public:
  Kursi* kursi = nullptr;

  void OnTap() override;
};
