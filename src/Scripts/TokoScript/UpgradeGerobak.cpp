/*
 * Shows the stock cap that the cart's level adds and sells the next level, using the price that
 * Update has written into the record.
 */
#include "Scripts/TokoScript/UpgradeGerobak.h"

#include "Scripts/GameManager/BahanManager.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

void UpgradeGerobak::OnCreate() {
  // The list must not be empty here, and the pointer holds only while listGerobak keeps its
  // records in place.
  gerobak = &bahanManager->listGerobak.front();
}

void UpgradeGerobak::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  gerobak->batasStokDitambah = gerobak->GetJumlahBatasStok();
  deskripsi->text = lokalisasi.Get("Text", "menambahbatasstok") +
                    platform::IntegerText(gerobak->batasStokDitambah);
  Segarkan({gerobak->nama, gerobak->level, gerobak->hargaUpgradePerLevel, gerobak->hargaUpgrade},
           {namaPeralatandanLevel, hargaUpgradePeralatan, levelMaximal});
}

void UpgradeGerobak::UpgradeGrobak() {
  if (!Bayar(gerobak->hargaUpgrade)) return;
  // Must come before the save, which would otherwise store the old level.
  gerobak->UpgradeGerobak();
  bahanManager->SimpanDataGerobak();
}
