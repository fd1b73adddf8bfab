#include "scenes/MainScene.h"

#include <string>

#include "Scripts/GameManager/BahanManager.h"
#include "Scripts/GameManager/CanvasManager.h"
#include "Scripts/GameManager/GameManager.h"
#include "Scripts/GameManager/MejaManager.h"
#include "Scripts/GameManager/PembeliManager.h"
#include "Scripts/GameManager/WaktuManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/Kursi.h"
#include "Scripts/Others/MangkokKotor.h"
#include "Scripts/Others/Pembeli.h"
#include "Scripts/Others/TapEffect.h"
#include "Scripts/Others/UangPopUp.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/data/AssetsDir.h"
#include "scenes/AudioObjects.h"
#include "scenes/HudBuilder.h"
#include "scenes/MainSceneValues.h"
#include "scenes/MiniGameBuilder.h"
#include "scenes/QuestBuilder.h"
#include "scenes/ShopBuilder.h"
#include "scenes/SlotBuilder.h"
#include "scenes/UiFactory.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

// Draw orders of the street, back to front.
constexpr int kOrderLatar = -10;
constexpr int kOrderMeja = 0;
constexpr int kOrderKursi = 1;
constexpr int kOrderPembeli = 2;
constexpr int kOrderMangkok = 3;
constexpr int kOrderAtas = 5;

const char* const kLabelStok[] = {"stokMieText", "stokBumbuText", "stokAyamText", "stokSawiText"};

platform::SpriteRenderer& Gambar(GameObject& object, const std::string& sprite, Vec2 size,
                                 int order) {
  auto& renderer = object.AddComponent<platform::SpriteRenderer>();
  renderer.sprite.name = sprite;
  renderer.size = size;
  renderer.order = order;
  return renderer;
}

GameObject& Benda(Scene& scene, std::string name, GameObject* parent, Vec3 position) {
  GameObject& object = scene.CreateObject(std::move(name), parent);
  object.SetPosition(position);
  return object;
}

// A child picture offset from its parent.
GameObject& Tempelan(Scene& scene, std::string name, GameObject& parent, const Rupa& rupa,
                     int order) {
  GameObject& object = scene.CreateObject(std::move(name), &parent);
  object.SetLocalPosition({rupa.geser.x, rupa.geser.y, 0.0f});
  Gambar(object, rupa.sprite, rupa.ukuran, order);
  return object;
}

// Street visitors until their own components exist: a picture that goes by
// itself after `seconds`.
platform::Template SebentarSaja(std::string name, Rupa rupa, float seconds) {
  return platform::Template(std::move(name), [=](GameObject& root) {
    Gambar(root, rupa.sprite, rupa.ukuran, kOrderAtas);
    root.GetScene().Remove(root, seconds);
  });
}

platform::Template UangPrefab(Rupa rupa) {
  return platform::Template("uangPopUp", [=](GameObject& root) {
    Gambar(root, rupa.sprite, rupa.ukuran, kOrderAtas);
    root.AddComponent<UangPopUp>();
  });
}

platform::Animator::State Keadaan(std::string parameter, std::vector<std::string> frames) {
  platform::Animator::State state;
  state.parameter = std::move(parameter);
  for (std::string& frame : frames) state.frames.push_back({std::move(frame)});
  return state;
}

platform::Template PembeliPrefab(const PembeliValues& look, const MainSceneValues& v,
                                 const platform::Template& uangPrefab) {
  Vec2 pemicu = v.pemicuPembeli;
  Rupa bag = v.bungkusan;
  Rupa emote = v.emotMarah;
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
    GameObject& bungkusan = Tempelan(scene, "bungkusan", root, bag, kOrderPembeli);
    bungkusan.SetActive(false);
    GameObject& emotMarah = Tempelan(scene, "emotMarah", root, emote, kOrderAtas);
    emotMarah.SetActive(false);
    auto& pembeli = root.AddComponent<Pembeli>();
    pembeli.speed = look.speed;
    pembeli.lamaNunggu = look.lamaNunggu;
    pembeli.uangPrefab = uangPrefab;
    pembeli.bungkusan = &bungkusan;
    pembeli.emotMarah = &emotMarah;
  });
}

