#include "Scripts/GameManager/WaktuManager.h"

#include <cstdio>
#include <string>

#include "Scripts/GameManager/RingkasanHari.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace {

std::string DuaDigit(int angka) {
  char teks[16];
  std::snprintf(teks, sizeof teks, "%02d", angka);
  return teks;
}

}  // namespace

void WaktuManager::OnCreate() {
  platform::Store& store = GetEngine().GetStore();
  RingkasanHari::CatatPembukaan(store);
  jam = keys::Jam.Get(store);
  menit = keys::Menit.Get(store);
  if (jam < kJamBuka) jam = kJamBuka;
  // A day saved at or after closing stays closed: the clock stands and the
  // day-change panel follows once the street is empty.
  tokoTerbuka = jam < kJamTutup;
  if (!tokoTerbuka) SetTintJalan(kTintMalam);
  InvokeRepeating("UpdateWaktu", 0.0, waktu, &WaktuManager::UpdateWaktu);
  InvokeRepeating("SpawnRandomNpc", 0.0, kPeriodeTamu, &WaktuManager::SpawnRandomNpc);
}

void WaktuManager::UpdateWaktu() {
  if (!tokoTerbuka) return;
  menit += 1;
  if (menit >= 60) {
    jam += 1;
    menit = 0;
  }
  if (jam >= kJamMalam) SetTintJalan(kTintMalam);
  if (jam >= kJamTutup) tokoTerbuka = false;
  platform::Store& store = GetEngine().GetStore();
  keys::Jam.Set(store, jam);
  keys::Menit.Set(store, menit);
  store.Save();
}

void WaktuManager::Update() {
  pembeli.clear();
  if (!pembeliTampil) pembeliTampil = &GetScene().ActiveWithTag("Pembeli");
  for (platform::GameObject* objek : *pembeliTampil) pembeli.push_back(objek->Ref());
  if (jam != jamTertulis) {
    jamText->text = DuaDigit(jam);
    jamTertulis = jam;
  }
  if (menit != menitTertulis) {
    menitText->text = DuaDigit(menit);
    menitTertulis = menit;
  }
  if (papanTutup) papanTutup->SetActive(!tokoTerbuka);
  if (!tokoTerbuka && pembeli.empty()) panelGantiHari->SetActive(true);
}

void WaktuManager::GantiHari() {
  SetTintJalan(platform::Color{});
  jam = kJamBuka;
  menit = 0;
  panelGantiHari->SetActive(false);
  tokoTerbuka = true;
  // The new day is saved at once, or a quit right after would bring back the closed evening.
  platform::Store& store = GetEngine().GetStore();
  keys::Jam.Set(store, jam);
  keys::Menit.Set(store, menit);
  RingkasanHari::MulaiHariBaru(store);
  store.Save();
}

void WaktuManager::SpawnRandomNpc() {
  if (!tokoTerbuka) return;
  int dadu = GetEngine().GetRandom().Range(0, 7);
  const platform::Template* tamu = nullptr;
  if (jam == 19 || jam == 20) {
    if (dadu == 0 || dadu == 1) tamu = &tuyulPrefab;
  } else if (jam <= 17) {
    if (dadu == 2) tamu = &pengemisPrefab;
  }
  if (!tamu) return;
  int titik = GetEngine().GetRandom().Range(0, static_cast<int>(PositionSpawn.size()));
  // The visitors' own templates come with their components; until then a scene
  // may leave them empty.
  if (!tamu->Empty()) GetScene().Instantiate(*tamu, PositionSpawn[titik]);
}

void WaktuManager::SetTintJalan(platform::Color tint) {
  GetScene().worldTint = tint;
}
