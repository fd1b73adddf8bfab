/*
 * Creation settles the hint flag in the save, each frame mirrors that flag onto the ring, and a
 * tap sets it to 1 and releases the chair.
 */
#include "Scripts/Others/MangkokKotor.h"

#include "Scripts/Others/Kursi.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"

void MangkokKotor::OnCreate() {
  platform::Store& store = GetEngine().GetStore();
  if (!keys::PetunjukMangkok.Has(store)) {
    keys::PetunjukMangkok.Set(store, keys::Terjual.Get(store) == 0 ? 0 : 1);
  }
  if (cincin) cincin->SetActive(false);
}

void MangkokKotor::Update() {
  // With the key missing, the fallback of 1 keeps the ring hidden.
  if (cincin) cincin->SetActive(keys::PetunjukMangkok.Get(GetEngine().GetStore(), 1) == 0);
}

void MangkokKotor::OnTap() {
  keys::PetunjukMangkok.Set(GetEngine().GetStore(), 1);
  if (cincin) cincin->SetActive(false);
  Object().SetActive(false);
  kursi->sedangKotor = false;
}
