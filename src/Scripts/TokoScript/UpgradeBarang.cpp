/*
 * Shows the seconds that one piece of equipment takes off a meal and sells its next level, at the
 * price Segarkan last wrote into the record.
 */
#include "Scripts/TokoScript/UpgradeBarang.h"

#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

void UpgradeBarang::OnCreate() {
  peralatan = &waktuMakanPembeli->listPeralatan[indexPeralatan];
}

void UpgradeBarang::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  // Recomputed each frame, so the reduction in the record follows a level just bought.
  peralatan->waktuMakanDikurangi = peralatan->GetWaktuMakanDikurangi();
  deskripsi->text = lokalisasi.Get("Text", "mengurangiwaktumakan") +
                    platform::ShortNumberText(peralatan->waktuMakanDikurangi) +
                    lokalisasi.Get("Text", "detik");
  Segarkan({peralatan->namaPeralatan, peralatan->level, peralatan->hargaUpgradePerLevel,
            peralatan->hargaUpgrade},
           {namaPeralatandanLevel, hargaUpgradePeralatan, levelMaximal});
}

void UpgradeBarang::UpgradePeralatan() {
  // The level rises only once the price is paid, and is saved after it has risen, so the save
  // holds the new level.
  if (!Bayar(peralatan->hargaUpgrade)) return;
  peralatan->UpgradeBahan();
  waktuMakanPembeli->SimpanDataBarang();
}
