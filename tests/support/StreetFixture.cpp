/*
 * Builds a playable street in code and then feeds it customers. Start keeps the options, makes the
 * customer template from them and fills the scene inside the world's build callback, kitchen
 * first, because the stock display and the chairs take pointers to it. The component pointers are
 * null until Start and aim at objects of the scene, so they are good only while that scene lives.
 * Customers made by hand come from the same template as the spawner's, with their random draws
 * queued just before creation.
 */
#include "support/StreetFixture.h"

#include <string>

#include <gtest/gtest.h>

#include "Scripts/Others/BarKesabaran.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Animator.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace testing_support {

namespace {

using platform::GameObject;
using platform::Scene;
using platform::Vec3;

platform::Text& Label(Scene& scene, GameObject& canvas, const std::string& name) {
  return scene.CreateUi(name, &canvas, {0, 0, 100, 40}).AddComponent<platform::Text>();
}

HargaMieAyam& Dapur(GameObject& gameManager, const StreetOptions& options) {
  HargaMieAyam& harga = gameManager.AddComponent<HargaMieAyam>();
  // Every ingredient gets the same figures, so an amount in a test does not depend on which
  // ingredient it concerns.
  for (const char* entri : HargaMieAyam::kEntriBahan) {
    Bahan bahan;
    bahan.namaBahan = entri;
    bahan.hargaTambahanPerLevel = options.hargaTambahanPerLevel;
    bahan.jumlahPerPembelian = 10;
    bahan.hargaDasar = 1000;
    bahan.hargaMentah = 100;
    harga.listBahan.push_back(bahan);
  }
  return harga;
}

WaktuMakanPembeli& Peralatan3(GameObject& gameManager, const StreetOptions& options) {
  WaktuMakanPembeli& waktu = gameManager.AddComponent<WaktuMakanPembeli>();
  waktu.waktuMakanDasar = options.waktuMakanDasar;
  for (const char* entri : WaktuMakanPembeli::kEntriPeralatan) {
    Peralatan peralatan;
    peralatan.namaPeralatan = entri;
    // One second per level keeps the sums easy: from the default base of 10 s, one piece at level
    // 4 and the others at their starting level leave 6 s.
    peralatan.waktuMakanDikurangiPerLevel = 1.0f;
    waktu.listPeralatan.push_back(peralatan);
  }
  return waktu;
}

// A chair with its two bowls beside it (never its children: any child of the
// chair counts as a customer sitting there).
void Kursi1(Scene& scene, GameObject* parent, Vec3 posisi, WaktuMakanPembeli& waktuMakan,
            std::vector<Kursi*>& kursi, std::vector<MangkokKotor*>& mangkok) {
  GameObject& objek = scene.CreateObject("kursi", parent);
  objek.SetTag("Kursi");
  objek.SetPosition(posisi);
  GameObject& penuh = scene.CreateObject("mangkokMie", parent);
  // Half a unit above the chair: the first chair in play, at (3, -2), has its bowls at (3, -1.5),
  // which is where a test must tap.
  penuh.SetPosition(posisi + Vec3{0.0f, 0.5f, 0.0f});
  penuh.SetActive(false);
  GameObject& kotor = scene.CreateObject("mangkokKotor", parent);
  kotor.SetPosition(posisi + Vec3{0.0f, 0.5f, 0.0f});
  kotor.tapArea = platform::TapArea{{0.6f, 0.6f}, {}};
  kotor.SetActive(false);
  Kursi& komponen = objek.AddComponent<Kursi>();
  komponen.mangkokMie = &penuh;
  komponen.mangkokKotor = &kotor;
  komponen.waktuMakanPembeli = &waktuMakan;
  MangkokKotor& bersih = kotor.AddComponent<MangkokKotor>();
  bersih.kursi = &komponen;
  // As a child of the dirty bowl, the ring cannot show while that bowl is hidden.
  bersih.cincin = &scene.CreateObject("cincin", &kotor);
  // Both lists grow together, so one index gives a chair and its own dirty bowl.
  kursi.push_back(&komponen);
  mangkok.push_back(&bersih);
}

platform::Template PembeliPrefab(const StreetOptions& options) {
  // The money object has no parts, only its name, by which JumlahUangPopup finds it.
  platform::Template uang("uang", [](GameObject&) {});
  // The builder below runs later, whenever a customer is made, so it holds its own copies.
  // Changing the fixture's options after Start therefore does not alter later customers.
  float speed = options.speed;
  float lamaNunggu = options.lamaNunggu;
  return platform::Template("Pembeli", [=](GameObject& root) {
    Scene& scene = root.GetScene();
    root.SetTag("Pembeli");
    platform::TriggerArea area;
    area.size = {0.5f, 0.5f};
    root.SetTrigger(area);
    root.AddComponent<platform::SpriteRenderer>();
    root.AddComponent<platform::Animator>();
    GameObject& bungkusan = scene.CreateObject("bungkusan", &root);
    bungkusan.SetActive(false);
    GameObject& emotMarah = scene.CreateObject("emotMarah", &root);
    emotMarah.SetActive(false);
    Pembeli& pembeli = root.AddComponent<Pembeli>();
    pembeli.speed = speed;
    pembeli.lamaNunggu = lamaNunggu;
    pembeli.uangPrefab = uang;
    pembeli.bungkusan = &bungkusan;
    pembeli.emotMarah = &emotMarah;
    // The bar comes after the customer component because the two point at each other: the bar
    // needs the customer's address, and the customer gets the bar's once it exists.
    GameObject& bar = scene.CreateObject("barKesabaran", &root);
    GameObject& isi = scene.CreateObject("isi", &bar);
    isi.AddComponent<platform::SpriteRenderer>();
    BarKesabaran& kesabaran = bar.AddComponent<BarKesabaran>();
    kesabaran.pembeli = &pembeli;
    kesabaran.isi = &isi;
    bar.SetActive(false);
    pembeli.barKesabaran = &kesabaran;
  });
}

}  // namespace

