// Tells a change of money where it happens: a money pop-up with the amount,
// rising from the spot on the street (a loss in its own colour), or, on a
// screen that covers the street, under that screen's money plate. Whatever
// changes the money outside a sale finds this on the scene; a scene without it
// changes the money silently.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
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
  // Under the money plate of the screen that holds `dari` (the nearest one up
  // with a money plate); without such a screen, nothing.
  void TampilkanDiPanel(int jumlah, platform::GameObject& dari);
  // TampilkanDiPanel through the scene's teller, when it has one.
  static void KabarkanDiPanel(platform::GameObject& dari, int jumlah);

  // The screen pop-up's plate and words.
  platform::Vec2 ukuranPanel{300.0f, 70.0f};
  float ukuranHuruf = 40.0f;
  platform::Color warnaUntung{0.1f, 0.45f, 0.1f, 1.0f};
};
