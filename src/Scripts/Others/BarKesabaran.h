// The small patience bar over a queued customer's head: full when it joins the
// queue, empty when its patience runs out. It only shows the wait; the
// customer's own routine decides when it gives up.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/SpriteRenderer.h"

class Pembeli;

class BarKesabaran : public platform::Component {
 public:
  Pembeli* pembeli = nullptr;
  // The fill, a child of the bar, as wide as the bar at scale 1.
  platform::GameObject* isi = nullptr;
  float lebar = 1.0f;  // world units

  // Shows the bar full, to empty over `lama` seconds of game time.
  void Mulai(float lama);
  void Update() override;

  // The share of patience left, 1 to 0.
  float Sisa() const;

 private:
  void Gambar();

  float lama = 0.0f;
  float berlalu = 0.0f;
};
