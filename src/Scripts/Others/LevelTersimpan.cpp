/*
 * Finds a saved upgrade level, first under its entry key and otherwise under the entry's display
 * name in each locale. It only reads the store; moving a level to the entry key is left to
 * callers.
 */
#include "Scripts/Others/LevelTersimpan.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// "LevelBahan_" of the family "LevelBahan_<entry>".
std::string_view Awalan(keys::IntKey kunci) {
  const std::string_view keluarga = kunci.Def().family;
  return keluarga.substr(0, keluarga.find('<'));
}

}  // namespace

int MuatLevel(const platform::Store& store, const platform::Localization& lokalisasi,
              keys::IntKey kunci, int levelSekarang) {
  if (kunci.Has(store)) return kunci.Get(store, levelSekarang);
  const std::string_view awalan = Awalan(kunci);
  // For "LevelBahan_mie" the prefix is "LevelBahan_" and the entry "mie", which is then looked up
  // in the text table.
  const std::string_view entri = kunci.Name().substr(awalan.size());
  std::optional<int> tertinggi;
  int jumlahBahasa = static_cast<int>(lokalisasi.Locales().size());
  for (int bahasa = 0; bahasa < jumlahBahasa; ++bahasa) {
    std::optional<std::string_view> nama = lokalisasi.Find("Text", entri, bahasa);
    if (!nama) continue;
    std::string kunciLama(awalan);
    kunciLama += *nama;
    if (!store.HasKey(kunciLama)) continue;
    int level = store.GetInt(kunciLama, levelSekarang);
    // Levels may exist under several languages' names; with 3 under one and 5 under another, 5 is
    // kept.
    tertinggi = tertinggi ? std::max(*tertinggi, level) : level;
  }
  return tertinggi.value_or(levelSekarang);
}