StreetFixture::~StreetFixture() {
  // The body runs before the members are destroyed, so the random source can still be read. EXPECT
  // is needed here, since a fatal assertion cannot return from a destructor.
  EXPECT_EQ(world.GetRandom().Failures(), "") << "random draws off the script";
}

void StreetFixture::Start(StreetOptions chosen) {
  options = chosen;
  pembeliPrefab = PembeliPrefab(options);
  world.Start([this](Scene& scene) {
    GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    GameObject& gameManager = scene.CreateObject("gameManager");
    gameManager.SetTag("Game Manager");
    harga = &Dapur(gameManager, options);
    waktuMakan = &Peralatan3(gameManager, options);
    // Created with the kitchen but wired last, when the clock and the spawner both exist.
    GameManager& kosong = gameManager.AddComponent<GameManager>();

    GameObject& stok = scene.CreateObject("bahanManager");
    bahan = &stok.AddComponent<BahanManager>();
    bahan->hargaMieAyam = harga;
    bahan->listGerobak.push_back({"gerobak", 1, 0, 0, options.batasStokDitambahPerLevel});
    bahan->stokMieText = &Label(scene, canvas, "stokMieText");
    bahan->stokBumbuText = &Label(scene, canvas, "stokBumbuText");
    bahan->stokAyamText = &Label(scene, canvas, "stokAyamText");
    bahan->stokSawiText = &Label(scene, canvas, "stokSawiText");
    bahan->peringatanText = &Label(scene, canvas, "peringatan");
    // The warning's object is the one that carries its text, so hiding it hides the text too.
    bahan->peringatan = &bahan->peringatanText->Object();
    for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
      GameObject& plat = scene.CreateUi(std::string("stok_") + HargaMieAyam::kEntriBahan[i],
                                        &canvas, {0, 0, 100, 40});
      bahan->platStok[i] = &plat.AddComponent<platform::Image>();
      bahan->tandaStok[i] =
          &scene.CreateUi("tanda", &plat, {0, 0, 20, 20}).AddComponent<platform::Image>();
    }
    bahan->peringatanHabis = &Label(scene, canvas, "peringatanHabis");
    bahan->denyutTokoBahan = &scene.CreateUi("denyutTokoBahan", &canvas, {0, 0, 100, 100});

    triggerBeli = &scene.CreateObject("triggerBeli");
    triggerBeli->SetTag("Trigger Beli");
    triggerBeli->SetPosition(kKasir);
    triggerBeli->SetTrigger(platform::TriggerArea{});

    for (int i = 0; i < options.kursiAktif; ++i) {
      Kursi1(scene, nullptr, {3.0f + 1.5f * static_cast<float>(i), -2.0f, 0.0f}, *waktuMakan, kursi,
             mangkokKotor);
    }
    GameObject& objekMeja = scene.CreateObject("mejaManager");
    meja = &objekMeja.AddComponent<MejaManager>();
    for (int n = 1; n <= 4; ++n) {
      GameObject& satu = scene.CreateObject("mejaObj[" + std::to_string(n - 1) + "]");
      satu.SetActive(false);
      // The table is the parent of the chair and both bowls, so they stay out of play while it is
      // inactive. Chairs stand at x = -4.5, -6, -7.5 and -9.
      Kursi1(scene, &satu, {-3.0f - 1.5f * static_cast<float>(n), -3.0f, 0.0f}, *waktuMakan, kursi,
             mangkokKotor);
      meja->listmeja.push_back({n, 10000 * n, false});
      // Table n sits at index n - 1 in both lists. Its chair comes after those in play: with the
      // default two, table 2 has kursi[3].
      meja->mejaObj.push_back(&satu);
    }

    // Closed, the spawner comes before the clock, so that its first turn at
    // creation finds the shop not yet open.
    auto buatSpawner = [&] {
      GameObject& objek = scene.CreateObject("pembeliManager");
      objek.SetPosition(kAntrian);
      spawner = &objek.AddComponent<PembeliManager>();
      spawner->PembeliPrefab = {pembeliPrefab};
      spawner->PositionSpawn = {kKiri, Vec3{8.0f, 0.0f, 0.0f}};
      spawner->jarakAntrian = options.jarakAntrian;
    };
    if (!options.tokoTerbuka) buatSpawner();
    GameObject& objekJam = scene.CreateObject("waktuManager");
    jam = &objekJam.AddComponent<WaktuManager>();
    jam->jamText = &Label(scene, canvas, "jamText");
    jam->menitText = &Label(scene, canvas, "menitText");
    jam->background = &scene.CreateObject("background");
    jam->background->AddComponent<platform::SpriteRenderer>();
    jam->panelGantiHari = &scene.CreateUi("panelGantiHari", &canvas, {0, 0, 1920, 1080});
    jam->panelGantiHari->SetActive(false);
    jam->PositionSpawn = {kKiri};
    if (options.tokoTerbuka) buatSpawner();
    // Wired only here because either of the two may have been created first.
    spawner->waktuManager = jam;
    kosong.waktuManager = jam;
    kosong.pembeliManager = spawner;
  });
  // Set after the boot has returned, so it overrides whatever the clock did while starting, before
  // the test runs its first frame.
  if (!options.tokoTerbuka) jam->tokoTerbuka = false;
}

