/*
 * Both language handlers go through UbahBahasa, which stores the choice, selects the locale and
 * refreshes the buttons before the loading scene is requested. OnCreate takes the stored value
 * back and selects its locale, and Update sets the ticks from bahasaSaatIni every frame.
 */
#include "Scripts/GameManager/BahasaManager.h"

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"

namespace {

constexpr int kEnglish = 0;
constexpr int kIndonesian = 1;
constexpr int kLoadingScene = 0;

}  // namespace

void BahasaManager::OnCreate() {
  bahasaSaatIni = keys::Bahasa.Get(GetEngine().GetStore());
  GetEngine().GetLocalization().SelectLocale(bahasaSaatIni);
  AturButton();
}

void BahasaManager::Update() {
  // A stored value other than 0 or 1 leaves both ticks as they were, while AturButton enables both
  // buttons.
  if (bahasaSaatIni == kEnglish) {
    ceklisIndo->SetActive(false);
    ceklisInggris->SetActive(true);
  } else if (bahasaSaatIni == kIndonesian) {
    ceklisIndo->SetActive(true);
    ceklisInggris->SetActive(false);
  }
}

void BahasaManager::UbahBahasaIndonesia() {
  UbahBahasa(kIndonesian);
  RestartGame();
}

void BahasaManager::UbahBahasaEnglish() {
  UbahBahasa(kEnglish);
  RestartGame();
}

void BahasaManager::UbahBahasa(int bahasa) {
  keys::Bahasa.Set(GetEngine().GetStore(), bahasa);
  bahasaSaatIni = bahasa;
  GetEngine().GetLocalization().SelectLocale(bahasa);
  AturButton();
}

void BahasaManager::AturButton() {
  buttonIndonesia->interactable = bahasaSaatIni != kIndonesian;
  buttonEnglish->interactable = bahasaSaatIni != kEnglish;
}

void BahasaManager::RestartGame() {
  GetEngine().LoadScene(kLoadingScene);
}
