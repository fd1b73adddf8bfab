/*
 * Update keeps a copy of the stored tutorial step, money, rating and sales, and compares the last
 * three, with the selected locale, against what the labels show. The tutorial step then drives the
 * panel and the time scale on every frame, not only when it changes.
 */
#include "Scripts/GameManager/CanvasManager.h"

#include "Scripts/Others/FormatAngka.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameRate.h"
#include "platform/data/NumberText.h"

void CanvasManager::OnCreate() {
  GetEngine().screen.targetFrameRate = platform::kFramesPerSecond;
}

void CanvasManager::Update() {
  platform::Store& store = GetEngine().GetStore();
  // The flag forces the first read, when the store's write counter may still equal the initial 0.
  if (!sudahDibaca || store.Writes() != tulisanTerbaca) {
    tutorial = keys::Tutorial.Get(store);
    tersimpan = {keys::Uang.Get(store), keys::Rating.Get(store), keys::Terjual.Get(store), 0};
    tulisanTerbaca = store.Writes();
    sudahDibaca = true;
  }
  Tertulis sekarang = tersimpan;
  // The stored copy carries a fixed locale of 0, so the real one is filled in here; a language
  // change alone then rewrites the labels.
  sekarang.locale = GetEngine().GetLocalization().SelectedLocale();
  if (!(sekarang == tertulis)) {
    tertulis = sekarang;
    uangText->text = FormatUang(static_cast<float>(sekarang.uang));
    ratingText->text = platform::OneDecimalText(sekarang.rating);
    terjual->text =
        GetEngine().GetLocalization().Get("Main Menu", "terjual") + FormatTerjual(sekarang.terjual);
  }
  if (GetEngine().GetInput().backDown) panelQuit->SetActive(true);
  AturTutorial(tutorial);
  if (sorotStarterPack) {
    sorotStarterPack->SetActive(tutorial >= 1 && keys::StarterPack.Get(store) == 0);
  }
}

void CanvasManager::AturTutorial(int tutorial) {
  if (tutorial == 0) {
    panelTutorial->SetActive(true);
    GetEngine().timeScale = 0.0f;
  } else if (tutorial >= 1) {
    panelTutorial->SetActive(false);
  }
}

void CanvasManager::TutorialSelesai() {
  // The step must be stored too: while it is 0, the next Update would set the time scale back to
  // 0.
  keys::Tutorial.Set(GetEngine().GetStore(), 1);
  GetEngine().timeScale = 1.0f;
}

void CanvasManager::Quit() {
  GetEngine().Quit();
}

std::string CanvasManager::FormatUang(float uang) const {
  return FormatAngka::FormatUang(uang, GetEngine().GetLocalization());
}

std::string CanvasManager::FormatTerjual(int jumlah) const {
  return FormatAngka::FormatTerjual(jumlah, GetEngine().GetLocalization());
}
