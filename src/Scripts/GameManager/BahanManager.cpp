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
  // Two ints take at most 11 characters each, so with the separator and terminator 26 bytes are
  // enough.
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
  const std::uint64_t tulisan = GetEngine().GetStore().Writes();
  if (tulisan != tulisanTerbaca || batas != batasTertulis) {
    tulisanTerbaca = tulisan;
    BacaStok(batas);
  }
  TampilkanPeringatan();
}

int BahanManager::HitungTambahanBatasStok() const {
  // Starting from the base each time keeps repeated calls from adding the carts' bonuses twice.
  int batas = BatasStokDasar;
  for (const Gerobak& gerobak : listGerobak) batas += gerobak.GetJumlahBatasStok();
  return batas;
}

void BahanManager::BacaStok(int batas) {
  std::array<platform::Text*, HargaMieAyam::kJumlahBahan> label{stokMieText, stokBumbuText,
                                                                stokAyamText, stokSawiText};
  menipis = false;
  kurang = -1;
  habis.clear();
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    const int stok = hargaMieAyam->Stok(i);
    if (stok != stokTertulis[i] || batas != batasTertulis) {
      label[i]->text = TeksStok(stok, batas);
      stokTertulis[i] = stok;
    }
    if (stok < kBatasPeringatan) menipis = true;
    const bool kosong = hargaMieAyam->StokHabis(i);
    const bool pendek = !kosong && hargaMieAyam->StokKurang(i);
    if (kosong) habis.push_back(i);
    if (pendek && kurang < 0) kurang = i;
    TandaiPlat(i, kosong ? 2 : pendek ? 1 : 0);
  }
  batasTertulis = batas;
}

// 0 normal, 1 short of some recipe (amber), 2 short of every recipe (red);
// the mark on the plate says the same without colour.
void BahanManager::TandaiPlat(int bahan, int keadaan) {
  if (!platStok[bahan] || platTertulis[bahan] == keadaan) return;
  static constexpr const char* kPlat[] = {"ui_hud_bar", "ui_hud_bar_amber", "ui_hud_bar_red"};
  platStok[bahan]->sprite = {kPlat[keadaan]};
  platTertulis[bahan] = keadaan;
  if (!tandaStok[bahan]) return;
  tandaStok[bahan]->enabled = keadaan != 0;
  tandaStok[bahan]->sprite = {keadaan == 2 ? "mark_empty" : "mark_low"};
}

// Each state is set once a frame: the stronger word takes the low-stock
// warning's place, so the two are never shown together.
void BahanManager::TampilkanPeringatan() {
  const bool adaHabis = !habis.empty();
  peringatan->SetActive((menipis || kurang >= 0) && !(adaHabis && peringatanHabis));
  SebutKurang();
  if (denyutTokoBahan) denyutTokoBahan->SetActive(adaHabis);
  if (!peringatanHabis) return;
  peringatanHabis->Object().SetActive(adaHabis);
  if (adaHabis) SebutHabis();
}

// Several empty stocks are named in turn.
void BahanManager::SebutHabis() {
  const platform::Engine& engine = GetEngine();
  auto giliran = static_cast<std::size_t>(engine.UnscaledTime() / lamaNamaHabis);
  const int bahan = habis[giliran % habis.size()];
  const int bahasa = engine.GetLocalization().SelectedLocale();
  if (bahan == bahanDisebut && bahasa == bahasaDisebut) return;
  peringatanHabis->text = engine.GetLocalization().Get(
      "Text", std::string("habis_") + HargaMieAyam::kEntriBahan[bahan]);
  bahanDisebut = bahan;
  bahasaDisebut = bahasa;
}

// The low-stock warning names the first stock that cannot make every recipe,
// with what is left; otherwise it keeps its general words. They are written
// here rather than through the label's entry, which would not come back after
// a named stock.
void BahanManager::SebutKurang() {
  if (!peringatanText) return;
  const platform::Localization& kata = GetEngine().GetLocalization();
  const int sisa = kurang < 0 ? 0 : hargaMieAyam->Stok(kurang);
  const int bahasa = kata.SelectedLocale();
  if (kurang == kurangDisebut && sisa == sisaDisebut && bahasa == bahasaKurangDisebut) return;
  peringatanText->SetEntry("");
  if (kurang < 0) {
    peringatanText->text = kata.Get("UI", "stokMenipis");
  } else {
    std::string teks = kata.Get("Text", std::string("sisa_") + HargaMieAyam::kEntriBahan[kurang]);
    if (auto tempat = teks.find("{n}"); tempat != std::string::npos) {
      teks.replace(tempat, 3, std::to_string(sisa));
    }
    peringatanText->text = std::move(teks);
  }
  kurangDisebut = kurang;
  sisaDisebut = sisa;
  bahasaKurangDisebut = bahasa;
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
