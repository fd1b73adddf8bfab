/*
 * Does the drawing that upgrade cards share: the capped price, the name line and the switch
 * between the for-sale and maximum states. It keeps no state, so the caller passes the level,
 * price text and affordability on each call.
 */
#include "Scripts/TokoScript/KartuUpgrade.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Scripts/TokoScript/Terjangkau.h"
#include "platform/data/NumberText.h"

namespace KartuUpgrade {

void Tampilkan(const Tampilan& kartu, bool diMaks, const std::string& teksHarga, bool cukup,
               const platform::Localization& lokalisasi) {
  kartu.upgradeButton->Object().SetActive(!diMaks);
  Terjangkau::Tandai(*kartu.harga, *kartu.upgradeButton, cukup);
  kartu.uang->SetActive(!diMaks);
  // Handled here and not by Tandai, because the lock must also go at the maximum, where no price
  // is left to cover.
  if (kartu.gembok) kartu.gembok->SetActive(!diMaks && !cukup);
  kartu.harga->text = diMaks ? "" : teksHarga;
  kartu.labelMaks->text = diMaks ? lokalisasi.Get("Text", "levelmaks") : "";
  if (kartu.labelMaksIkutKeadaan) kartu.labelMaks->Object().SetActive(diMaks);
}

int HargaLevel(int level, int hargaPerLevel) {
  // Multiplied in 64 bits because the product can pass the int range: 50000 × 50000 is 2500000000
  // and comes back as 2147483647, while a negative level gives 0.
  std::int64_t harga = static_cast<std::int64_t>(level) * hargaPerLevel;
  return static_cast<int>(
      std::clamp<std::int64_t>(harga, 0, std::numeric_limits<std::int32_t>::max()));
}

std::string NamaDanLevel(const std::string& nama, int level, int levelMax) {
  return nama + " Lv. " + platform::IntegerText(level) + "/" + platform::IntegerText(levelMax);
}

}  // namespace KartuUpgrade
