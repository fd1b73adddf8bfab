/*
 * Lists the text entries the game relies on, grouped by table, and checks that the table files
 * contain them. CheckTextEntries walks the list from TextEntriesShown, loads one file per group
 * and throws at the first entry it cannot find. The list is plain data kept by hand, so the check
 * covers exactly what is written in it.
 */
#include "scenes/TextEntries.h"

#include <string>

#include "platform/data/DataFile.h"

namespace scenes {

// The list is built on the first call and lives until the program ends, so callers may keep the
// returned reference. The names are string literals, which makes the stored pointers valid for
// just as long. When a screen starts to show a new entry from one of these tables, add its name
// here too; otherwise its absence from the file goes unnoticed by the check.
const std::vector<TextTableEntries>& TextEntriesShown() {
  // Each group's first string doubles as the file name, so its spelling, capitals and spaces must
  // match the file. Entry names are compared as written too, and both "habis_mie" and
  // "ringkasanHari" styles occur. The order within a group only decides which absent entry is
  // reported first.
  static const std::vector<TextTableEntries> kShown = {
      {"Main Menu",
       {"terjual", "gameover", "menangmemory", "sisaspin", "ronde", "menangronde", "rondeimbang",
        "kalahronde", "kamumenang", "kamukalah", "imbang"}},
      {"Text",
       {"ribu",
        "juta",
        "milyar",
        "mie",
        "bumbu",
        "ayam",
        "sawi",
        "gerobak",
        "meja",
        "bangku",
        "alatmakan",
        "terbuka",
        "kesabaran",
        "menambahkesabaran",
        "jampasir",
        "mempercepatspawn",
        "lebihawal",
        "detik",
        "menambahharga",
        "mengurangiwaktumakan",
        "menambahbatasstok",
        "dapatuangijo",
        "dapatuangemas",
        "dapatbahan",
        "dapatsumpit",
        "dapatkeberuntungan",
        "dapatkegigihan",
        "uangkurang",
        "habis_mie",
        "habis_bumbu",
        "habis_ayam",
        "habis_sawi",
        "ringkasanHari",
        "ringkasanTerjual",
        "ringkasanUang",
        "ringkasanHabis",
        "ringkasanSabar",
        "ringkasanRating",
        "ringkasanRatingKe",
        "total",
        "levelmaks"}},
      {"UI",
       {"judul", "memuat", "pilihbahasa", "english", "indonesia", "carabermain", "tutorialjalan",
        "tutorialbungkus", "tutorialmangkok", "tutorialketuk", "tutorialstok", "tutorialpaket",
        "tutorialtokobahan", "tutorialtombolbahan", "tutorialtombolmeja", "tutorialtombolupgrade",
        "tutorialtombolgame", "tutorialtombolquest", "tutorialtombolalbum", "tutorialtomboliklan",
        "tutorialtombolsetting", "tutorialjam", "tutorialrating", "tutorialmeja", "tutorialkembali",
        "tutoriallanjut", "ayomulai", "keluartanya", "keluar", "tetapmain", "pengaturan", "bahasa",
        "stokMenipis", "starterPack", "tokoTutup", "hariBaru", "musik", "efeksuara", "tokobahan",
        "isipaket", "pesanbahan", "tokomeja", "belimeja", "peningkatan", "tabbahan", "tabperalatan",
        "tabgerobak", "tabpembeli", "tingkatkan", "uangtidakcukup", "uangtidakcukupisi", "mengerti",
        "questjudul", "klaim", "hadiah100ribu", "hadiah500ribu", "hadiahkoleksi", "sebelumnya",
        "berikutnya", "semuaquestselesai", "koleksijudul", "koleksiMangkok", "koleksiMangkok_isi",
        "koleksiBintang", "koleksiBintang_isi", "koleksiUang", "koleksiUang_isi", "koleksiGerobak",
        "koleksiGerobak_isi", "koleksiJampasir", "koleksiJampasir_isi", "koleksiIklan",
        "koleksiIklan_isi", "koleksiKegigihan", "koleksiKegigihan_isi", "koleksiKeberuntungan",
        "koleksiKeberuntungan_isi", "koleksiSumpit", "koleksiSumpit_isi", "minigame", "memorytitle",
        "suittitle", "waktu", "pasangan", "main", "tutup", "kamu", "lawan", "vs", "siap",
        "suitpenjelasan", "mintaSedekah", "iklanTombol", "iklanBanner", "iklanTanda", "iklanJudul",
        "iklanIsi", "iklanTonton", "iklanDapat", "slottitle", "putar", "putaranotomatis", "beli",
        "lanjutkan", "kurang10", "kurang5", "tambah5", "tambah10", "slotpenjelasan",
        "tokoTutupPapan",
        // The save notice: what happened to the save, and how to close the notice.
        "simpananRusakPulih", "simpananHilangPulih", "simpananMulaiBaru", "simpananDiskPenuh",
        "simpananHanyaBaca", "simpananDiskGagal", "simpananTutup"}},
  };
  return kShown;
}

void CheckTextEntries(const std::filesystem::path& assetsDir) {
  for (const TextTableEntries& shown : TextEntriesShown()) {
    // The table name goes into the path unchanged: "Main Menu" loads "text/Main Menu.json". Each
    // file is loaded once per group, so keeping a table's entries in a single group avoids reading
    // it again.
    platform::DataNode table =
        platform::LoadDataFile(assetsDir, "text/" + std::string(shown.table) + ".json");
    for (const char* entry : shown.entries) {
      // The check runs one way: an entry in the file that is not listed here raises no error.
      // Throwing through the table node ties the message to that file, and the remaining entries
      // and tables are not looked at, so several absent entries come to light one run at a time.
      if (!table.Has(entry)) throw table.Error(entry, "an entry the game shows, found none");
    }
  }
}

}  // namespace scenes
