#include "Scripts/Others/PengemisUang.h"

#include <algorithm>

#include "Scripts/Others/Pengemis.h"
#include "platform/core/Engine.h"

void PengemisUang::OnTap() {
  platform::Store& store = GetEngine().GetStore();
  int uang = store.GetInt("Uang", 0);
  int sedekah = static_cast<int>(static_cast<float>(uang) * kBagianSedekah);
  store.SetInt("Uang", uang - sedekah);
  float rating = store.GetFloat("Rating", 0.0f) + kRatingNaik;
  store.SetFloat("Rating", std::min(rating, maxRating));
  // Saved at once: a kill must not hand the gift back.
  store.Save();
  Object().SetActive(false);
  pengemis->Diberi();
}
