#include "Scripts/GameManager/BahanManager.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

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
  TandaiKurang();
  TandaiHabis();
}

// The first stock that cannot make every recipe is named with what is left;
// otherwise the warning keeps its general words.
void BahanManager::TandaiKurang() {
  int kurang = -1;
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    bool pendek = hargaMieAyam->StokKurang(i) && !hargaMieAyam->StokHabis(i);
    TandaiPlat(i, pendek, hargaMieAyam->StokHabis(i));
    if (pendek && kurang < 0) kurang = i;
  }
  if (!peringatanText) return;
  // The words are written here rather than through the label's entry, which
  // would not come back after a named stock.
  peringatanText->entry.clear();
  const platform::Localization& kata = GetEngine().GetLocalization();
  if (kurang < 0) {
    peringatanText->text = kata.Get("UI", "stokMenipis");
    return;
  }
  peringatan->SetActive(true);
  std::string teks = kata.Get("Text", std::string("sisa_") + HargaMieAyam::kEntriBahan[kurang]);
  std::string jumlah = std::to_string(hargaMieAyam->Stok(kurang));
  if (auto tempat = teks.find("{n}"); tempat != std::string::npos) teks.replace(tempat, 3, jumlah);
  peringatanText->text = std::move(teks);
}

void BahanManager::TandaiPlat(int bahan, bool kurang, bool kosong) {
  if (platStok[bahan]) {
    platStok[bahan]->sprite = {kosong   ? "ui_hud_bar_red"
                               : kurang ? "ui_hud_bar_amber"
                                        : "ui_hud_bar"};
  }
  if (!tandaStok[bahan]) return;
  tandaStok[bahan]->enabled = kosong || kurang;
  tandaStok[bahan]->sprite = {kosong ? "mark_empty" : "mark_low"};
}

void BahanManager::TandaiHabis() {
  std::vector<int> habis;
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    if (hargaMieAyam->StokHabis(i)) habis.push_back(i);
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
