/*
 * Schedules the object's removal at creation, then each frame lifts its UI rectangle and fades
 * plate and text together.
 */
#include "Scripts/Others/UangPopUpPanel.h"

#include <algorithm>
#include <optional>

#include "platform/core/Scene.h"

void UangPopUpPanel::OnCreate() {
  GetScene().Remove(Object(), lamaTampil);
}

void UangPopUpPanel::Update() {
  umur += DeltaTime();
  if (std::optional<platform::Rect> rect = Object().UiRect()) {
    // UI y grows downwards, so subtracting makes it rise.
    rect->y -= kecepatanNaik * DeltaTime();
    Object().SetUiRect(*rect);
  }
  // Fully visible for the first half, then fading out.
  float alpha = std::clamp(2.0f - 2.0f * umur / lamaTampil, 0.0f, 1.0f);
  if (plat) plat->color.a = alpha;
  if (jumlahText) jumlahText->color.a = alpha;
}
