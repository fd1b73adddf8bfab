/*
 * Compares the stored money with a price, a missing "Uang" counting as 0, and marks the price and
 * its button accordingly.
 */
#include "Scripts/TokoScript/Terjangkau.h"

namespace Terjangkau {

bool Cukup(const platform::Store& store, int harga) {
  return store.GetInt("Uang", 0) >= harga;
}

void Tandai(platform::Text& harga, platform::Button& tombol, bool cukup) {
  harga.color = cukup ? kWarnaCukup : kWarnaKurang;
  tombol.dimmed = !cukup;
}

}  // namespace Terjangkau
