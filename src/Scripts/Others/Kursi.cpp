/*
 * Derives occupancy from the chair's children every frame, while a timed routine sets the dirty
 * state separately.
 */
#include "Scripts/Others/Kursi.h"

#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/GameObject.h"

void Kursi::Update() {
  ditempati = !Object().Children().empty();
  mangkokMie->SetActive(ditempati);
  waktuMangkok = waktuMakanPembeli->GetWaktuMakan();
}

void Kursi::SedangDigunakan() {
  StartRoutine(Digunakan());
}

platform::Routine Kursi::Digunakan() {
  // Fixed at the start, so a later change of waktuMangkok leaves this wait alone.
  float tunggu = waktuMangkok;
  co_await platform::WaitSeconds{tunggu};
  sedangKotor = true;
  mangkokKotor->SetActive(true);
}
