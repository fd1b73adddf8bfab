/*
 * Every page change goes through Tampilkan, which limits the number and then sets pages, label and
 * buttons from it.
 */
#include "Scripts/GameManager/HalamanTutorial.h"

#include <algorithm>
#include <string>

void HalamanTutorial::Tampilkan(int nomor) {
  int jumlah = static_cast<int>(halaman.size());
  // With no pages the upper limit below would be -1, under the lower one, which std::clamp does
  // not allow.
  if (jumlah == 0) return;
  // With 3 pages, a request for 3 gives 2 and one for -1 gives 0.
  halamanAktif = std::clamp(nomor, 0, jumlah - 1);
  for (int i = 0; i < jumlah; ++i) halaman[i]->SetActive(i == halamanAktif);
  if (halamanTutorialText) {
    halamanTutorialText->text = std::to_string(halamanAktif + 1) + " / " + std::to_string(jumlah);
  }
  if (tombolSebelumnya) tombolSebelumnya->SetActive(halamanAktif > 0);
  if (tombolBerikutnya) tombolBerikutnya->SetActive(halamanAktif < jumlah - 1);
}
