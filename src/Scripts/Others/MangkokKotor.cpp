/*
 * Shows or hides the hint ring from a stored flag, and on a tap clears both the bowl and its
 * chair.
 */
#include "Scripts/Others/MangkokKotor.h"

#include "Scripts/Others/Kursi.h"
#include "platform/core/Engine.h"

void MangkokKotor::OnCreate() {
  platform::Store& store = GetEngine().GetStore();
  if (!store.HasKey(kKunciPetunjuk)) {
    store.SetInt(kKunciPetunjuk, store.GetInt("Terjual", 0) == 0 ? 0 : 1);
  }
  if (cincin) cincin->SetActive(false);
}

void MangkokKotor::Update() {
  // The flag lives in the store, so a tap on one bowl also ends the hint on the others.
  if (cincin) cincin->SetActive(GetEngine().GetStore().GetInt(kKunciPetunjuk, 1) == 0);
}

void MangkokKotor::OnTap() {
  GetEngine().GetStore().SetInt(kKunciPetunjuk, 1);
  if (cincin) cincin->SetActive(false);
  Object().SetActive(false);
  kursi->sedangKotor = false;
}