// Builds the scene part by part, in the order the components need: what others
// read at creation (kitchen, clock) first, the chairs before the spawner that
// reads them every frame.
class Pembangun {
 public:
  Pembangun(Scene& scene, const MainSceneValues& values, const platform::DataNode& hudLayout,
            const AudioValues& audioValues, const ShopValues& shopValues,
            const MiniGameValues& miniGameValues, const QuestValues& questValues)
      : scene(scene),
        ui(scene),
        v(values),
        t(values.tata),
        hudLayout(hudLayout),
        audioValues(audioValues),
        shopValues(shopValues),
        miniGameValues(miniGameValues),
        questValues(questValues) {}

  void Semua() {
    AudioManager& audio = MakeAudioManager(scene, audioValues);
    canvas = &ui.Canvas();
    Latar();
    Dapur();
    HudParts parts = BuildHud(ui, *canvas, hudLayout, harga);
    hud = parts.hud;
    // The HUD shows the tutorial from its first frame when it is due; hidden
    // until then, it does not catch a press made before that frame.
    parts.canvasManager->panelTutorial->SetActive(false);
    Suara(parts);
    Stok();
    Gerobak1();
    Jam();
    for (const TempatDuduk& tempat : v.tempatAwal) SatuTempat(nullptr, tempat);
    SemuaMeja();
    Spawner();
    ShopParts toko =
        BuildShops(ui, *canvas, *hud, shopValues, {harga, bahanManager, waktuMakan, mejaManager});
    spawner->spawnPembeli = toko.spawnPembeli;
    MiniGameParts miniGames = BuildMiniGames(ui, *canvas, *hud, miniGameValues, &audio);
    // questParts.koleksiManager takes the album items the slot machine hands out.
    questParts = BuildQuests(ui, *canvas, *hud, questValues);
    BuildSlot(ui, *canvas, miniGameValues, miniGames,
              {bahanManager, questParts.koleksiManager, &audio});
    Ketukan();
    PanelGantiHari();
    // The tutorial covers every screen, and the back key's quit panel covers the tutorial.
    parts.canvasManager->panelTutorial->SetAsLastSibling();
    parts.canvasManager->panelQuit->SetAsLastSibling();
    AddButtonSounds(scene, audio);
  }

 private:
  void Latar() {
    GameObject& latar = Benda(scene, "background", nullptr, {v.background.x, v.background.y, 0});
    Gambar(latar, v.backgroundSprite, {v.background.w, v.background.h}, kOrderLatar).color =
        WaktuManager::kWarnaSiang;
  }

  void Dapur() {
    GameObject& objek = scene.CreateObject("gameManager");
    objek.SetTag("Game Manager");
    harga = &objek.AddComponent<HargaMieAyam>();
    harga->hargaDasarMieAyam = v.hargaDasarMieAyam;
    harga->listBahan = v.bahan;
    waktuMakan = &objek.AddComponent<WaktuMakanPembeli>();
    waktuMakan->waktuMakanDasar = v.waktuMakanDasar;
    waktuMakan->listPeralatan = v.peralatan;
    gameManager = &objek.AddComponent<GameManager>();
  }

  void Stok() {
    auto& bahan = scene.CreateObject("bahanManager").AddComponent<BahanManager>();
    bahanManager = &bahan;
    bahan.hargaMieAyam = harga;
    bahan.listGerobak = {v.gerobak};
    Text** label[] = {&bahan.stokMieText, &bahan.stokBumbuText, &bahan.stokAyamText,
                      &bahan.stokSawiText};
    for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
      Rect plate = t.stok[i];
      std::string entri = HargaMieAyam::kEntriBahan[i];
      GameObject& back = ui.Image(*hud, "stok_" + entri, plate, "ui_hud_bar");
      float ikon = plate.height - 12.0f;
      ui.Image(back, "icon", {8, 6, ikon, ikon}, "ing_" + entri);
      *label[i] =
          &ui.Label(back, kLabelStok[i], {ikon + 16, 0, plate.width - ikon - 24, plate.height}, "",
                    t.stokFont, Text::Align::Left);
    }
    Text& peringatan = ui.Label(*hud, "peringatan", t.peringatan, "stokMenipis", t.peringatanFont,
                                Text::Align::Left, t.peringatanWarna);
    peringatan.bold = true;
    bahan.peringatan = &peringatan.Object();

