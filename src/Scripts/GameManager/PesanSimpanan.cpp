/*
 * Each frame the panel follows the front of the store's notice list: Entri picks the table entry
 * for its kind, Kalimat fills in the values, and an empty list hides the panel. Tutup dismisses a
 * notice and runs Update itself.
 */
#include "Scripts/GameManager/PesanSimpanan.h"

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

using platform::SaveNotice;

const char* PesanSimpanan::Entri(SaveNotice::Kind kind) {
  switch (kind) {
    case SaveNotice::Kind::Restored:
      return "simpananRusakPulih";
    case SaveNotice::Kind::RestoredMissing:
      return "simpananHilangPulih";
    case SaveNotice::Kind::StartedAfresh:
      return "simpananMulaiBaru";
    case SaveNotice::Kind::NotSavingDiskFull:
      return "simpananDiskPenuh";
    case SaveNotice::Kind::NotSavingReadOnly:
      return "simpananHanyaBaca";
    case SaveNotice::Kind::NotSavingDiskFailing:
      return "simpananDiskGagal";
  }
  // Reached only by a value outside the listed kinds.
  return "simpananDiskGagal";
}

std::string PesanSimpanan::Kalimat(const SaveNotice& pesan, const platform::Localization& kata) {
  std::string kalimat = kata.Get("UI", Entri(pesan.kind));
  for (const auto& [nama, nilai] : pesan.values) {
    const std::string tanda = "{" + nama + "}";
    // The search resumes behind the inserted value, so a value containing its own placeholder
    // cannot loop forever. With n = 12, "{n}/{n}" becomes "12/{n}", the search goes on from index
    // 2, and the result is "12/12".
    for (std::size_t at = kalimat.find(tanda); at != std::string::npos;
         at = kalimat.find(tanda, at + nilai.size())) {
      kalimat.replace(at, tanda.size(), nilai);
    }
  }
  return kalimat;
}

void PesanSimpanan::Update() {
  const std::vector<SaveNotice>& antrean = GetEngine().GetStore().Notices();
  if (antrean.empty()) {
    if (panel->ActiveSelf()) panel->SetActive(false);
    tampil.reset();
    return;
  }
  const platform::Localization& kata = GetEngine().GetLocalization();
  // The locale is compared as well, so a notice already on screen is rewritten when the language
  // changes.
  if (!tampil || !(*tampil == antrean.front()) || localeTampil != kata.SelectedLocale()) {
    tampil = antrean.front();
    localeTampil = kata.SelectedLocale();
    label->text = Kalimat(*tampil, kata);
  }
  if (!panel->ActiveSelf()) panel->SetActive(true);
}

void PesanSimpanan::Tutup() {
  GetEngine().GetStore().DismissNotice();
  // The next notice, if any, in the same frame: no empty panel in between.
  Update();
}
