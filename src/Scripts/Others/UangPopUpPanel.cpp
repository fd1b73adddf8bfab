#include "Scripts/Others/UangPopUpPanel.h"

#include <algorithm>

#include "platform/core/Scene.h"

void UangPopUpPanel::OnCreate() {
  GetScene().Remove(Object(), lamaTampil);
}

void UangPopUpPanel::Update() {
  umur += DeltaTime();
  if (Object().uiRect) Object().uiRect->y -= kecepatanNaik * DeltaTime();
  // Fully visible for the first half, then fading out.
  float alpha = std::clamp(2.0f - 2.0f * umur / lamaTampil, 0.0f, 1.0f);
  if (plat) plat->color.a = alpha;
  if (jumlahText) jumlahText->color.a = alpha;
}
