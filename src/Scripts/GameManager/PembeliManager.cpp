#include "Scripts/GameManager/PembeliManager.h"

#include <algorithm>

#include "Scripts/GameManager/WaktuManager.h"
#include "Scripts/Others/Kursi.h"
#include "Scripts/Others/Pembeli.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/TokoScript/SpawnPembeli.h"
#include "platform/core/Engine.h"

void PembeliManager::OnCreate() {
  StartRoutine(SpawnTerus());
}

platform::Routine PembeliManager::SpawnTerus() {
  while (true) {
    if (waktuManager->tokoTerbuka) {
      platform::Random& random = GetEngine().GetRandom();
      int indexPrefab = random.Range(0, static_cast<int>(PembeliPrefab.size()));
      int indexPosisi = random.Range(0, static_cast<int>(PositionSpawn.size()));
      BuatPembeli(indexPrefab, indexPosisi);
    }
    co_await platform::WaitSeconds{WaktuSpawn};
  }
}

void PembeliManager::BuatPembeli(int indexPrefab, int indexPosisi) {
  GetScene().Instantiate(PembeliPrefab[indexPrefab], PositionSpawn[indexPosisi]);
}

void PembeliManager::SpawnPembeli() {
  if (!waktuManager->tokoTerbuka) return;
  platform::Random& random = GetEngine().GetRandom();
  int indexPrefab = random.Range(0, static_cast<int>(PembeliPrefab.size()));
  int indexPosisi = random.Range(0, static_cast<int>(PositionSpawn.size()));
  if (jeda) return;
  BuatPembeli(indexPrefab, indexPosisi);
  jeda = true;
  Invoke("ResetJeda", kJedaSpawn, &PembeliManager::ResetJeda);
}

void PembeliManager::ResetJeda() {
  jeda = false;
}

void PembeliManager::Update() {
  const platform::Store& store = GetEngine().GetStore();
  if (!levelTerbaca || store.Writes() != tulisanTerbaca) {
    WaktuSpawn = SpawnPembeli::JedaSpawn(keys::LevelSpawn.Get(store, 0));
    tulisanTerbaca = store.Writes();
    levelTerbaca = true;
  }
  if (!kursiAktif) kursiAktif = &GetScene().ActiveWithTag("Kursi");
  if (!pembeliAktifSemua) pembeliAktifSemua = &GetScene().ActiveWithTag("Pembeli");
  // Copies: serving and seating below move buyers and show and hide objects.
  kursi = *kursiAktif;
  pembeli.clear();
  calon.clear();
  for (platform::GameObject* objek : *pembeliAktifSemua) {
    pembeli.push_back(objek->Ref());
    // Only a buyer at the counter is served or seated, and none becomes one during the
    // loop below (that takes the counter's contact), so the others need no look.
    Pembeli* pelanggan = objek->GetComponent<Pembeli>();
    if (pelanggan && pelanggan->Beli) calon.push_back({objek, pelanggan});
  }
  for (platform::GameObject* objekKursi : kursi) {
    Kursi& tempat = *objekKursi->GetComponent<Kursi>();
    if (!tempat.Bebas()) {
      LayaniAtauAntrikan(calon);
    } else if (!antrian.empty()) {
      DudukkanKepalaAntrian(tempat);
    } else {
      LayaniAtauDudukkan(calon, tempat);
    }
  }
  BuangYangMarah();
  std::erase_if(pembeliAktif, [](const platform::ObjectRef& ref) { return !ref; });
}

// A chair that is taken or dirty: take-away buyers are served, eat-in buyers
// join the queue.
void PembeliManager::LayaniAtauAntrikan(const std::vector<Calon>& calon) {
  for (const Calon& c : calon) {
    Pembeli& pelanggan = *c.pembeli;
    if (!pelanggan.Beli) continue;
    if (pelanggan.Bungkus) {
      Bungkuskan(pelanggan);
    } else if (!pelanggan.Mengantri && !pelanggan.marah) {
      antrian.push_back(c.objek->Ref());
      pelanggan.Mengantri = true;
      pelanggan.TungguAntrian();
      AturPosisiAntrian();
    }
  }
}

void PembeliManager::DudukkanKepalaAntrian(Kursi& tempat) {
  // A head that gave up in this very frame walks away: it must not take the
  // chair from the one behind it, frozen where it stood.
  while (!antrian.empty() && SudahMarah(antrian.front())) antrian.erase(antrian.begin());
  if (antrian.empty()) {
    AturPosisiAntrian();
    return;
  }
  if (platform::GameObject* kepala = antrian.front().Get()) {
    Pembeli& pelanggan = *kepala->GetComponent<Pembeli>();
    Dudukkan(*kepala, pelanggan, tempat, true);
    pelanggan.Mengantri = false;
  }
  antrian.erase(antrian.begin());
  AturPosisiAntrian();
}

// A free chair and nobody queued: take-away buyers are served, and the first
// eat-in buyer met sits down here.
void PembeliManager::LayaniAtauDudukkan(const std::vector<Calon>& calon, Kursi& tempat) {
  for (const Calon& c : calon) {
    Pembeli& pelanggan = *c.pembeli;
    if (!pelanggan.Beli) continue;
    if (pelanggan.Bungkus) {
      Bungkuskan(pelanggan);
    } else {
      Dudukkan(*c.objek, pelanggan, tempat, false);
      return;
    }
  }
}

bool PembeliManager::SudahPergi(const platform::ObjectRef& ref) {
  platform::GameObject* objek = ref.Get();
  return !objek || objek->GetComponent<Pembeli>()->marah;
}

bool PembeliManager::SudahMarah(const platform::ObjectRef& ref) {
  platform::GameObject* objek = ref.Get();
  return objek && objek->GetComponent<Pembeli>()->marah;
}

void PembeliManager::Bungkuskan(Pembeli& pelanggan) {
  pelanggan.NiatBeli = false;
  pelanggan.Beli = false;
  pelanggan.SuksesMembungkus();
}

void PembeliManager::Dudukkan(platform::GameObject& objek, Pembeli& pelanggan, Kursi& tempat,
                              bool dariAntrian) {
  platform::GameObject& objekKursi = tempat.Object();
  // One that gave up at the head of the queue in this very frame keeps its place.
  if (!dariAntrian || pelanggan.Mengantri) objek.SetPosition(objekKursi.Position());
  objek.SetRotation(objekKursi.Rotation());
  objek.SetParent(&objekKursi);
  pembeliAktif.push_back(objek.Ref());
  pelanggan.sedangMakan = true;
  pelanggan.Makan();
  tempat.SedangDigunakan();
  pelanggan.NiatBeli = false;
  pelanggan.Beli = false;
}

// Walks a copy, since it takes entries out of the queue as it goes; a queue
// with nobody to take out, as in most frames, is not copied.
void PembeliManager::BuangYangMarah() {
  if (std::none_of(antrian.begin(), antrian.end(), SudahPergi)) return;
  std::vector<platform::ObjectRef> salinan = antrian;
  for (const platform::ObjectRef& ref : salinan) {
    if (!SudahPergi(ref)) continue;
    antrian.erase(std::find(antrian.begin(), antrian.end(), ref));
    AturPosisiAntrian();
  }
}

void PembeliManager::AturPosisiAntrian() {
  platform::Vec3 asal = Object().Position();
  for (std::size_t i = 0; i < antrian.size(); ++i) {
    platform::GameObject* objek = antrian[i].Get();
    if (!objek) continue;
    float x = asal.x - jarakAntrian * static_cast<float>(i + 1);
    objek->SetPosition({x, asal.y, 0.0f});
  }
}
