#include "Scripts/Others/BatasSimpanan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Scripts/GameManager/RingkasanHari.h"
#include "Scripts/Others/LevelTersimpan.h"
#include "Scripts/Others/MangkokKotor.h"

namespace BatasSimpanan {

namespace {

// The clock writes no time later than closing, 22:00, nor a minute outside the hour.
constexpr int kJamTerakhir = 22;
constexpr int kMenitTerakhir = 59;
constexpr float kRatingTertinggi = 5.0f;
constexpr int kBahasaTerakhir = 1;
constexpr std::array<const char*, 4> kKunciMeja{"Meja1", "Meja2", "Meja3", "Meja4"};

void Catat(platform::Log& log, const std::string& kunci, const std::string& ditemukan,
           const std::string& dipakai) {
  log.Error("save: \"" + kunci + "\" held " + ditemukan + ", out of range; using " + dipakai);
}

// An integer key, when present, kept within [bawah, atas].
void JagaInt(platform::Store& store, platform::Log& log, const std::string& kunci, int bawah,
             int atas) {
  if (!store.HasKey(kunci)) return;
  const int nilai = store.GetInt(kunci, bawah);
  const int dipakai = std::clamp(nilai, bawah, atas);
  if (dipakai == nilai) return;
  store.SetInt(kunci, dipakai);
  Catat(log, kunci, std::to_string(nilai), std::to_string(dipakai));
}

std::string TeksFloat(float nilai) {
  char teks[32];
  std::snprintf(teks, sizeof teks, "%g", static_cast<double>(nilai));
  return teks;
}

// A rating, when present, kept within 0..5; a value that is not a number is 0.
void JagaRating(platform::Store& store, platform::Log& log, const char* kunci) {
  if (!store.HasKey(kunci)) return;
  const float nilai = store.GetFloat(kunci, 0.0f);
  const float dipakai = std::isnan(nilai) ? 0.0f : std::clamp(nilai, 0.0f, kRatingTertinggi);
  if (dipakai == nilai) return;
  store.SetFloat(kunci, dipakai);
  Catat(log, kunci, TeksFloat(nilai), TeksFloat(dipakai));
}

// A level of a record: the key the game writes, or, in a save from before it,
// the display name; either way the level in range is written under the key.
void JagaLevelRekord(platform::Store& store, const platform::Localization& lokalisasi,
                     platform::Log& log, const char* awalan, const char* entri, int atas) {
  const std::string kunci = KunciLevel(awalan, entri);
  constexpr int kTidakAda = 0;
  const int nilai = MuatLevel(store, lokalisasi, awalan, entri, kTidakAda);
  if (!store.HasKey(kunci) && nilai == kTidakAda) return;
  const int dipakai = std::clamp(nilai, 1, std::max(atas, 1));
  if (dipakai == nilai) return;
  store.SetInt(kunci, dipakai);
  Catat(log, kunci, std::to_string(nilai), std::to_string(dipakai));
}

}  // namespace

void Rapikan(platform::Store& store, const platform::Localization& lokalisasi, platform::Log& log,
             const LevelTertinggi& tertinggi) {
  constexpr int kBesar = 2147483647;
  JagaInt(store, log, "Uang", 0, kBesar);
  JagaInt(store, log, "Terjual", 0, kBesar);
  JagaInt(store, log, RingkasanHari::kKunciHari, 1, kBesar);
  for (const char* kunci : {RingkasanHari::kKunciTerjual, RingkasanHari::kKunciUang,
                            RingkasanHari::kKunciHilangStok, RingkasanHari::kKunciHilangSabar}) {
    JagaInt(store, log, kunci, 0, kBesar);
  }
  JagaRating(store, log, "Rating");
  JagaRating(store, log, RingkasanHari::kKunciRatingBuka);
  for (const char* kunci : HargaMieAyam::kKunciStok) JagaInt(store, log, kunci, 0, kBesar);
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    JagaLevelRekord(store, lokalisasi, log, "LevelBahan_", HargaMieAyam::kEntriBahan[i],
                    tertinggi.bahan[i]);
  }
  for (int i = 0; i < WaktuMakanPembeli::kJumlahPeralatan; ++i) {
    JagaLevelRekord(store, lokalisasi, log, "LevelPeralatan_",
                    WaktuMakanPembeli::kEntriPeralatan[i], tertinggi.peralatan[i]);
  }
  // A stored 0 is "not yet written": the cart reads it as 1, the two customer
  // cards write 1 over it.
  JagaInt(store, log, "LevelGerobak_", 0, tertinggi.gerobak);
  JagaInt(store, log, "LevelSabar", 0, tertinggi.sabar);
  JagaInt(store, log, "LevelSpawn", 0, tertinggi.spawn);
  for (const char* kunci : kKunciMeja) JagaInt(store, log, kunci, 0, 1);
  JagaInt(store, log, MangkokKotor::kKunciPetunjuk, 0, 1);
  // The language is a choice, not an amount: an unknown one is the first
  // locale, as the text tables select it at start.
  if (store.HasKey("Bahasa")) {
    const int bahasa = store.GetInt("Bahasa", 0);
    if (bahasa < 0 || bahasa > kBahasaTerakhir) {
      store.SetInt("Bahasa", 0);
      Catat(log, "Bahasa", std::to_string(bahasa), "0");
    }
  }
  // An hour of 6 or less is the clock's own "start of the day" and reads as 7.
  JagaInt(store, log, "Jam", -kBesar - 1, kJamTerakhir);
  JagaInt(store, log, "Menit", 0, kMenitTerakhir);
}

}  // namespace BatasSimpanan
