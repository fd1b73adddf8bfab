/*
 * Keeps the day's figures under store keys: the static functions change them and Update turns them
 * into text on every frame. WaktuManager calls CatatPembukaan when it is created and MulaiHariBaru
 * at the day change. Nothing here calls Save, so that is left to the caller.
 */
#include "Scripts/GameManager/RingkasanHari.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace {

std::string SatuKata(const platform::Localization& lokalisasi, const char* kata) {
  return lokalisasi.Get("Text", kata);
}

std::string DuaDesimal(float nilai) {
  char teks[32];
  std::snprintf(teks, sizeof teks, "%.2f", static_cast<double>(nilai));
  return teks;
}

}  // namespace

int RingkasanHari::Hari(const platform::Store& store) {
  // A missing, zero or negative stored day counts as 1.
  return std::max(keys::Hari.Get(store, 1), 1);
}

void RingkasanHari::CatatPembukaan(platform::Store& store) {
  // A restart within the day must keep the rating the day opened with, so an existing key is left
  // alone.
  if (keys::HariRatingBuka.Has(store)) return;
  keys::HariRatingBuka.Set(store, keys::Rating.Get(store));
}

void RingkasanHari::CatatJual(platform::Store& store, int harga) {
  keys::HariTerjual.Add(store, 1);
  // A negative price adds nothing to the money, yet the sale is counted: harga = -5 gives one more
  // sold and 0 more earned.
  keys::HariUang.Add(store, std::max(harga, 0));
}

void RingkasanHari::CatatHilangStok(platform::Store& store) {
  keys::HariHilangStok.Add(store, 1);
}

void RingkasanHari::CatatHilangSabar(platform::Store& store) {
  keys::HariHilangSabar.Add(store, 1);
}

void RingkasanHari::MulaiHariBaru(platform::Store& store) {
  int hari = Hari(store);
  // At the largest int the number stays put, since one more would overflow.
  keys::Hari.Set(store, hari < keys::kIntMax ? hari + 1 : hari);
  keys::HariTerjual.Set(store, 0);
  keys::HariUang.Set(store, 0);
  keys::HariHilangStok.Set(store, 0);
  keys::HariHilangSabar.Set(store, 0);
  // Unlike CatatPembukaan this overwrites the key, so the rating at the day change becomes the new
  // day's opening one.
  keys::HariRatingBuka.Set(store, keys::Rating.Get(store));
}

void RingkasanHari::Update() {
  const platform::Store& store = GetEngine().GetStore();
  const platform::Localization& kata = GetEngine().GetLocalization();
  hariText->text = SatuKata(kata, "ringkasanHari") + std::to_string(Hari(store));
  terjualText->text =
      SatuKata(kata, "ringkasanTerjual") + std::to_string(keys::HariTerjual.Get(store, 0));
  uangText->text = SatuKata(kata, "ringkasanUang") +
                   FormatAngka::FormatUang(static_cast<float>(keys::HariUang.Get(store, 0)), kata);
  hilangStokText->text =
      SatuKata(kata, "ringkasanHabis") + std::to_string(keys::HariHilangStok.Get(store, 0));
  hilangSabarText->text =
      SatuKata(kata, "ringkasanSabar") + std::to_string(keys::HariHilangSabar.Get(store, 0));
  // With no opening rating stored, the current one stands in and both figures come out equal.
  float buka = keys::HariRatingBuka.Get(store, keys::Rating.Get(store));
  ratingText->text = SatuKata(kata, "ringkasanRating") + DuaDesimal(buka) +
                     SatuKata(kata, "ringkasanRatingKe") + DuaDesimal(keys::Rating.Get(store));
}
