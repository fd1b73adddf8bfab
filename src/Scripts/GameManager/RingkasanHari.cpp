/*
 * Keeps the day's tallies under store keys, which static functions change without needing the
 * panel, while Update only reads them and builds the labels. CatatPembukaan sets the opening
 * rating if there is none, the other Catat functions add to the counts, and MulaiHariBaru resets
 * them for the next day. None of these calls Save, so the caller decides when the changes are
 * saved.
 */
#include "Scripts/GameManager/RingkasanHari.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Scripts/Others/FormatAngka.h"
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
  // A missing key gives day 1, and a stored zero or negative number is raised to 1.
  return std::max(store.GetInt(kKunciHari, 1), 1);
}

void RingkasanHari::CatatPembukaan(platform::Store& store) {
  // An opening rating already stored is kept, so a restart in mid-day does not move the starting
  // point.
  if (store.HasKey(kKunciRatingBuka)) return;
  store.SetFloat(kKunciRatingBuka, store.GetFloat("Rating", 0.0f));
}

void RingkasanHari::CatatJual(platform::Store& store, int harga) {
  store.AddIntSaturating(kKunciTerjual, 1);
  // A negative price adds 0: the bowl still counts, but the day's money cannot fall.
  store.AddIntSaturating(kKunciUang, std::max(harga, 0));
}

void RingkasanHari::CatatHilangStok(platform::Store& store) {
  store.AddIntSaturating(kKunciHilangStok, 1);
}

void RingkasanHari::CatatHilangSabar(platform::Store& store) {
  store.AddIntSaturating(kKunciHilangSabar, 1);
}

void RingkasanHari::MulaiHariBaru(platform::Store& store) {
  int hari = Hari(store);
  // At the largest int the day number stays put, since adding 1 would overflow.
  store.SetInt(kKunciHari, hari < 2147483647 ? hari + 1 : hari);
  store.SetInt(kKunciTerjual, 0);
  store.SetInt(kKunciUang, 0);
  store.SetInt(kKunciHilangStok, 0);
  store.SetInt(kKunciHilangSabar, 0);
  store.SetFloat(kKunciRatingBuka, store.GetFloat("Rating", 0.0f));
}

void RingkasanHari::Update() {
  const platform::Store& store = GetEngine().GetStore();
  const platform::Localization& kata = GetEngine().GetLocalization();
  hariText->text = SatuKata(kata, "ringkasanHari") + std::to_string(Hari(store));
  terjualText->text =
      SatuKata(kata, "ringkasanTerjual") + std::to_string(store.GetInt(kKunciTerjual, 0));
  uangText->text = SatuKata(kata, "ringkasanUang") +
                   FormatAngka::FormatUang(static_cast<float>(store.GetInt(kKunciUang, 0)), kata);
  hilangStokText->text =
      SatuKata(kata, "ringkasanHabis") + std::to_string(store.GetInt(kKunciHilangStok, 0));
  hilangSabarText->text =
      SatuKata(kata, "ringkasanSabar") + std::to_string(store.GetInt(kKunciHilangSabar, 0));
  // With no opening rating stored, the current one stands in and both figures match.
  float buka = store.GetFloat(kKunciRatingBuka, store.GetFloat("Rating", 0.0f));
  ratingText->text = SatuKata(kata, "ringkasanRating") + DuaDesimal(buka) +
                     SatuKata(kata, "ringkasanRatingKe") +
                     DuaDesimal(store.GetFloat("Rating", 0.0f));
}
