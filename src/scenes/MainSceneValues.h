// Every value of the main scene that shapes the game, read from
// assets/scenes/main.json before anything is built: prices and per-level
// amounts, maximum levels, spawn points, customer templates, the layout of the
// street, its tables and chairs, the queue spacing and the clock's period.
#pragma once

#include <string>
#include <vector>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/Math.h"

namespace platform {
class DataNode;
}

namespace scenes {

struct Kotak {
  float x = 0.0f;
  float y = 0.0f;
  float w = 1.0f;
  float h = 1.0f;
};

// A picture: its sprite, its offset from the object that carries it, its size
// in world units.
struct Rupa {
  std::string sprite;
  platform::Vec2 geser;
  platform::Vec2 ukuran;
};

struct TempatDuduk {
  platform::Vec3 kursi;
  platform::Vec3 mangkok;
};

struct MejaValues {
  int nomorMeja = 0;
  int hargaMeja = 0;
  platform::Vec3 posisi;
  std::vector<TempatDuduk> tempat;
};

struct PembeliValues {
  std::string nama;
  std::string sprite;
  float speed = 0.0f;
  float lamaNunggu = 0.0f;
  platform::Vec2 ukuran;
};

struct MainSceneValues {
  // Kitchen. The maximum levels are read and checked now for the upgrade panels.
  int hargaDasarMieAyam = 0;
  std::vector<Bahan> bahan;
  std::vector<int> bahanLevelMax;
  float waktuMakanDasar = 0.0f;
  std::vector<Peralatan> peralatan;
  std::vector<int> peralatanLevelMax;
  Gerobak gerobak;
  int gerobakLevelMax = 0;

  // Street.
  std::string backgroundSprite;
  Kotak background;
  Kotak cart;
  Kotak triggerBeli;
  platform::Vec3 asalAntrian;
  float jarakAntrian = 0.0f;
  float waktuSpawn = 0.0f;
  std::vector<platform::Vec3> spawnPembeli;
  int levelSpawnMax = 0;
  int levelSabarMax = 0;
  std::vector<PembeliValues> pembeli;
  platform::Vec2 pemicuPembeli;
  Rupa bungkusan;
  Rupa emotMarah;
  Rupa uang;

  // Seats before any table is bought, then the four tables with their own.
  std::vector<TempatDuduk> tempatAwal;
  std::vector<MejaValues> meja;
  platform::Vec2 ukuranMeja;
  // Drawn beside the chair object, which must have no child of its own.
  Rupa kursi;
  platform::Vec2 ukuranMangkok;
  platform::Vec2 tapMangkok;

  // Clock and visitors.
  float waktu = 0.0f;
  std::vector<platform::Vec3> spawnTamu;

  // Screen layout in reference pixels.
  struct Tata {
    std::vector<platform::Rect> stok;
    float stokFont = 0.0f;
    platform::Rect peringatan;
    float peringatanFont = 0.0f;
    platform::Color peringatanWarna;
    platform::Rect jam;
    float jamFont = 0.0f;
    platform::Rect starterPack;
    float starterPackFont = 0.0f;
    platform::Rect tapArea;
    platform::Rect tapRipple;
    platform::Rect gantiHariFrame;
    platform::Rect gantiHariJudul;
    float gantiHariFont = 0.0f;
    platform::Rect gantiHariTombol;
  } tata;

  // Throws platform::DataError naming the place of the first bad value.
  static MainSceneValues Read(const platform::DataNode& root);
};

}  // namespace scenes
