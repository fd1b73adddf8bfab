/*
 * Compares the stored money with the price on each update and touches the lock only when its state
 * differs.
 */
#include "Scripts/TokoScript/GembokHarga.h"

#include "Scripts/TokoScript/Terjangkau.h"
#include "platform/core/Engine.h"

void GembokHarga::Update() {
  bool kurang = !Terjangkau::Cukup(GetEngine().GetStore(), harga);
  if (gembok->ActiveSelf() != kurang) gembok->SetActive(kurang);
}
