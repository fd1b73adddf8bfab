// The four ingredients and the three recipes: whether the stock covers a bowl,
// taking a bowl's ingredients from stock, and what a bowl costs now.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"

// One ingredient. Its stock lives in the store only (HargaMieAyam::Stok).
struct Bahan {
  std::string namaBahan;
  int level = 0;
  int hargaUpgrade = 0;
  float hargaTambahan = 0.0f;
  int hargaTambahanPerLevel = 0;
  int hargaMentah = 0;
  // Units in one pack of the ingredient shop.
  int jumlahPerPembelian = 0;
  int hargaDasar = 0;
  // What each level costs: the next level's price is level × this.
  int hargaUpgradePerLevel = 0;

  int GetHargaTambahan() const { return level * hargaTambahanPerLevel; }
  // The shop price of one order unit.
  int HitungHargaBahan() const { return hargaDasar + level * hargaMentah; }
  void UpgradeBahan() { level += 1; }
};

class HargaMieAyam : public platform::Component {
 public:
  static constexpr int kJumlahBahan = 4;
  static constexpr int kJumlahResep = 3;
  // Text-table entries of the ingredients, in list order; also the suffix of
  // their level keys.
  static constexpr std::array<const char*, kJumlahBahan> kEntriBahan{"mie", "bumbu", "ayam",
                                                                     "sawi"};
  // Units of each ingredient that one bowl of each recipe takes.
  static constexpr int kTakaran[kJumlahResep][kJumlahBahan] = {
      {1, 1, 1, 1}, {1, 1, 2, 2}, {2, 1, 2, 1}};

  int hargaDasarMieAyam = 3000;
  // Noodles, seasoning, chicken, mustard greens, in that order.
  std::vector<Bahan> listBahan;

  void OnCreate() override;

  // The stored stock of an ingredient: the one place it is kept.
  int Stok(int indexBahan) const;
  // Whether the stock covers one bowl; false for an unknown recipe.
  bool CekStokResep(int indexresep) const;
  // Whether the ingredient's stock is below what the most frugal
  // recipe takes of it, so that no bowl can be made.
  bool StokHabis(int indexBahan) const;
  // Whether the stock is below what some recipe takes of it, so that not
  // every bowl can be made (true as well when none can).
  bool StokKurang(int indexBahan) const;
  // Takes one bowl's ingredients from the stored stock, brings the in-memory
  // copy to the new stored value, then saves. Without the copy going down, a
  // second customer checked before the next refresh would be sold the same units.
  void KurangiBahanResep(int indexResep);
  int HitungHargaResep1() const { return HitungHargaResep(0); }
  int HitungHargaResep2() const { return HitungHargaResep(1); }
  int HitungHargaResep3() const { return HitungHargaResep(2); }
  // What a bowl of `indexresep` would cost with ingredient `indexBahan` at
  // `level` and the others at theirs (0 for an unknown recipe).
  int HargaResepBila(int indexresep, int indexBahan, int level) const;
  void SimpanDataBahan();

 private:
  void MuatDataBahan();
  int HitungHargaResep(int indexresep) const;
};
