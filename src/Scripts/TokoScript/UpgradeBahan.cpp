/*
 * Update rewrites the record's bonus from its level, quotes the bowl price and passes the record's
 * fields to Segarkan, while Upgrade raises the level only after Bayar accepts the price.
 */
#include "Scripts/TokoScript/UpgradeBahan.h"

#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/TokoScript/TeksKartu.h"
#include "platform/core/Engine.h"

void UpgradeBahan::OnCreate() {
  bahan = &hargaMieAyam->listBahan[indexBahan];
}

void UpgradeBahan::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  // Derived afresh from the level on each call: level 3 at 500 per level gives 1500.
  bahan->hargaTambahan = static_cast<float>(bahan->level * bahan->hargaTambahanPerLevel);
  std::optional<int> berikut;
  // At levelMax berikut stays empty, so no price is asked for a level past the maximum.
  if (bahan->level < levelMax) {
    berikut = hargaMieAyam->HargaResepBila(kResepDikutip, indexBahan, bahan->level + 1);
  }
  const int sekarang = hargaMieAyam->HargaResepBila(kResepDikutip, indexBahan, bahan->level);
  deskripsi->text = TeksKartu::Isi(lokalisasi, "kartuMangkok",
                                   TeksKartu::RentangHarga(sekarang, berikut, lokalisasi));
  Segarkan({bahan->namaBahan, bahan->level, bahan->hargaUpgradePerLevel, bahan->hargaUpgrade},
           {namaBahandanLevel, hargaUpgradeBahan, LevelMax, false});
}

void UpgradeBahan::Upgrade() {
  if (!Bayar(bahan->hargaUpgrade)) return;
  bahan->UpgradeBahan();
  hargaMieAyam->SimpanDataBahan();
}
