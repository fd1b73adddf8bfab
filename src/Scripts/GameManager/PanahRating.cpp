/*
 * Compares the stored rating with the last one seen and times the arrow in unscaled seconds.
 */
#include "Scripts/GameManager/PanahRating.h"

#include "platform/core/Engine.h"

void PanahRating::OnCreate() {
  // Starting from the saved rating keeps loading a game from counting as a rise.
  terakhir = GetEngine().GetStore().GetFloat("Rating", 0.0f);
  panahNaik->SetActive(false);
  panahTurun->SetActive(false);
}

void PanahRating::Update() {
  float rating = GetEngine().GetStore().GetFloat("Rating", 0.0f);
  if (rating != terakhir) {
    bool naik = rating > terakhir;
    panahNaik->SetActive(naik);
    panahTurun->SetActive(!naik);
    // A further change during the display restarts the full time.
    sisa = lamaTampil;
    terakhir = rating;
    return;
  }
  if (sisa <= 0.0f) return;
  sisa -= GetEngine().UnscaledDeltaTime();
  if (sisa > 0.0f) return;
  panahNaik->SetActive(false);
  panahTurun->SetActive(false);
}
