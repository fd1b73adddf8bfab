#include "Scripts/TokoScript/SpawnPembeli.h"

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/TokoScript/KartuUpgrade.h"
#include "Scripts/TokoScript/Pembayaran.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"

namespace {

constexpr float kDetikPerLevel = 0.5f;

}  // namespace

void SpawnPembeli::OnCreate() {
  platform::Store& store = GetEngine().GetStore();
  level = store.GetInt(kKunci, 0);
  if (level == 0) store.SetInt(kKunci, 1);
  MuatData();
}

void SpawnPembeli::MuatData() {
  level = GetEngine().GetStore().GetInt(kKunci, 0);
  kecepatanDitambahkan = static_cast<float>(level) * kDetikPerLevel;
}

void SpawnPembeli::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  hargaUpgrade = level * hargaUpgradePerLevel;
  namaLevel->text = lokalisasi.Get("Text", "jampasir") + " Lv. " + platform::IntegerText(level) +
                    "/" + platform::IntegerText(maxLevel);
  deskripsi->text = lokalisasi.Get("Text", "mempercepatspawn") +
                    platform::ShortNumberText(kecepatanDitambahkan) +
                    lokalisasi.Get("Text", "detik");
  KartuUpgrade::Tampilkan({upgradeButton, hargaText, levelMax, uang}, level >= maxLevel,
                          FormatHarga(hargaUpgrade));
}

void SpawnPembeli::UpgradeJam() {
  platform::Store& store = GetEngine().GetStore();
  if (Pembayaran::Bayar(store, hargaUpgrade, *paneltidakckupUang)) {
    store.AddIntSaturating(kKunci, 1);
    MuatData();
  }
  store.Save();
}

std::string SpawnPembeli::FormatHarga(int hargaUpgrade) const {
  return FormatAngka::FormatHargaBulat(hargaUpgrade, GetEngine().GetLocalization());
}
