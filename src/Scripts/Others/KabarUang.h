// Tells a change of money where it happens: a money pop-up with the amount,
// rising from the spot on the street (a loss in its own colour). Whatever
// changes the money outside a sale finds this on the scene; a scene without it
// changes the money silently.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

class KabarUang : public platform::Component {
 public:
  platform::Template uangPrefab;
  // The colour of the amount when money is lost.
  platform::Color warnaRugi{0.8f, 0.1f, 0.1f, 1.0f};

  // A pop-up of `jumlah` (negative for a loss) at a point of the street.
  void Tampilkan(int jumlah, platform::Vec3 posisi);
  // The same at a point of the reference canvas.
  void TampilkanDiLayar(int jumlah, platform::Vec2 layar);
};
