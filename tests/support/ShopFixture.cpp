/*
 * Builds the shops in a small test scene and works them by name, as a player would. Kitchen
 * supplies round prices and level limits, while the shop values come from the shipped shops.json,
 * read together with that kitchen. Start loads the texts, creates the managers and passes them to
 * BuildShops. The helpers that press and read go through Shown, so they find only what is active
 * at that moment, and Start has to run first.
 */
#include "support/ShopFixture.h"

#include <gtest/gtest.h>

#include "platform/data/AssetsDir.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace testing_support {

namespace {

using platform::GameObject;
using platform::Scene;

platform::Text* Label(Scene& scene, GameObject& canvas, const char* name) {
  return &scene.CreateUi(name, &canvas, {0, 0, 10, 10}).AddComponent<platform::Text>();
}

// The price component must exist before this call, since the stock manager keeps a pointer to it.
BahanManager& Stok(Scene& scene, GameObject& canvas, HargaMieAyam& harga,
                   const scenes::MainSceneValues& kitchen) {
  BahanManager& stok = scene.CreateObject("bahanManager").AddComponent<BahanManager>();
  stok.hargaMieAyam = &harga;
  stok.listGerobak = {kitchen.gerobak};
  stok.stokMieText = Label(scene, canvas, "stokMieText");
  stok.stokBumbuText = Label(scene, canvas, "stokBumbuText");
  stok.stokAyamText = Label(scene, canvas, "stokAyamText");
  stok.stokSawiText = Label(scene, canvas, "stokSawiText");
  stok.peringatan = &scene.CreateUi("peringatan", &canvas, {0, 0, 10, 10});
  return stok;
}

MejaManager& Meja4(Scene& scene, const scenes::MainSceneValues& kitchen) {
  MejaManager& meja = scene.CreateObject("mejaManager").AddComponent<MejaManager>();
  // listmeja and mejaObj are filled together so that one index means the same table in both. Each
  // table starts unbought, with its object hidden.
  for (std::size_t i = 0; i < kitchen.tables.size(); ++i) {
    GameObject& objek = scene.CreateObject("mejaObj[" + std::to_string(i) + "]");
    objek.SetActive(false);
    meja.listmeja.push_back({kitchen.tables[i].nomorMeja, kitchen.tables[i].hargaMeja, false});
    meja.mejaObj.push_back(&objek);
  }
  return meja;
}

}  // namespace

scenes::MainSceneValues ShopFixture::Kitchen() {
  scenes::MainSceneValues kitchen;
  const int hargaDasar[] = {1000, 500, 2000, 800};
  const int tambahan[] = {500, 300, 500, 300};
  for (int i = 0; i < 4; ++i) {
    Bahan bahan;
    bahan.namaBahan = HargaMieAyam::kEntriBahan[i];
    bahan.jumlahPerPembelian = 10;
    bahan.hargaDasar = hargaDasar[i];
    // A tenth of the base price, so the four come to 100, 50, 200 and 80.
    bahan.hargaMentah = hargaDasar[i] / 10;
    bahan.hargaTambahanPerLevel = tambahan[i];
    bahan.hargaUpgradePerLevel = 100000;
    kitchen.listBahan.push_back(bahan);
    // Pushed in step with listBahan, so index i gives the level limit of ingredient i.
    kitchen.ingredientLevelMax.push_back(10);
  }
  kitchen.waktuMakanDasar = 30.0f;
  const float dikurangi[] = {2.0f, 1.5f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    Peralatan peralatan;
    peralatan.namaPeralatan = WaktuMakanPembeli::kEntriPeralatan[i];
    peralatan.waktuMakanDikurangiPerLevel = dikurangi[i];
    peralatan.hargaUpgradePerLevel = 500000;
    kitchen.listPeralatan.push_back(peralatan);
    kitchen.equipmentLevelMax.push_back(5);
  }
  kitchen.gerobak = {"gerobak", 1, 0, 0, 40, 500000};
  kitchen.cartLevelMax = 8;
  kitchen.patience = {8, 500000};
  kitchen.spawnSpeed = {7, 1000000};
  const int hargaMeja[] = {40000, 200000, 600000, 1500000};
  // Table numbers start at 1 while the price array starts at 0: table 1 costs 40000 and table 4
  // costs 1500000.
  for (int i = 0; i < 4; ++i) kitchen.tables.push_back({i + 1, hargaMeja[i], {}, {}});
  return kitchen;
}

platform::DataNode ShippedShopValues() {
  return platform::LoadDataFile(platform::AssetsDir(), "scenes/shops.json");
}

void ShopFixture::Start() {
  world.GetLocalization().Load(platform::AssetsDir() / "text");
  // The kitchen is read here and copied into the components below, so a test that wants other
  // prices must change it before Start.
  values = scenes::ReadShopValues(ShippedShopValues(), kitchen);
  world.Start([this](Scene& scene) {
    scenes::UiFactory ui(scene);
    GameObject& canvas = ui.Canvas();
    GameObject& gameManager = scene.CreateObject("gameManager");
    gameManager.SetTag("Game Manager");
    harga = &gameManager.AddComponent<HargaMieAyam>();
    harga->listBahan = kitchen.listBahan;
    waktuMakan = &gameManager.AddComponent<WaktuMakanPembeli>();
    waktuMakan->waktuMakanDasar = kitchen.waktuMakanDasar;
    waktuMakan->listPeralatan = kitchen.listPeralatan;
    bahan = &Stok(scene, canvas, *harga, kitchen);
    meja = &Meja4(scene, kitchen);
    GameObject& hud = ui.Image(canvas, "hud", {0, 0, 1920, 1080}, "", {1, 1, 1, 0});
    // Built last, because it takes pointers to all four managers, which are set only by the lines
    // above.
    shops = scenes::BuildShops(ui, canvas, hud, values, {harga, bahan, waktuMakan, meja});
  });
}

GameObject* ShopFixture::Shown(std::string_view name) {
  for (GameObject* object : world.GetScene().Objects()) {
    // Matches the end of the path and returns the first hit in scene order, so a name shared by
    // several shown objects needs more of its path to single one out.
    if (object->ActiveInHierarchy() && object->PathEndsWith(name)) return object;
  }
  return nullptr;
}

void ShopFixture::Press(std::string_view name) {
  GameObject* object = Shown(name);
  if (!object || !object->IsUi()) {
    ADD_FAILURE() << "no shown UI element named '" << name << "'";
    return;
  }
  // The tap goes to a point on the screen and not to the object itself, so the element's place in
  // the layout matters.
  world.Tap(object->ScreenRect().Centre());
}

std::string ShopFixture::TextOf(std::string_view name) {
  GameObject* object = Shown(name);
  platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
  // A shown label with no text gives an empty string, which keeps it apart from one that is hidden
  // or has no Text component.
  return text ? text->text : "<hidden>";
}

bool ShopFixture::Interactable(std::string_view name) {
  GameObject* object = Shown(name);
  platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
  // Fails the test for a missing button, so that the false returned next is not mistaken for a
  // disabled one.
  EXPECT_NE(button, nullptr) << "no shown button named '" << name << "'";
  return button && button->interactable;
}

}  // namespace testing_support
