#include "scenes/MainScene.h"

#include <string>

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
#include "platform/Animator.h"
#include "platform/AssetsDir.h"
#include "platform/Button.h"
#include "platform/DataFile.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "scenes/MainSceneValues.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Scene;
using platform::Vec2;
using platform::Vec3;

// Draw orders of the street, back to front.
constexpr int kOrderLatar = -10;
constexpr int kOrderMeja = 0;
constexpr int kOrderKursi = 1;
constexpr int kOrderPembeli = 2;
constexpr int kOrderMangkok = 3;
constexpr int kOrderTamu = 4;

constexpr platform::Color kWarnaPeringatan{0.8f, 0.1f, 0.1f, 1.0f};
constexpr platform::Color kWarnaTirai{0.0f, 0.0f, 0.0f, 0.6f};
constexpr platform::Color kWarnaKartu{0.98f, 0.94f, 0.86f, 1.0f};

platform::SpriteRenderer& Gambar(GameObject& object, std::string sprite, Vec2 size, int order) {
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite.name = std::move(sprite);
  renderer.size = size;
  renderer.order = order;
  return renderer;
}

GameObject& Benda(Scene& scene, std::string name, GameObject* parent, Vec3 position) {
  GameObject& object = scene.CreateObject(std::move(name), parent);
  object.SetPosition(position);
  return object;
}

platform::Text& Label(Scene& scene, std::string name, GameObject& parent, Rect rect) {
  return scene.CreateUi(std::move(name), &parent, rect).AddComponent<platform::Text>();
}

platform::Text& Kata(Scene& scene, std::string name, GameObject& parent, Rect rect,
                     std::string entry) {
  platform::Text& text = Label(scene, std::move(name), parent, rect);
  text.entry = std::move(entry);
  return text;
}

platform::Button& Tombol(Scene& scene, std::string name, GameObject& parent, Rect rect,
                         std::string entry) {
  GameObject& object = scene.CreateUi(std::move(name), &parent, rect);
  object.AddComponent<platform::Image>().sprite.name = "button";
  auto& button = object.AddComponent<platform::Button>();
  Kata(scene, "label", object, {0, 0, rect.width, rect.height}, std::move(entry));
  return button;
}

// A plain object that goes by itself after `seconds`; the money pop-up and the
// street visitors get their own components later.
platform::Template SebentarSaja(std::string name, std::string sprite, Vec2 size, int order,
                                float seconds) {
  return platform::Template(std::move(name), [=](GameObject& root) {
    Gambar(root, sprite, size, order);
    root.GetScene().Remove(root, seconds);
  });
}

platform::Animator::State Keadaan(std::string parameter, std::vector<std::string> frames) {
  platform::Animator::State state;
  state.parameter = std::move(parameter);
  for (std::string& frame : frames) state.frames.push_back({std::move(frame)});
  return state;
}

platform::Template PembeliPrefab(const PembeliValues& look, Vec2 pemicu,
                                 platform::Template uangPrefab) {
  return platform::Template(look.nama, [=](GameObject& root) {
    Scene& scene = root.GetScene();
    root.SetTag("Pembeli");
    platform::TriggerArea area;
    area.size = pemicu;
    root.trigger = area;
    const std::string& s = look.sprite;
    Gambar(root, s + "_walk0", look.ukuran, kOrderPembeli);
    auto& anim = root.AddComponent<platform::Animator>();
    anim.states = {Keadaan("isMakan", {s + "_eat"}), Keadaan("isBerdiri", {s + "_stand"}),
                   Keadaan("isJalan", {s + "_walk0", s + "_walk1"}), Keadaan("", {s + "_stand"})};
    GameObject& bungkusan = Benda(scene, "bungkusan", &root, {0.45f, -0.35f, 0.0f});
    Gambar(bungkusan, "bag", {0.5f, 0.5f}, kOrderPembeli);
    bungkusan.SetActive(false);
    GameObject& emotMarah = Benda(scene, "emotMarah", &root, {0.0f, look.ukuran.y * 0.6f, 0.0f});
    Gambar(emotMarah, "emote_angry", {0.6f, 0.6f}, kOrderTamu);
    emotMarah.SetActive(false);
    auto& pembeli = root.AddComponent<Pembeli>();
    pembeli.speed = look.speed;
    pembeli.lamaNunggu = look.lamaNunggu;
    pembeli.uangPrefab = uangPrefab;
    pembeli.bungkusan = &bungkusan;
    pembeli.emotMarah = &emotMarah;
  });
}

// What the builder hands from one part of the scene to the next.
struct Dibangun {
  GameObject* canvas = nullptr;
  GameObject* hud = nullptr;
  WaktuMakanPembeli* waktuMakan = nullptr;
  HargaMieAyam* harga = nullptr;
  GameManager* gameManager = nullptr;
  WaktuManager* jam = nullptr;
  int jumlahTempat = 0;
};

