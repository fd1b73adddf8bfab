/*
 * Keeps a copy of the stored level and turns it into a price, labels and button state on each
 * update. A purchase charges the price the last update computed, adds one to the stored level and
 * reloads the copy, so the following update shows the new price.
 */
#include "Scripts/TokoScript/KartuLevelToko.h"

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/TokoScript/KartuUpgrade.h"
#include "Scripts/TokoScript/Pembayaran.h"
#include "Scripts/TokoScript/Terjangkau.h"
#include "platform/core/Engine.h"

void KartuLevelToko::OnCreate() {
  platform::Store& store = GetEngine().GetStore();
  level = kunci.Get(store, 0);
  // MuatData reads the store again after this write, so a first start leaves here with level 1 and
  // its bonus, not 0.
  if (level == 0) kunci.Set(store, 1);
  MuatData();
}

void KartuLevelToko::MuatData() {
  level = kunci.Get(GetEngine().GetStore(), 0);
  HitungBonus(level);
}

void KartuLevelToko::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  hargaUpgrade = KartuUpgrade::HargaLevel(level, hargaUpgradePerLevel);
  namaLevel->text = KartuUpgrade::NamaDanLevel(lokalisasi.Get("Text", entriNama), level, maxLevel);
  const bool diMaks = level >= maxLevel;
  deskripsi->text = TeksBonus(level, diMaks);
  KartuUpgrade::Tampilkan({upgradeButton, hargaText, levelMax, uang, true, gembok}, diMaks,
                          FormatHarga(hargaUpgrade),
                          Terjangkau::Cukup(GetEngine().GetStore(), hargaUpgrade), lokalisasi);
}

void KartuLevelToko::UpgradeJam() {
  platform::Store& store = GetEngine().GetStore();
  if (Pembayaran::Bayar(store, hargaUpgrade, *paneltidakckupUang)) {
    kunci.Add(store, 1);
    // Refreshes the level and the bonus together; hargaUpgrade follows in the next Update.
    MuatData();
  }
  store.Save();
}

std::string KartuLevelToko::FormatHarga(int hargaUpgrade) const {
  return FormatAngka::FormatHargaBulat(hargaUpgrade, GetEngine().GetLocalization());
}
