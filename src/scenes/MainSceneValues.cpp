#include "scenes/MainSceneValues.h"

#include <cmath>
#include <string>

#include "Scripts/GameManager/PembeliManager.h"
#include "platform/data/DataFile.h"
#include "scenes/UiFactory.h"

namespace scenes {

namespace {

using platform::DataNode;

constexpr int kJumlahMeja = 4;
// A take-away customer is removed 15 s after it appears; it must have reached
// the cart, and been served, well before that.
constexpr float kDetikKeKasir = 10.0f;
// At level 8 the spawn interval 4 - 0.5 x level reaches zero.
constexpr int kLevelSpawnTertinggi = 7;

float Positive(const DataNode& node, std::string_view path) {
  float value = node.Float(path);
  if (!(value > 0.0f)) throw node.Error(path, "a number above 0, found " + std::to_string(value));
  return value;
}

int AtLeast(const DataNode& node, std::string_view path, int lowest) {
  int value = node.Int(path);
  if (value < lowest) {
    throw node.Error(path, "a whole number of at least " + std::to_string(lowest) + ", found " +
                               std::to_string(value));
  }
  return value;
}

platform::Vec3 Titik(const DataNode& node) {
  return {node.Float("x"), node.Float("y"), 0.0f};
}

platform::Vec2 Ukuran(const DataNode& node, std::string_view path) {
  DataNode size = node.Child(path);
  return {Positive(size, "w"), Positive(size, "h")};
}

Rupa ReadRupa(const DataNode& node, std::string_view path) {
  DataNode look = node.Child(path);
  platform::Vec2 geser;
  if (look.Has("x")) geser = {look.Float("x"), look.Float("y")};
  if (look.Has("dx")) geser = {look.Float("dx"), look.Float("dy")};
  return {look.String("sprite"), geser, {Positive(look, "w"), Positive(look, "h")}};
}

Kotak ReadKotak(const DataNode& node, std::string_view path) {
  DataNode box = node.Child(path);
  return {box.Float("x"), box.Float("y"), Positive(box, "w"), Positive(box, "h")};
}

std::vector<platform::Vec3> Titik2(const DataNode& node, std::string_view path) {
  std::vector<DataNode> points = node.Array(path);
  if (points.empty()) throw node.Error(path, "at least one point, found none");
  std::vector<platform::Vec3> out;
  for (const DataNode& point : points) out.push_back(Titik(point));
  return out;
}

std::vector<TempatDuduk> ReadTempat(const DataNode& node, std::string_view path) {
  std::vector<TempatDuduk> out;
  for (const DataNode& seat : node.Array(path)) {
    out.push_back({Titik(seat), {seat.Float("bowlX"), seat.Float("bowlY"), 0.0f}});
  }
  return out;
}

void ReadBahan(const DataNode& kitchen, MainSceneValues& values) {
  std::vector<DataNode> list = kitchen.Array("bahan", HargaMieAyam::kJumlahBahan);
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    const DataNode& node = list[i];
    if (node.String("entry") != HargaMieAyam::kEntriBahan[i]) {
      throw node.Error("entry", std::string("\"") + HargaMieAyam::kEntriBahan[i] +
                                    "\" at this position, found \"" + node.String("entry") + "\"");
    }
    Bahan bahan;
    bahan.namaBahan = node.String("entry");
    bahan.level = AtLeast(node, "level", 0);
    bahan.hargaTambahanPerLevel = AtLeast(node, "hargaTambahanPerLevel", 0);
    bahan.hargaMentah = AtLeast(node, "hargaMentah", 0);
    bahan.jumlahPerPembelian = AtLeast(node, "jumlahPerPembelian", 1);
    bahan.hargaDasar = AtLeast(node, "hargaDasar", 0);
    bahan.hargaUpgrade = AtLeast(node, "hargaUpgrade", 0);
    values.bahan.push_back(bahan);
    values.bahanLevelMax.push_back(AtLeast(node, "levelMax", bahan.level));
  }
}

// The maximum equipment levels must leave the eating time above zero.
void ReadPeralatan(const DataNode& kitchen, MainSceneValues& values) {
  values.waktuMakanDasar = Positive(kitchen, "waktuMakanDasar");
  std::vector<DataNode> list = kitchen.Array("peralatan", WaktuMakanPembeli::kJumlahPeralatan);
  float palingCepat = values.waktuMakanDasar;
  for (int i = 0; i < WaktuMakanPembeli::kJumlahPeralatan; ++i) {
    const DataNode& node = list[i];
    if (node.String("entry") != WaktuMakanPembeli::kEntriPeralatan[i]) {
      throw node.Error("entry", std::string("\"") + WaktuMakanPembeli::kEntriPeralatan[i] +
                                    "\" at this position, found \"" + node.String("entry") + "\"");
    }
    Peralatan peralatan;
    peralatan.namaPeralatan = node.String("entry");
    peralatan.level = AtLeast(node, "level", 0);
    peralatan.waktuMakanDikurangiPerLevel = node.Float("waktuMakanDikurangiPerLevel");
    peralatan.hargaUpgrade = AtLeast(node, "hargaUpgrade", 0);
    int levelMax = AtLeast(node, "levelMax", peralatan.level);
    palingCepat -= peralatan.waktuMakanDikurangiPerLevel * static_cast<float>(levelMax);
    values.peralatan.push_back(peralatan);
    values.peralatanLevelMax.push_back(levelMax);
  }
  if (!(palingCepat > 0.0f)) {
    throw kitchen.Error("peralatan", "maximum levels that leave the eating time above 0, found " +
                                         std::to_string(palingCepat) + " s");
  }
}

void ReadDapur(const DataNode& root, MainSceneValues& values) {
  DataNode kitchen = root.Child("kitchen");
  values.hargaDasarMieAyam = AtLeast(kitchen, "hargaDasarMieAyam", 0);
  ReadBahan(kitchen, values);
  ReadPeralatan(kitchen, values);
  DataNode gerobak = kitchen.Child("gerobak");
  values.gerobak.level = AtLeast(gerobak, "level", 1);
  values.gerobak.batasStokDitambahPerLevel = AtLeast(gerobak, "batasStokDitambahPerLevel", 0);
  values.gerobak.hargaUpgrade = AtLeast(gerobak, "hargaUpgrade", 0);
  values.gerobakLevelMax = AtLeast(gerobak, "levelMax", values.gerobak.level);
}

void ReadJalan(const DataNode& root, MainSceneValues& values) {
  DataNode street = root.Child("street");
  values.backgroundSprite = street.String("background/sprite");
  values.background = ReadKotak(street, "background");
  values.cart = ReadKotak(street, "cart");
  values.triggerBeli = ReadKotak(street, "triggerBeli");
  values.asalAntrian = Titik(street.Child("queueOrigin"));
  values.jarakAntrian = Positive(street, "jarakAntrian");
  values.waktuSpawn = Positive(street, "waktuSpawn");
  values.spawnPembeli = Titik2(street, "spawnPoints");
  values.levelSpawnMax = AtLeast(street, "levelSpawnMax", 0);
  if (values.levelSpawnMax > kLevelSpawnTertinggi) {
    throw street.Error("levelSpawnMax", "at most " + std::to_string(kLevelSpawnTertinggi) +
                                            " (a positive spawn interval), found " +
                                            std::to_string(values.levelSpawnMax));
  }
  values.levelSabarMax = AtLeast(street, "levelSabarMax", 0);

  std::vector<DataNode> customers = root.Array("customers");
  if (customers.empty()) throw root.Error("customers", "at least one customer, found none");
  for (const DataNode& node : customers) {
    values.pembeli.push_back({node.String("name"),
                              node.String("sprite"),
                              Positive(node, "speed"),
                              Positive(node, "lamaNunggu"),
                              {Positive(node, "w"), Positive(node, "h")}});
  }
  values.pemicuPembeli = Ukuran(root, "customerTrigger");
  values.bungkusan = ReadRupa(root, "bag");
  values.emotMarah = ReadRupa(root, "emote");
  values.uang = ReadRupa(root, "moneyPopup");
}

// Every customer reaches the cart in time from every spawn point, and no queue
// slot touches the buying point (a queued customer touching it would buy again).
void CheckJalan(const DataNode& root, const MainSceneValues& values) {
  platform::Vec3 kasir{values.triggerBeli.x, values.triggerBeli.y, 0.0f};
  for (std::size_t i = 0; i < values.pembeli.size(); ++i) {
    for (const platform::Vec3& titik : values.spawnPembeli) {
      platform::Vec3 jarak = kasir - titik;
      float detik = std::sqrt(jarak.x * jarak.x + jarak.y * jarak.y) / values.pembeli[i].speed;
      if (detik > kDetikKeKasir) {
        throw root.Error("customers/" + std::to_string(i) + "/speed",
                         "a speed that reaches the cart within " +
                             std::to_string(static_cast<int>(kDetikKeKasir)) +
                             " s from every spawn point, found " + std::to_string(detik) + " s");
      }
    }
  }
  float bawahAntrian = PembeliManager::kYAntrian - values.pemicuPembeli.y / 2.0f;
  float atasKasir = values.triggerBeli.y + values.triggerBeli.h / 2.0f;
  float kananAntrian = values.asalAntrian.x - values.jarakAntrian + values.pemicuPembeli.x / 2.0f;
  float kiriKasir = values.triggerBeli.x - values.triggerBeli.w / 2.0f;
  if (!(bawahAntrian > atasKasir || kananAntrian < kiriKasir)) {
    throw root.Error("street/queueOrigin", "a queue whose slots stay clear of the buying point");
  }
}

void ReadMeja(const DataNode& root, MainSceneValues& values) {
  values.tempatAwal = ReadTempat(root, "seats");
  std::vector<DataNode> tables = root.Array("tables", kJumlahMeja);
  for (const DataNode& node : tables) {
    values.meja.push_back({AtLeast(node, "nomorMeja", 1), AtLeast(node, "hargaMeja", 0),
                           Titik(node), ReadTempat(node, "seats")});
  }
  if (values.tempatAwal.empty()) {
    throw root.Error("seats", "at least one chair in play before any table is bought, found none");
  }
  values.ukuranMeja = Ukuran(root, "tableSize");
  values.kursi = ReadRupa(root, "chair");
  values.ukuranMangkok = Ukuran(root, "bowlSize");
  values.tapMangkok = Ukuran(root, "bowlTap");
}

void ReadJam(const DataNode& root, MainSceneValues& values) {
  DataNode clock = root.Child("clock");
  values.waktu = Positive(clock, "waktu");
  values.spawnTamu = Titik2(clock, "visitorSpawnPoints");
}

void ReadTata(const DataNode& root, MainSceneValues::Tata& tata) {
  DataNode ui = root.Child("ui");
  for (const DataNode& rect : ui.Array("stock/rects", HargaMieAyam::kJumlahBahan)) {
    tata.stok.push_back(ReadRect(rect, ""));
  }
  tata.stokFont = Positive(ui, "stock/fontSize");
  tata.peringatan = ReadRect(ui, "peringatan/rect");
  tata.peringatanFont = Positive(ui, "peringatan/fontSize");
  tata.peringatanWarna = ReadColor(ui, "peringatan/color");
  tata.jam = ReadRect(ui, "clock/rect");
  tata.jamFont = Positive(ui, "clock/fontSize");
  tata.starterPack = ReadRect(ui, "starterPack/rect");
  tata.starterPackFont = Positive(ui, "starterPack/fontSize");
  tata.tapArea = ReadRect(ui, "tapArea");
  tata.tapRipple = ReadRect(ui, "tapRipple");
  tata.gantiHariFrame = ReadRect(ui, "panelGantiHari/frame");
  tata.gantiHariJudul = ReadRect(ui, "panelGantiHari/title");
  tata.gantiHariFont = Positive(ui, "panelGantiHari/fontSize");
  tata.gantiHariTombol = ReadRect(ui, "panelGantiHari/button");
}

}  // namespace

MainSceneValues MainSceneValues::Read(const DataNode& root) {
  MainSceneValues values;
  ReadDapur(root, values);
  ReadJalan(root, values);
  CheckJalan(root, values);
  ReadMeja(root, values);
  ReadJam(root, values);
  ReadTata(root, values.tata);
  return values;
}

}  // namespace scenes
