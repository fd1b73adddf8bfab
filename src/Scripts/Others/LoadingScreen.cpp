#include "Scripts/Others/LoadingScreen.h"

#include <cstddef>

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"

namespace {

constexpr int kMainScene = 1;
constexpr int kEnglish = 0;
constexpr int kIndonesian = 1;

}  // namespace

void LoadingScreen::OnCreate() {
  if (keys::PertamaKali.Get(GetEngine().GetStore()) == 0) {
    panelBahasa->SetActive(true);
    return;
  }
  panelBahasa->SetActive(false);
  StartLah();
}

// A second press of a language button must not start a second load.
void LoadingScreen::StartLah() {
  if (sedangMemuat) return;
  sedangMemuat = true;
  StartRoutine(LoadScene());
}

// The bar counts real frame time: a restart made while game time stands still
// (the tutorial pending) must still reach the main scene.
platform::Routine LoadingScreen::LoadScene() {
  std::shared_ptr<platform::SceneLoad> operation = GetEngine().LoadSceneAsync(kMainScene);
  timer = 0.0f;
  delayTime = 5.0f;
  while (timer < delayTime) {
    loadingSlider->SetValue(timer / delayTime);
    timer += GetEngine().UnscaledDeltaTime();
    co_await platform::NextFrame{};
  }
  loadingSlider->SetValue(1.0f);
  operation->allowActivation = true;
  while (!operation->IsDone()) co_await platform::NextFrame{};
}

void LoadingScreen::UbahBahasaIndonesia() {
  keys::PertamaKali.Set(GetEngine().GetStore(), 1);
  UbahBahasa(kIndonesian);
  StartLah();
}

void LoadingScreen::UbahBahasaEnglish() {
  keys::PertamaKali.Set(GetEngine().GetStore(), 1);
  UbahBahasa(kEnglish);
  StartLah();
}

void LoadingScreen::UbahBahasa(int bahasa) {
  keys::Bahasa.Set(GetEngine().GetStore(), bahasa);
  GetEngine().GetLocalization().SelectLocale(bahasa);
  for (std::size_t i = 0; i < ceklis.size(); ++i) {
    if (ceklis[i]) ceklis[i]->SetActive(static_cast<int>(i) == bahasa);
  }
}