    // Once given, the pack has nothing more to give: its button goes.
    platform::Button& pack = ui.Button(*hud, "StarterPack", t.starterPack, "ui_button_green",
                                       "starterPack", nullptr, t.starterPackFont);
    GameObject* tombol = &pack.Object();
    pack.AddListener([&bahan, tombol] {
      bahan.StarterPack();
      tombol->SetActive(false);
    });
    if (scene.GetEngine().GetStore().GetInt("StarterPack", 0) == 1) tombol->SetActive(false);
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
    jam = &scene.CreateObject("waktuManager").AddComponent<WaktuManager>();
    jam->waktu = v.waktu;
    GameObject& plate = ui.Image(*hud, "jam", t.jam, "ui_hud_bar");
    float ikon = t.jam.height - 16.0f;
    ui.Image(plate, "icon", {10, 8, ikon, ikon}, "icon_clock");
    float lebar = (t.jam.width - ikon - 40.0f) / 2.0f;
    float x = ikon + 20.0f;
    jam->jamText = &ui.Label(plate, "jamText", {x, 0, lebar - 10, t.jam.height}, "", t.jamFont,
                             Text::Align::Right);
    ui.Label(plate, "titikDua", {x + lebar - 10, 0, 20, t.jam.height}, "", t.jamFont).text = ":";
    jam->menitText = &ui.Label(plate, "menitText", {x + lebar + 10, 0, lebar - 10, t.jam.height},
                               "", t.jamFont, Text::Align::Left);
    for (Text* text : {jam->jamText, jam->menitText}) text->bold = true;
    jam->background = scene.Find("background");
    jam->PositionSpawn = v.spawnTamu;
    jam->pengemisPrefab = SebentarSaja("pengemis", v.pengemis, v.tamuDetik);
    jam->tuyulPrefab = SebentarSaja("tuyul", v.tuyul, v.tamuDetik);
    gameManager->waktuManager = jam;
  }

  // A chair with its picture and two bowls beside it, under one group: any
  // child of the chair itself would count as a seated customer.
  void SatuTempat(GameObject* meja, const TempatDuduk& tempat) {
    GameObject& grup = scene.CreateObject("tempat[" + std::to_string(jumlahTempat++) + "]", meja);
    GameObject& kursi = Benda(scene, "kursi", &grup, tempat.kursi);
    kursi.SetTag("Kursi");
    GameObject& gambar = Benda(scene, "gambarKursi", &grup,
                               tempat.kursi + Vec3{v.kursi.geser.x, v.kursi.geser.y, 0.0f});
    Gambar(gambar, v.kursi.sprite, v.kursi.ukuran, kOrderKursi);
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
    komponen.waktuMakanPembeli = waktuMakan;
    kotor.AddComponent<MangkokKotor>().kursi = &komponen;
  }

  void SemuaMeja() {
    auto& manager = scene.CreateObject("mejaManager").AddComponent<MejaManager>();
    mejaManager = &manager;
    for (std::size_t i = 0; i < v.meja.size(); ++i) {
      const MejaValues& meja = v.meja[i];
      GameObject& objek = Benda(scene, "mejaObj[" + std::to_string(i) + "]", nullptr, meja.posisi);
      Gambar(Benda(scene, "meja", &objek, meja.posisi), "table", v.ukuranMeja, kOrderMeja);
      for (const TempatDuduk& tempat : meja.tempat) SatuTempat(&objek, tempat);
      objek.SetActive(false);
      manager.mejaObj.push_back(&objek);
      manager.listmeja.push_back({meja.nomorMeja, meja.hargaMeja, false});
    }
  }

  void Spawner() {
    spawner =
        &Benda(scene, "pembeliManager", nullptr, v.asalAntrian).AddComponent<PembeliManager>();
    platform::Template uang = UangPrefab(v.uang);
    for (const PembeliValues& look : v.pembeli) {
      spawner->PembeliPrefab.push_back(PembeliPrefab(look, v, uang));
    }
    spawner->PositionSpawn = v.spawnPembeli;
    spawner->WaktuSpawn = v.waktuSpawn;
    spawner->jarakAntrian = v.jarakAntrian;
    spawner->waktuManager = jam;
    gameManager->pembeliManager = spawner;
  }

  // A tap on the street calls an extra customer; the ripple shows where.
  void Ketukan() {
    GameObject& area = scene.CreateUi("tapArea", canvas, t.tapArea);
    GameObject& riak = ui.Image(*canvas, "tapEffectImage", t.tapRipple, "tap_ripple");
    auto& gambar = *riak.GetComponent<platform::Image>();
    gambar.enabled = false;
    auto& efek = canvas->AddComponent<TapEffect>();
    efek.tapEffectImage = &gambar;
    efek.tapArea = &area;
    efek.pembeliManager = spawner;
  }

  // The settings panel's two volume sliders, each under its caption.
  void Suara(const HudParts& parts) {
    platform::Rect area = parts.soundArea->ScreenRect();
    float half = area.height / 2.0f;
    ui.Label(*parts.panelSetting, "musikLabel", {area.x, area.y, area.width * 0.35f, half}, "musik",
             40, platform::Text::Align::Left);
    ui.Label(*parts.panelSetting, "efekLabel", {area.x, area.y + half, area.width * 0.35f, half},
             "efeksuara", 40, platform::Text::Align::Left);
    float sliderX = area.x + area.width * 0.38f;
    float sliderWidth = area.width * 0.6f;
    MakeVolumeSliders(*parts.panelSetting, audioValues,
                      {sliderX, area.y + half / 2.0f - 30.0f, sliderWidth, 60.0f},
                      {sliderX, area.y + half * 1.5f - 30.0f, sliderWidth, 60.0f});
  }

  void PanelGantiHari() {
    GameObject& panel = ui.Panel(*canvas, "panelGantiHari", t.gantiHariFrame);
    ui.Label(panel, "judul", t.gantiHariJudul, "tokoTutup", t.gantiHariFont).bold = true;
    WaktuManager& clock = *jam;
    ui.Button(panel, "GantiHari", t.gantiHariTombol, "ui_button_green", "hariBaru",
              [&clock] { clock.GantiHari(); });
    panel.SetActive(false);
    jam->panelGantiHari = &panel;
  }

  Scene& scene;
  UiFactory ui;
  const MainSceneValues& v;
  const MainSceneValues::Tata& t;
  const platform::DataNode& hudLayout;
  const AudioValues& audioValues;
  const ShopValues& shopValues;
  const MiniGameValues& miniGameValues;
  const QuestValues& questValues;
  QuestParts questParts;
  GameObject* canvas = nullptr;
  BahanManager* bahanManager = nullptr;
  MejaManager* mejaManager = nullptr;
  GameObject* hud = nullptr;
  HargaMieAyam* harga = nullptr;
  WaktuMakanPembeli* waktuMakan = nullptr;
  GameManager* gameManager = nullptr;
  WaktuManager* jam = nullptr;
  PembeliManager* spawner = nullptr;
  int jumlahTempat = 0;
};

}  // namespace

MainScene::MainScene() = default;
MainScene::~MainScene() = default;

void MainScene::Prepare() {
  platform::DataNode root = platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json");
  values = std::make_unique<MainSceneValues>(MainSceneValues::Read(root));
  hud = platform::LoadDataFile(platform::AssetsDir(), "scenes/hud.json");
  audio = std::make_unique<AudioValues>(LoadAudioValues());
  shops = std::make_unique<ShopValues>(
      ReadShopValues(platform::LoadDataFile(platform::AssetsDir(), "scenes/shops.json"), *values));
  miniGames = std::make_unique<MiniGameValues>(LoadMiniGameValues());
  quests = std::make_unique<QuestValues>(LoadQuestValues(*hud));
}

void MainScene::Build(Scene& scene) {
  if (!values) Prepare();
  Pembangun(scene, *values, *hud, *audio, *shops, *miniGames, *quests).Semua();
}

}  // namespace scenes
