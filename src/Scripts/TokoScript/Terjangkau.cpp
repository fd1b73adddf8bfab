/*
 * Judges whether the money covers a price, and separately marks the price and its button. As the
 * two are apart, a caller can give Tandai a verdict of its own, such as for a table already
 * bought.
 */
#include "Scripts/TokoScript/Terjangkau.h"
#include "Scripts/Others/SaveSchema.h"

namespace Terjangkau {

bool Cukup(const platform::Store& store, int harga) {
  return keys::Uang.Get(store) >= harga;
}

void Tandai(platform::Text& harga, platform::Button& tombol, bool cukup,
            platform::GameObject* gembok) {
  harga.color = cukup ? kWarnaCukup : kWarnaKurang;
  tombol.dimmed = !cukup;
  // The lock belongs on exactly when `cukup` is false, so equal values mean it has to be switched.
  if (gembok && gembok->ActiveSelf() == cukup) gembok->SetActive(!cukup);
}

}  // namespace Terjangkau
