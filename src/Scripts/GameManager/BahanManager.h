// The stock display and cap: reads the stored stocks again after any write to
// the store, shows them against the cap the cart sets, warns when any
// runs low, and gives a new player the starter pack. A stock that can make no
// bowl turns its plate red, is named by a warning of its own in place of the
// low-stock one, and sets the ingredient-shop button pulsing. A stock that
// can make some bowls but not every recipe turns its plate amber and the
// low-stock warning names it with what is left. Each such plate also shows a
// mark of its own, so the state does not rest on colour alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class HargaMieAyam;
namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

struct Gerobak {
  std::string nama;
  int level = 0;
  int hargaUpgrade = 0;
  int batasStokDitambah = 0;
  int batasStokDitambahPerLevel = 0;
  // What each level costs: the next level's price is level × this.
  int hargaUpgradePerLevel = 0;

  int GetJumlahBatasStok() const { return level * batasStokDitambahPerLevel; }
  void UpgradeGerobak() { level += 1; }
};

class BahanManager : public platform::Component {
 public:
  static constexpr int kBatasPeringatan = 20;
  static constexpr int kStokStarterPack = 100;
  static constexpr int kUangStarterPack = 50000;

  // The cart upgrade works on the first record; all share one level key.
  std::vector<Gerobak> listGerobak;
  HargaMieAyam* hargaMieAyam = nullptr;
  platform::Text* stokMieText = nullptr;
  platform::Text* stokBumbuText = nullptr;
  platform::Text* stokAyamText = nullptr;
  platform::Text* stokSawiText = nullptr;
  platform::GameObject* peringatan = nullptr;
  // Optional: the stock plates in ingredient order, the empty-stock warning
  // and the pulsing ring on the ingredient-shop button.
  std::array<platform::Image*, 4> platStok{};
  // Optional: the mark on each plate, shown for a short or an empty stock.
  std::array<platform::Image*, 4> tandaStok{};
  // Optional: the words of the low-stock warning, named when a stock is short.
  platform::Text* peringatanText = nullptr;
  platform::Text* peringatanHabis = nullptr;
  platform::GameObject* denyutTokoBahan = nullptr;
  // Real seconds each empty stock is named before the next one.
  float lamaNamaHabis = 1.5f;

  void OnCreate() override;
  void Update() override;

  // The stock cap at the cart's level: worked out where it is needed, never kept.
  int GetBatasStok() const { return HitungTambahanBatasStok(); }
  void SimpanDataGerobak();
  // Once per save: the four stocks at 100 and 50000 added to the money (held at
  // the largest amount rather than wrapping), remembered
  // under "StarterPack" so a second press gives nothing.
  void StarterPack();

 private:
  void MuatData();
  int HitungTambahanBatasStok() const;
  // The stocks as stored: the labels, the plates and which stocks are low or empty.
  void BacaStok(int batas);
  void TampilkanPeringatan();
  void SebutHabis();
  void SebutKurang();
  void TandaiPlat(int bahan, int keadaan);

  int BatasStokDasar = 90;
  // The stocks and cap the labels show; a label is written only when they change.
  std::array<int, 4> stokTertulis{-1, -1, -1, -1};
  int batasTertulis = -1;
  std::uint64_t tulisanTerbaca = UINT64_MAX;  // the store's write count at the last read
  bool menipis = false;
  std::vector<int> habis;                           // the empty stocks, in ingredient order
  std::array<int, 4> platTertulis{-1, -1, -1, -1};  // as TandaiPlat draws it
  int kurang = -1;         // the first stock short of some recipe but not of every one
  int kurangDisebut = -2;  // what the low-stock warning says now
  int sisaDisebut = -1;
  int bahasaKurangDisebut = -1;
  int bahanDisebut = -1;  // the stock the warning names, in the language below
  int bahasaDisebut = -1;
};
