#include "Scripts/TokoScript/Pembayaran.h"

namespace Pembayaran {

bool Bayar(platform::Store& store, int harga, platform::GameObject& paneltidakckupUang) {
  // A price below zero comes only from a damaged level; buying must never pay.
  if (harga < 0) return false;
  if (store.GetInt("Uang", 0) < harga) {
    paneltidakckupUang.SetActive(true);
    return false;
  }
  store.AddIntSaturating("Uang", -harga);
  return true;
}

}  // namespace Pembayaran