class Pembangun {
 public:
  Pembangun(Scene& scene, const MainSceneValues& values) : scene(scene), v(values) {}

  void Semua() {
    Layar();
    Latar();
    Dapur();
    Stok();
    Gerobak1();
    Jam();
    TempatDudukAwal();
    SemuaMeja();
    Spawner();
    PanelGantiHari();
  }

 private:
  void Layar() {
    b.canvas = &scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    b.hud = &scene.CreateUi("hud", b.canvas, {0, 0, 1920, 140});
  }

  void Latar() {
    GameObject& latar = Benda(scene, "background", nullptr, {v.background.x, v.background.y, 0});
    Gambar(latar, "street_background", {v.background.w, v.background.h}, kOrderLatar).color =
        WaktuManager::kWarnaSiang;
  }

  void Dapur() {
    GameObject& objek = scene.CreateObject("gameManager");
    objek.SetTag("Game Manager");
    b.harga = &objek.AddComponent<HargaMieAyam>();
    b.harga->hargaDasarMieAyam = v.hargaDasarMieAyam;
    b.harga->listBahan = v.bahan;
    b.waktuMakan = &objek.AddComponent<WaktuMakanPembeli>();
    b.waktuMakan->waktuMakanDasar = v.waktuMakanDasar;
    b.waktuMakan->listPeralatan = v.peralatan;
    b.gameManager = &objek.AddComponent<GameManager>();
  }

  void Stok() {
    auto& bahan = scene.CreateObject("bahanManager").AddComponent<BahanManager>();
    bahan.hargaMieAyam = b.harga;
    bahan.listGerobak = {v.gerobak};
    platform::Text** label[] = {&bahan.stokMieText, &bahan.stokBumbuText, &bahan.stokAyamText,
                                &bahan.stokSawiText};
    for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
      float x = 20.0f + 250.0f * static_cast<float>(i);
      GameObject& ikon = scene.CreateUi(std::string("ikon_") + HargaMieAyam::kEntriBahan[i], b.hud,
                                        {x, 15, 56, 56});
      ikon.AddComponent<platform::Image>().sprite.name =
          std::string("icon_") + HargaMieAyam::kEntriBahan[i];
      const char* nama[] = {"stokMieText", "stokBumbuText", "stokAyamText", "stokSawiText"};
      platform::Text& text = Label(scene, nama[i], *b.hud, {x + 62, 15, 180, 56});
      text.align = platform::Text::Align::Left;
      *label[i] = &text;
    }
    platform::Text& peringatan =
        Kata(scene, "peringatan", *b.hud, {20, 82, 700, 44}, "stokMenipis");
    peringatan.color = kWarnaPeringatan;
    peringatan.align = platform::Text::Align::Left;
    bahan.peringatan = &peringatan.Object();

