/*
 * Builds level keys and reads levels, trying the entry key first and the display names of each
 * locale after it.
 */
#include "Scripts/Others/LevelTersimpan.h"

#include <algorithm>
#include <optional>

std::string KunciLevel(std::string_view awalan, std::string_view entri) {
  std::string kunci(awalan);
  kunci += entri;
  return kunci;
}

int MuatLevel(const platform::Store& store, const platform::Localization& lokalisasi,
              std::string_view awalan, std::string_view entri, int levelSekarang) {
  std::string kunci = KunciLevel(awalan, entri);
  if (store.HasKey(kunci)) return store.GetInt(kunci, levelSekarang);
  // Starts empty rather than at levelSekarang, so a stored level below that still counts. Levels 2
  // and 4 saved under two languages' names give 4.
  std::optional<int> tertinggi;
  int jumlahBahasa = static_cast<int>(lokalisasi.Locales().size());
  for (int bahasa = 0; bahasa < jumlahBahasa; ++bahasa) {
    std::optional<std::string_view> nama = lokalisasi.Find("Text", entri, bahasa);
    if (!nama) continue;
    std::string kunciLama = KunciLevel(awalan, *nama);
    if (!store.HasKey(kunciLama)) continue;
    int level = store.GetInt(kunciLama, levelSekarang);
    tertinggi = tertinggi ? std::max(*tertinggi, level) : level;
  }
  return tertinggi.value_or(levelSekarang);
}
