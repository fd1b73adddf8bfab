#include "Scripts/TokoScript/KartuUpgrade.h"

namespace KartuUpgrade {

void Tampilkan(const Tampilan& kartu, bool diMaks, const std::string& teksHarga) {
  kartu.upgradeButton->Object().SetActive(!diMaks);
  kartu.uang->SetActive(!diMaks);
  kartu.harga->text = diMaks ? "" : teksHarga;
  kartu.labelMaks->text = diMaks ? kLevelMax : "";
  if (kartu.labelMaksIkutKeadaan) kartu.labelMaks->Object().SetActive(diMaks);
}

}  // namespace KartuUpgrade
