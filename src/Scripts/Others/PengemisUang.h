// The beggar's money target on its ask panel: a tap gives 2 % of the money and
// lifts the rating. It is shown only while the panel is, so it needs no check
// of the beggar's state.
#pragma once

#include "platform/core/Component.h"

class Pengemis;

class PengemisUang : public platform::Component {
 public:
  static constexpr float kBagianSedekah = 0.02f;
  static constexpr float kRatingNaik = 0.005f;

  Pengemis* pengemis = nullptr;

  void OnTap() override;

 private:
  float maxRating = 5.0f;
};
