/*
 * A tap moves the gift out of the stored money, shows the loss at the beggar's place and raises
 * the rating up to its cap, then sends the beggar off.
 */
#include "Scripts/Others/PengemisUang.h"

#include <algorithm>

#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/Pengemis.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

void PengemisUang::OnTap() {
  platform::Store& store = GetEngine().GetStore();
  int uang = keys::Uang.Get(store);
  // The cast drops the fraction: 120 gives 2, and 49 gives 0.
  int sedekah = static_cast<int>(static_cast<float>(uang) * kBagianSedekah);
  keys::Uang.Set(store, uang - sedekah);
  if (auto* kabar = GetScene().FindComponent<KabarUang>()) {
    kabar->Tampilkan(-sedekah, pengemis->Object().Position());
  }
  float rating = keys::Rating.Get(store) + kRatingNaik;
  keys::Rating.Set(store, std::min(rating, maxRating));
  // Saved at once: a kill must not hand the gift back.
  store.Save();
  Object().SetActive(false);
  pengemis->Diberi();
}
