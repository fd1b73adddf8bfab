#include "Scripts/TokoScript/KesabaranPembeli.h"

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/TokoScript/KartuUpgrade.h"
#include "Scripts/TokoScript/Pembayaran.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

void KesabaranPembeli::OnCreate() {
  platform::Store& store = GetEngine().GetStore();
  level = store.GetInt(kKunci, 0);
  if (level == 0) store.SetInt(kKunci, 1);
  MuatData();
}

void KesabaranPembeli::MuatData() {
  level = GetEngine().GetStore().GetInt(kKunci, 0);
  kesabaranDitambah = level;
}

void KesabaranPembeli::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  hargaUpgrade = level * hargaUpgradePerLevel;
  namaLevel->text = lokalisasi.Get("Text", "kesabaran") + " Lv. " + platform::IntegerText(level) +
                    "/" + platform::IntegerText(maxLevel);
  deskripsi->text = lokalisasi.Get("Text", "menambahkesabaran") +
                    platform::IntegerText(kesabaranDitambah) + lokalisasi.Get("Text", "detik");
  KartuUpgrade::Tampilkan({upgradeButton, hargaText, levelMax, uang}, level >= maxLevel,
                          FormatHarga(hargaUpgrade));
}

void KesabaranPembeli::UpgradeJam() {
  platform::Store& store = GetEngine().GetStore();
  if (Pembayaran::Bayar(store, hargaUpgrade, *paneltidakckupUang)) {
    store.AddIntSaturating(kKunci, 1);
    MuatData();
  }
  store.Save();
}

std::string KesabaranPembeli::FormatHarga(int hargaUpgrade) const {
  return FormatAngka::FormatHargaBulat(hargaUpgrade, GetEngine().GetLocalization());
}
