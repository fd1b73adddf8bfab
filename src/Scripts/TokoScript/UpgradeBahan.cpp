/*
 * Refreshes one ingredient's price bonus and card each frame and sells its next level. Upgrade
 * relies on an earlier Update, whose Segarkan call writes the price it pays.
 */
#include "Scripts/TokoScript/UpgradeBahan.h"

#include "Scripts/Others/HargaMieAyam.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

void UpgradeBahan::OnCreate() {
  bahan = &hargaMieAyam->listBahan[indexBahan];
}

void UpgradeBahan::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  bahan->hargaTambahan = static_cast<float>(bahan->level * bahan->hargaTambahanPerLevel);
  // The bonus is given in thousands: 1500 is passed on as 1.5, followed by the localized word.
  deskripsi->text = lokalisasi.Get("Text", "menambahharga") +
                    platform::ShortNumberText(bahan->hargaTambahan / 1000.0f) +
                    lokalisasi.Get("Text", "ribu");
  Segarkan({bahan->namaBahan, bahan->level, bahan->hargaUpgradePerLevel, bahan->hargaUpgrade},
           {namaBahandanLevel, hargaUpgradeBahan, LevelMax, false});
}

void UpgradeBahan::Upgrade() {
  // A refused payment returns before the level or the saved data changes.
  if (!Bayar(bahan->hargaUpgrade)) return;
  bahan->UpgradeBahan();
  hargaMieAyam->SimpanDataBahan();
}