    // Once given, the pack has nothing more to give: its button goes.
    platform::Button& pack =
        Tombol(scene, "StarterPack", *b.hud, {1560, 20, 340, 100}, "starterPack");
    GameObject& packObject = pack.Object();
    pack.AddListener([&bahan, &packObject] {
      bahan.StarterPack();
      packObject.SetActive(false);
    });
    if (scene.GetEngine().GetStore().GetInt("StarterPack", 0) == 1) packObject.SetActive(false);
  }

  void Gerobak1() {
    GameObject& cart = Benda(scene, "gerobak", nullptr, {v.cart.x, v.cart.y, 0});
    Gambar(cart, "cart", {v.cart.w, v.cart.h}, kOrderKursi);
    GameObject& trigger =
        Benda(scene, "triggerBeli", nullptr, {v.triggerBeli.x, v.triggerBeli.y, 0});
    trigger.SetTag("Trigger Beli");
    platform::TriggerArea area;
    area.size = {v.triggerBeli.w, v.triggerBeli.h};
    trigger.trigger = area;
  }

  void Jam() {
    GameObject& objek = scene.CreateObject("waktuManager");
    b.jam = &objek.AddComponent<WaktuManager>();
    b.jam->waktu = v.waktu;
    b.jam->jamText = &Label(scene, "jamText", *b.hud, {860, 20, 90, 70});
    Label(scene, "titikDua", *b.hud, {950, 20, 20, 70}).text = ":";
    b.jam->menitText = &Label(scene, "menitText", *b.hud, {970, 20, 90, 70});
    for (platform::Text* text : {b.jam->jamText, b.jam->menitText}) {
      text->fontSize = 56.0f;
      text->bold = true;
    }
    b.jam->background = scene.Find("background");
    b.jam->PositionSpawn = v.spawnTamu;
    b.jam->pengemisPrefab =
        SebentarSaja("pengemis", "beggar", {1.2f, 1.8f}, kOrderTamu, v.tamuDetik);
    b.jam->tuyulPrefab = SebentarSaja("tuyul", "thief", {1.0f, 1.4f}, kOrderTamu, v.tamuDetik);
    b.gameManager->waktuManager = b.jam;
  }

  // A chair with its two bowls beside it, under one group: any child of the
  // chair itself would count as a seated customer.
  void SatuTempat(GameObject* meja, const TempatDuduk& tempat) {
    GameObject& grup = scene.CreateObject("tempat[" + std::to_string(b.jumlahTempat++) + "]", meja);
    GameObject& kursi = Benda(scene, "kursi", &grup, tempat.kursi);
    kursi.SetTag("Kursi");
    Gambar(kursi, "stool", v.ukuranKursi, kOrderKursi);
    GameObject& penuh = Benda(scene, "mangkokMie", &grup, tempat.mangkok);
    Gambar(penuh, "bowl_full", v.ukuranMangkok, kOrderMangkok);
    penuh.SetActive(false);
    GameObject& kotor = Benda(scene, "mangkokKotor", &grup, tempat.mangkok);
    Gambar(kotor, "bowl_dirty", v.ukuranMangkok, kOrderMangkok + 1);
    kotor.tapArea = platform::TapArea{v.tapMangkok, {}};
    kotor.SetActive(false);
    auto& komponen = kursi.AddComponent<Kursi>();
    komponen.mangkokMie = &penuh;
    komponen.mangkokKotor = &kotor;
    komponen.waktuMakanPembeli = b.waktuMakan;
    kotor.AddComponent<MangkokKotor>().kursi = &komponen;
  }

  void TempatDudukAwal() {
    for (const TempatDuduk& tempat : v.tempatAwal) SatuTempat(nullptr, tempat);
  }

  void SemuaMeja() {
    std::vector<GameObject*> mejaObj;
    std::vector<Meja> listmeja;
    for (std::size_t i = 0; i < v.meja.size(); ++i) {
      const MejaValues& meja = v.meja[i];
      GameObject& objek = Benda(scene, "mejaObj[" + std::to_string(i) + "]", nullptr, meja.posisi);
      GameObject& papan = Benda(scene, "meja", &objek, meja.posisi);
      Gambar(papan, "table", v.ukuranMeja, kOrderMeja);
      for (const TempatDuduk& tempat : meja.tempat) SatuTempat(&objek, tempat);
      objek.SetActive(false);
      mejaObj.push_back(&objek);
      listmeja.push_back({meja.nomorMeja, meja.hargaMeja, false});
    }
    auto& manager = scene.CreateObject("mejaManager").AddComponent<MejaManager>();
    manager.listmeja = listmeja;
    manager.mejaObj = mejaObj;
  }

  void Spawner() {
    GameObject& objek = Benda(scene, "pembeliManager", nullptr, v.asalAntrian);
    auto& spawner = objek.AddComponent<PembeliManager>();
    platform::Template uang =
        SebentarSaja("uangPopup", v.uangSprite, v.uangUkuran, kOrderTamu, v.uangDetik);
    for (const PembeliValues& look : v.pembeli) {
      spawner.PembeliPrefab.push_back(PembeliPrefab(look, v.pemicuPembeli, uang));
    }
    spawner.PositionSpawn = v.spawnPembeli;
    spawner.WaktuSpawn = v.waktuSpawn;
    spawner.jarakAntrian = v.jarakAntrian;
    spawner.waktuManager = b.jam;
    b.gameManager->pembeliManager = &spawner;
  }

  void PanelGantiHari() {
    GameObject& panel = scene.CreateUi("panelGantiHari", b.canvas, {0, 0, 1920, 1080});
    auto& tirai = panel.AddComponent<platform::Image>();
    tirai.color = kWarnaTirai;
    tirai.blocksInput = true;
    GameObject& kartu = scene.CreateUi("kartu", &panel, {560, 300, 800, 460});
    kartu.AddComponent<platform::Image>().color = kWarnaKartu;
    Kata(scene, "judul", kartu, {40, 50, 720, 150}, "tokoTutup").fontSize = 48.0f;
    WaktuManager& jam = *b.jam;
    Tombol(scene, "GantiHari", kartu, {200, 280, 400, 120}, "hariBaru").AddListener([&jam] {
      jam.GantiHari();
    });
    panel.SetActive(false);
    b.jam->panelGantiHari = &panel;
  }

  Scene& scene;
  const MainSceneValues& v;
  Dibangun b;
};

}  // namespace

MainScene::MainScene() = default;
MainScene::~MainScene() = default;

void MainScene::Prepare() {
  values = std::make_unique<MainSceneValues>(
      MainSceneValues::Read(platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json")));
}

void MainScene::Build(Scene& scene) {
  if (!values) Prepare();
  Pembangun(scene, *values).Semua();
}

}  // namespace scenes
