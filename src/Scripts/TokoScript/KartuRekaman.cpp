/*
 * Fills a card from a record that the derived card passes in, and takes the payment for it.
 * Raising and saving the level stay with the derived card.
 */
#include "Scripts/TokoScript/KartuRekaman.h"

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/TokoScript/KartuUpgrade.h"
#include "Scripts/TokoScript/Pembayaran.h"
#include "Scripts/TokoScript/Terjangkau.h"
#include "platform/core/Engine.h"

void KartuRekaman::Segarkan(const Rekaman& rekaman, const Label& label) {
  // The record arrives const, yet its hargaUpgrade is a reference, so this line changes the
  // caller's own data.
  rekaman.hargaUpgrade = KartuUpgrade::HargaLevel(rekaman.level, rekaman.hargaUpgradePerLevel);
  label.namaDanLevel->text = KartuUpgrade::NamaDanLevel(rekaman.nama, rekaman.level, levelMax);
  // Only the price text goes through a float; the test against the money uses the exact int.
  KartuUpgrade::Tampilkan(
      {upgradeButton, label.harga, label.maks, uang, label.labelMaksIkutKeadaan, gembok},
      rekaman.level >= levelMax, FormatHarga(static_cast<float>(rekaman.hargaUpgrade)),
      Terjangkau::Cukup(GetEngine().GetStore(), rekaman.hargaUpgrade),
      GetEngine().GetLocalization());
}

bool KartuRekaman::Bayar(int hargaUpgrade) {
  return Pembayaran::Bayar(GetEngine().GetStore(), hargaUpgrade, *paneltidakckupUang);
}

std::string KartuRekaman::FormatHarga(float hargaUpgrade) const {
  return FormatAngka::FormatHargaToko(hargaUpgrade, GetEngine().GetLocalization());
}
