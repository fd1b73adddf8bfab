/*
 * OnCreate must run first, as it sets the record pointer that Update reads for the quoted seconds
 * and that UpgradePeralatan follows to the price and the level.
 */
#include "Scripts/TokoScript/UpgradeBarang.h"

#include "Scripts/Others/WaktuMakanPembeli.h"
#include "Scripts/TokoScript/TeksKartu.h"
#include "platform/core/Engine.h"

void UpgradeBarang::OnCreate() {
  peralatan = &waktuMakanPembeli->listPeralatan[indexPeralatan];
}

void UpgradeBarang::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  peralatan->waktuMakanDikurangi = peralatan->GetWaktuMakanDikurangi();
  const float sekarang = waktuMakanPembeli->GetWaktuMakan();
  std::optional<float> berikut;
  // The next length is the current one less a single level's cut: 10 seconds at 0.5 per level
  // quotes 9.5.
  if (peralatan->level < levelMax) berikut = sekarang - peralatan->waktuMakanDikurangiPerLevel;
  deskripsi->text = TeksKartu::Isi(lokalisasi, "kartuMakan",
                                   TeksKartu::RentangDetik(sekarang, berikut, lokalisasi));
  Segarkan({peralatan->namaPeralatan, peralatan->level, peralatan->hargaUpgradePerLevel,
            peralatan->hargaUpgrade},
           {namaPeralatandanLevel, hargaUpgradePeralatan, levelMaximal});
}

void UpgradeBarang::UpgradePeralatan() {
  if (!Bayar(peralatan->hargaUpgrade)) return;
  // The raise comes before the save, so that the save can take in the new level.
  peralatan->UpgradeBahan();
  waktuMakanPembeli->SimpanDataBarang();
}
