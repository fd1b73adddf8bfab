/*
 * Compares the stored rating with the last one seen; a difference picks one arrow and starts a
 * countdown whose end hides both.
 */
#include "Scripts/GameManager/PanahRating.h"

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"

void PanahRating::OnCreate() {
  terakhir = keys::Rating.Get(GetEngine().GetStore());
  panahNaik->SetActive(false);
  panahTurun->SetActive(false);
}

void PanahRating::Update() {
  float rating = keys::Rating.Get(GetEngine().GetStore());
  if (rating != terakhir) {
    bool naik = rating > terakhir;
    panahNaik->SetActive(naik);
    panahTurun->SetActive(!naik);
    sisa = lamaTampil;
    terakhir = rating;
    // The countdown starts on the next frame, and a further change restarts it in full.
    return;
  }
  if (sisa <= 0.0f) return;
  sisa -= GetEngine().UnscaledDeltaTime();
  if (sisa > 0.0f) return;
  panahNaik->SetActive(false);
  panahTurun->SetActive(false);
}