platform::ObjectRef StreetFixture::BuatPembeli(Vec3 posisi, int c, int d,
                                               std::optional<int> indexresep) {
  // The order must match the order in which a new customer draws. Without a recipe only two values
  // are queued, so a customer that turns out to buy would find the script short and fail the test
  // in the destructor.
  platform::ScriptedRandom& random = world.GetRandom();
  random.QueueInt(c);
  random.QueueInt(d);
  if (indexresep) random.QueueInt(*indexresep);
  return world.GetScene().Instantiate(pembeliPrefab, posisi).Ref();
}

platform::ObjectRef StreetFixture::BuatPembeliDiKasir(bool bungkus, int indexresep) {
  // The second draw decides the kind of order: 0 for takeaway, 9 for eating at a chair.
  return BuatPembeli(kKasir, 0, bungkus ? 0 : 9, indexresep);
}

Pembeli* StreetFixture::Dapat(const platform::ObjectRef& ref) const {
  // A customer may have left since the reference was taken; the result is then null, so check it
  // before use when frames have passed.
  platform::GameObject* objek = ref.Get();
  return objek ? objek->GetComponent<Pembeli>() : nullptr;
}

void StreetFixture::IsiStok(int jumlah) {
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) {
    // The world has its store from construction, so this works before Start as well.
    world.GetStore().SetInt(keys::kStok[i], jumlah);
  }
}

int StreetFixture::JumlahPembeli() {
  // Counts by the tag the template sets, so the spawner's customers are included.
  return static_cast<int>(world.GetScene().FindAllWithTag("Pembeli").size());
}

int StreetFixture::JumlahUangPopup() {
  int jumlah = 0;
  for (platform::GameObject* objek : world.GetScene().Objects()) {
    if (objek->Name() == "uang") ++jumlah;
  }
  return jumlah;
}

}  // namespace testing_support
