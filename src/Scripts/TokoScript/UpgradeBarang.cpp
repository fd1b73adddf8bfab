#include "Scripts/TokoScript/UpgradeBarang.h"

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "Scripts/TokoScript/KartuUpgrade.h"
#include "Scripts/TokoScript/Pembayaran.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

void UpgradeBarang::OnCreate() {
  peralatan = &waktuMakanPembeli->listPeralatan[indexPeralatan];
}

void UpgradeBarang::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  peralatan->hargaUpgrade = peralatan->level * peralatan->hargaUpgradePerLevel;
  peralatan->waktuMakanDikurangi = peralatan->GetWaktuMakanDikurangi();
  namaPeralatandanLevel->text = peralatan->namaPeralatan + " Lv. " +
                                platform::IntegerText(peralatan->level) + "/" +
                                platform::IntegerText(levelMax);
  deskripsi->text = lokalisasi.Get("Text", "mengurangiwaktumakan") +
                    platform::ShortNumberText(peralatan->waktuMakanDikurangi) +
                    lokalisasi.Get("Text", "detik");
  KartuUpgrade::Tampilkan({upgradeButton, hargaUpgradePeralatan, levelMaximal, uang},
                          peralatan->level >= levelMax,
                          FormatHarga(static_cast<float>(peralatan->hargaUpgrade)));
}

void UpgradeBarang::UpgradePeralatan() {
  platform::Store& store = GetEngine().GetStore();
  if (!Pembayaran::Bayar(store, peralatan->hargaUpgrade, *paneltidakckupUang)) return;
  peralatan->UpgradeBahan();
  waktuMakanPembeli->SimpanDataBarang();
}

std::string UpgradeBarang::FormatHarga(float hargaUpgrade) const {
  return FormatAngka::FormatHargaToko(hargaUpgrade, GetEngine().GetLocalization());
}
