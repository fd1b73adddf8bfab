#include "Scripts/TokoScript/UpgradeGerobak.h"

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/Others/FormatAngka.h"
#include "Scripts/TokoScript/KartuUpgrade.h"
#include "Scripts/TokoScript/Pembayaran.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

void UpgradeGerobak::OnCreate() {
  gerobak = &bahanManager->listGerobak.front();
}

void UpgradeGerobak::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  gerobak->hargaUpgrade = gerobak->level * gerobak->hargaUpgradePerLevel;
  gerobak->batasStokDitambah = gerobak->GetJumlahBatasStok();
  namaPeralatandanLevel->text = gerobak->nama + " Lv. " + platform::IntegerText(gerobak->level) +
                                "/" + platform::IntegerText(levelMax);
  deskripsi->text = lokalisasi.Get("Text", "menambahbatasstok") +
                    platform::IntegerText(gerobak->batasStokDitambah);
  KartuUpgrade::Tampilkan({upgradeButton, hargaUpgradePeralatan, levelMaximal, uang},
                          gerobak->level >= levelMax,
                          FormatHarga(static_cast<float>(gerobak->hargaUpgrade)));
}

void UpgradeGerobak::UpgradeGrobak() {
  platform::Store& store = GetEngine().GetStore();
  if (!Pembayaran::Bayar(store, gerobak->hargaUpgrade, *paneltidakckupUang)) return;
  gerobak->UpgradeGerobak();
  bahanManager->SimpanDataGerobak();
}

std::string UpgradeGerobak::FormatHarga(float hargaUpgrade) const {
  return FormatAngka::FormatHargaToko(hargaUpgrade, GetEngine().GetLocalization());
}
