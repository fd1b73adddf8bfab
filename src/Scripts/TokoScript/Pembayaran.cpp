/*
 * Checks the money and takes it, for a caller that then hands over what was bought. The store is
 * changed but not saved here, so the caller can commit the payment and the purchase together.
 */
#include "Scripts/TokoScript/Pembayaran.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Scripts/Others/SaveSchema.h"
#include "Scripts/TokoScript/PanelTidakCukupUang.h"

namespace Pembayaran {

bool Bayar(platform::Store& store, int harga, platform::GameObject& paneltidakckupUang) {
  // A price below zero comes only from a damaged level; buying must never pay.
  if (harga < 0) return false;
  const int uang = keys::Uang.Get(store);
  if (uang < harga) {
    // Money below zero makes the shortfall larger than the price: 2000000000 against -500000000
    // lacks 2500000000, which needs 64 bits and is then capped for the panel.
    std::int64_t kurang = static_cast<std::int64_t>(harga) - uang;
    if (auto* panel = paneltidakckupUang.GetComponent<PanelTidakCukupUang>()) {
      panel->Tampilkan(static_cast<int>(
          std::min<std::int64_t>(kurang, std::numeric_limits<std::int32_t>::max())));
    } else {
      paneltidakckupUang.SetActive(true);
    }
    return false;
  }
  // The price is zero or more here and no greater than the money, so the negation cannot overflow.
  keys::Uang.Add(store, -harga);
  return true;
}

}  // namespace Pembayaran
