/*
 * Detects a hit by comparing the thief's hit points with the previous frame's.
 */
#include "Scripts/Others/KedipTuyul.h"

#include "Scripts/Others/Tuyul.h"
#include "platform/core/GameObject.h"
#include "platform/core/SpriteRenderer.h"

void KedipTuyul::OnCreate() {
  tuyul = Object().GetComponent<Tuyul>();
  gambar = Object().GetComponent<platform::SpriteRenderer>();
  hpTerakhir = tuyul->GetHP();
}

void KedipTuyul::Update() {
  if (tuyul->GetHP() < hpTerakhir) sisaKedip = kLamaKedip;
  hpTerakhir = tuyul->GetHP();
  gambar->color = sisaKedip > 0.0f ? kWarnaKedip : platform::Color{};
  // Counted down after the colour is set, so the frame that sees the hit is red however long it
  // lasts.
  sisaKedip -= DeltaTime();
}
