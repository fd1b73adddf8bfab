// A small street built in code for the street's tests: the kitchen on the
// "Game Manager" object, the stock display, the buying point at (0, 0), chairs
// in play from the start and four hidden tables with one chair each, the day
// clock, the spawner at (0, 0) with its queue towards negative x, and one
// customer template. Tests set the store (and the random script) first, then
// Start().
#pragma once

#include <optional>
#include <vector>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/GameManager/GameManager.h"
#include "Scripts/GameManager/MejaManager.h"
#include "Scripts/GameManager/PembeliManager.h"
#include "Scripts/GameManager/WaktuManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/Kursi.h"
#include "Scripts/Others/MangkokKotor.h"
#include "Scripts/Others/Pembeli.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace testing_support {

struct StreetOptions {
  // Chairs in play before any table is bought, at x = 3, 4.5, 6 ... and y = -2.
  int kursiAktif = 2;
  // Closed, the spawner creates nobody and the clock stands still, so a test
  // makes every customer itself.
  bool tokoTerbuka = false;
  float speed = 4.0f;
  float lamaNunggu = 5.0f;
  float waktuMakanDasar = 10.0f;
  int hargaTambahanPerLevel = 100;
  int batasStokDitambahPerLevel = 50;
  float jarakAntrian = 1.0f;
};

class StreetFixture {
 public:
  static constexpr platform::Vec3 kKasir{0.0f, 0.0f, 0.0f};
  // Where the queue starts: its slots stand leftwards from here, clear of the cash desk.
  static constexpr platform::Vec3 kAntrian{0.0f, 1.4f, 0.0f};
  static constexpr platform::Vec3 kKiri{-8.0f, 0.0f, 0.0f};

  // Fails the test if a random draw found the script empty or off its range.
  ~StreetFixture();
  void Start(StreetOptions options = {});

  // Queues the creation draws (c, d, then the recipe, which only a buyer draws)
  // and makes a customer at `posisi` between frames.
  platform::ObjectRef BuatPembeli(platform::Vec3 posisi, int c, int d,
                                  std::optional<int> indexresep = std::nullopt);
  // A buyer standing at the buying point: it buys in the next frame's contact
  // step, and the spawner's pass of that frame takes it on.
  platform::ObjectRef BuatPembeliDiKasir(bool bungkus, int indexresep = 0);
  Pembeli* Dapat(const platform::ObjectRef& ref) const;

  // Writes every stock to the store and to the in-memory copies.
  void IsiStok(int jumlah);
  int JumlahPembeli();
  int JumlahUangPopup();

  TestWorld world;
  StreetOptions options;
  HargaMieAyam* harga = nullptr;
  WaktuMakanPembeli* waktuMakan = nullptr;
  BahanManager* bahan = nullptr;
  WaktuManager* jam = nullptr;
  PembeliManager* spawner = nullptr;
  MejaManager* meja = nullptr;
  platform::GameObject* triggerBeli = nullptr;
  // Chairs in play first, then the chair of each table.
  std::vector<Kursi*> kursi;
  std::vector<MangkokKotor*> mangkokKotor;
  std::vector<platform::GameObject*> mejaObj;
  platform::Template pembeliPrefab;
};

}  // namespace testing_support
