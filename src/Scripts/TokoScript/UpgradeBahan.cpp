#include "Scripts/TokoScript/UpgradeBahan.h"

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/TokoScript/KartuUpgrade.h"
#include "Scripts/TokoScript/Pembayaran.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

void UpgradeBahan::OnCreate() {
  bahan = &hargaMieAyam->listBahan[indexBahan];
}

void UpgradeBahan::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  bahan->hargaUpgrade = bahan->level * bahan->hargaUpgradePerLevel;
  bahan->hargaTambahan = static_cast<float>(bahan->level * bahan->hargaTambahanPerLevel);
  namaBahandanLevel->text = bahan->namaBahan + " Lv. " + platform::IntegerText(bahan->level) + "/" +
                            platform::IntegerText(levelMax);
  deskripsi->text = lokalisasi.Get("Text", "menambahharga") +
                    platform::ShortNumberText(bahan->hargaTambahan / 1000.0f) +
                    lokalisasi.Get("Text", "ribu");
  KartuUpgrade::Tampilkan({upgradeButton, hargaUpgradeBahan, LevelMax, uang, false},
                          bahan->level >= levelMax,
                          FormatHarga(static_cast<float>(bahan->hargaUpgrade)));
}

void UpgradeBahan::Upgrade() {
  platform::Store& store = GetEngine().GetStore();
  if (!Pembayaran::Bayar(store, bahan->hargaUpgrade, *paneltidakckupUang)) return;
  bahan->UpgradeBahan();
  hargaMieAyam->SimpanDataBahan();
}

std::string UpgradeBahan::FormatHarga(float hargaUpgrade) const {
  return FormatAngka::FormatHargaToko(hargaUpgrade, GetEngine().GetLocalization());
}
