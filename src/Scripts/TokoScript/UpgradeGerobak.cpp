/*
 * Each Update refreshes the cart record's added capacity and then quotes the cap, and
 * UpgradeGrobak pays, raises the level and saves, in that order.
 */
#include "Scripts/TokoScript/UpgradeGerobak.h"

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/TokoScript/TeksKartu.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

void UpgradeGerobak::OnCreate() {
  // Needs at least one record in the list, and that record must stay in place while the card holds
  // its address.
  gerobak = &bahanManager->listGerobak.front();
}

void UpgradeGerobak::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  gerobak->batasStokDitambah = gerobak->GetJumlahBatasStok();
  const int sekarang = bahanManager->GetBatasStok();
  std::optional<std::string> berikut;
  if (gerobak->level < levelMax) {
    // A cap of 20 with 5 per level gives the text 25.
    berikut = platform::IntegerText(sekarang + gerobak->batasStokDitambahPerLevel);
  }
  deskripsi->text =
      TeksKartu::Isi(lokalisasi, "kartuBatasStok",
                     TeksKartu::Rentang(platform::IntegerText(sekarang), berikut, ""));
  Segarkan({gerobak->nama, gerobak->level, gerobak->hargaUpgradePerLevel, gerobak->hargaUpgrade},
           {namaPeralatandanLevel, hargaUpgradePeralatan, levelMaximal});
}

void UpgradeGerobak::UpgradeGrobak() {
  // A refused payment returns before the level or the save is touched.
  if (!Bayar(gerobak->hargaUpgrade)) return;
  gerobak->UpgradeGerobak();
  bahanManager->SimpanDataGerobak();
}
