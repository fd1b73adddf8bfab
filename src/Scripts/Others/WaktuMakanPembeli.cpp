/*
 * Fills in the equipment's localized names and saved levels at creation, and writes the levels
 * back with a single save after the last one.
 */
#include "Scripts/Others/WaktuMakanPembeli.h"

#include "Scripts/Others/LevelTersimpan.h"
#include "platform/core/Engine.h"

void WaktuMakanPembeli::OnCreate() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  for (int i = 0; i < kJumlahPeralatan; ++i) {
    // Indexed without a size check, so listPeralatan must hold at least kJumlahPeralatan entries
    // before creation.
    listPeralatan[i].namaPeralatan = lokalisasi.Get("Text", kEntriPeralatan[i]);
  }
  MuatDataBarang();
}

void WaktuMakanPembeli::MuatDataBarang() {
  const platform::Store& store = GetEngine().GetStore();
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  for (int i = 0; i < kJumlahPeralatan; ++i) {
    listPeralatan[i].level =
        MuatLevel(store, lokalisasi, keys::LevelPeralatan(i), listPeralatan[i].level);
  }
}

void WaktuMakanPembeli::SimpanDataBarang() {
  platform::Store& store = GetEngine().GetStore();
  for (int i = 0; i < kJumlahPeralatan; ++i) {
    keys::LevelPeralatan(i).Set(store, listPeralatan[i].level);
  }
  store.Save();
}
