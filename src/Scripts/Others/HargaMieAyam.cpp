/*
 * Answers stock and price questions from the kTakaran table, the stock kept in the store and the
 * levels kept in listBahan. OnCreate fills in names and levels by index without resizing, so
 * listBahan must already hold kJumlahBahan entries. Level changes reach the store only through
 * SimpanDataBahan.
 */
#include "Scripts/Others/HargaMieAyam.h"

#include "Scripts/Others/LevelTersimpan.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"

namespace {

bool ResepDikenal(int indexresep) {
  return indexresep >= 0 && indexresep < HargaMieAyam::kJumlahResep;
}

}  // namespace

void HargaMieAyam::OnCreate() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  for (int i = 0; i < kJumlahBahan; ++i) {
    listBahan[i].namaBahan = lokalisasi.Get("Text", kEntriBahan[i]);
  }
  MuatDataBahan();
}

void HargaMieAyam::MuatDataBahan() {
  const platform::Store& store = GetEngine().GetStore();
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  for (int i = 0; i < kJumlahBahan; ++i) {
    // The current level is the fallback, so an ingredient with no saved level keeps the one it was
    // set up with.
    listBahan[i].level = MuatLevel(store, lokalisasi, keys::LevelBahan(i), listBahan[i].level);
  }
}

void HargaMieAyam::SimpanDataBahan() {
  platform::Store& store = GetEngine().GetStore();
  for (int i = 0; i < kJumlahBahan; ++i) {
    keys::LevelBahan(i).Set(store, listBahan[i].level);
  }
  store.Save();
}

int HargaMieAyam::Stok(int indexBahan) const {
  return keys::Stok(indexBahan).Get(GetEngine().GetStore());
}

bool HargaMieAyam::CekStokResep(int indexresep) const {
  if (!ResepDikenal(indexresep)) return false;
  for (int i = 0; i < kJumlahBahan; ++i) {
    if (Stok(i) < kTakaran[indexresep][i]) return false;
  }
  return true;
}

bool HargaMieAyam::StokHabis(int indexBahan) const {
  const int stok = Stok(indexBahan);
  for (const auto& takaran : kTakaran) {
    // Chicken takes 1, 2 and 2 units across the recipes: a stock of 1 still makes the first bowl,
    // so it is not used up, yet StokKurang reports it as short.
    if (stok >= takaran[indexBahan]) return false;
  }
  return true;
}

bool HargaMieAyam::StokKurang(int indexBahan) const {
  const int stok = Stok(indexBahan);
  for (const auto& takaran : kTakaran) {
    if (stok < takaran[indexBahan]) return true;
  }
  return false;
}

void HargaMieAyam::KurangiBahanResep(int indexResep) {
  platform::Store& store = GetEngine().GetStore();
  std::array<int, kJumlahBahan> tersimpan{};
  for (int i = 0; i < kJumlahBahan; ++i) tersimpan[i] = keys::Stok(i).Get(store);
  if (ResepDikenal(indexResep)) {
    for (int i = 0; i < kJumlahBahan; ++i) {
      // Nothing here stops at zero, so CekStokResep must have passed first: a stock of 1 less 2
      // would give -1.
      int sisa = tersimpan[i] - kTakaran[indexResep][i];
      keys::Stok(i).Set(store, sisa);
    }
  }
  store.Save();
}

int HargaMieAyam::HitungHargaResep(int indexresep) const {
  // Index -1 matches no ingredient, so each one is priced at its own level.
  return HargaResepBila(indexresep, -1, 0);
}

int HargaMieAyam::HargaResepBila(int indexresep, int indexBahan, int level) const {
  if (!ResepDikenal(indexresep)) return 0;
  int harga = hargaDasarMieAyam;
  for (int i = 0; i < kJumlahBahan; ++i) {
    const Bahan& bahan = listBahan[i];
    const int tambahan =
        i == indexBahan ? level * bahan.hargaTambahanPerLevel : bahan.GetHargaTambahan();
    // If only chicken adds to the price, at level 2 with 100 per level, a bowl taking 2 units
    // costs 3000 + 2 × 200 = 3400.
    harga += kTakaran[indexresep][i] * tambahan;
  }
  return harga;
}
