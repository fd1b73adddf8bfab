/*
 * Keeps the missing amount as a number and rebuilds the sentence from it each frame, so an open
 * panel follows a change of language.
 */
#include "Scripts/TokoScript/PanelTidakCukupUang.h"

#include "Scripts/Others/FormatAngka.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

void PanelTidakCukupUang::Update() {
  const platform::Localization& lokalisasi = GetEngine().GetLocalization();
  kurangText->text = lokalisasi.Get("Text", "uangkurang") +
                     FormatAngka::FormatUang(static_cast<float>(kurang), lokalisasi);
}

void PanelTidakCukupUang::Tampilkan(int jumlah) {
  kurang = jumlah;
  Object().SetActive(true);
  // Fills the label at once, without waiting for the next frame.
  Update();
}
