#include "Scripts/GameManager/BahanManager.h"

#include <array>
#include <cstdio>

#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

std::string TeksStok(int stok, int batas) {
  char teks[32];
  std::snprintf(teks, sizeof teks, "%d / %d", stok, batas);
  return teks;
}

}  // namespace

void BahanManager::OnCreate() {
  listGerobak.front().nama = GetEngine().GetLocalization().Get("Text", "gerobak");
  MuatData();
}

void BahanManager::MuatData() {
  int tersimpan = keys::LevelGerobak.Get(GetEngine().GetStore(), 0);
  for (Gerobak& gerobak : listGerobak) gerobak.level = tersimpan <= 1 ? 1 : tersimpan;
}

void BahanManager::SimpanDataGerobak() {
  platform::Store& store = GetEngine().GetStore();
  for (const Gerobak& gerobak : listGerobak) keys::LevelGerobak.Set(store, gerobak.level);
  store.Save();
}

void BahanManager::Update() {
  const int batas = GetBatasStok();
  std::array<platform::Text*, HargaMieAyam::kJumlahBahan> label{stokMieText, stokBumbuText,
                                                                stokAyamText, stokSawiText};
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    const int stok = hargaMieAyam->Stok(i);
    if (stok == stokTertulis[i] && batas == batasTertulis) continue;
    label[i]->text = TeksStok(stok, batas);
    stokTertulis[i] = stok;
  }
  batasTertulis = batas;
  LihatStok();
}

int BahanManager::HitungTambahanBatasStok() const {
  int batas = BatasStokDasar;
  for (const Gerobak& gerobak : listGerobak) batas += gerobak.GetJumlahBatasStok();
  return batas;
}

void BahanManager::LihatStok() {
  bool menipis = false;
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    if (hargaMieAyam->Stok(i) < kBatasPeringatan) menipis = true;
  }
  peringatan->SetActive(menipis);
  TandaiHabis();
}

void BahanManager::TandaiHabis() {
  std::vector<int> habis;
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    bool kosong = hargaMieAyam->StokHabis(i);
    if (kosong) habis.push_back(i);
    if (platStok[i]) platStok[i]->sprite = {kosong ? "ui_hud_bar_red" : "ui_hud_bar"};
  }
  if (denyutTokoBahan) denyutTokoBahan->SetActive(!habis.empty());
  if (!peringatanHabis) return;
  peringatanHabis->Object().SetActive(!habis.empty());
  if (habis.empty()) return;
  // The stronger word takes the low-stock warning's place.
  peringatan->SetActive(false);
  // Several empty stocks are named in turn.
  auto giliran = static_cast<std::size_t>(GetEngine().UnscaledTime() / lamaNamaHabis);
  int bahan = habis[giliran % habis.size()];
  peringatanHabis->text = GetEngine().GetLocalization().Get(
      "Text", std::string("habis_") + HargaMieAyam::kEntriBahan[bahan]);
}

void BahanManager::StarterPack() {
  platform::Store& store = GetEngine().GetStore();
  if (keys::StarterPack.Get(store) == 1) return;
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) keys::Stok(i).Set(store, kStokStarterPack);
  // Money earned before the pack is taken is kept: the pack adds to it.
  keys::Uang.Add(store, kUangStarterPack);
  keys::StarterPack.Set(store, 1);
  store.Save();
}
