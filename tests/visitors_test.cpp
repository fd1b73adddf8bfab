// The street visitors: the beggar who asks beside the cart and the thief
// spirit who creeps to it, each in a small street of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Audio/AudioManager.h"
#include "Scripts/GameManager/WaktuManager.h"
#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/KedipTuyul.h"
#include "Scripts/Others/Kucing.h"
#include "Scripts/Others/Pengemis.h"
#include "Scripts/Others/PengemisUang.h"
#include "Scripts/Others/Tuyul.h"
#include "Scripts/Others/UangPopUp.h"
#include "platform/core/Animator.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/ui/Text.h"
#include "scenes/AudioObjects.h"
#include "scenes/MainSceneValues.h"
#include "scenes/SceneList.h"
#include "scenes/VisitorValues.h"
#include "support/DataEdits.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::ObjectRef;
using platform::Scene;
using platform::Vec3;
using testing_support::TestWorld;
using testsupport::Replaced;
using testsupport::Shipped;

constexpr Vec3 kSpot{1.0f, 0.0f, 0.0f};
constexpr Vec3 kKasir{0.0f, 0.0f, 0.0f};
// Where the money target sits on the ask panel, from the beggar.
constexpr platform::Vec2 kUangGeser{0.0f, 1.6f};
constexpr platform::Color kRugi{0.9f, 0.1f, 0.1f, 1.0f};

// The begging spot, the buying point, the audio manager and two templates.
class VisitorStreet {
 public:
  ~VisitorStreet() { EXPECT_EQ(world.GetRandom().Failures(), ""); }

  void Start() {
    world.Start([&](Scene& scene) {
      audio = &scenes::MakeAudioManager(scene, {});
      Area(scene.CreateObject("triggerNgemis"), "Trigger Ngemis", kSpot, {0.4f, 0.8f});
      Area(scene.CreateObject("triggerBeli"), "Trigger Beli", kKasir, {0.8f, 0.8f});
      auto& kabar = scene.CreateObject("kabarUang").AddComponent<KabarUang>();
      kabar.warnaRugi = kRugi;
      kabar.uangPrefab = platform::Template("uangPopUp", [](GameObject& root) {
        auto& popUp = root.AddComponent<UangPopUp>();
        popUp.jumlahText = &root.GetScene()
                                .CreateUi("jumlahText", nullptr, {0, 0, 100, 40})
                                .AddComponent<platform::Text>();
      });
    });
  }

  // The money pop-ups on the street: where each stands and what it says.
  struct PopUp {
    Vec3 posisi;
    int jumlah;
    std::string teks;
    platform::Color warna;
  };
  std::vector<PopUp> PopUps() {
    std::vector<PopUp> found;
    for (GameObject* object : world.GetScene().Objects()) {
      if (auto* popUp = object->GetComponent<UangPopUp>()) {
        found.push_back(
            {object->Position(), popUp->jumlah, popUp->jumlahText->text, popUp->jumlahText->color});
      }
    }
    return found;
  }

  static void Area(GameObject& object, const char* tag, Vec3 position, platform::Vec2 size) {
    object.SetTag(tag);
    object.SetPosition(position);
    platform::TriggerArea area;
    area.size = size;
    object.SetTrigger(area);
  }

  static platform::Template PengemisPrefab() {
    return platform::Template("pengemis", [](GameObject& root) {
      Scene& scene = root.GetScene();
      Area(root, "", root.Position(), {0.5f, 0.5f});
      root.AddComponent<platform::Animator>();
      GameObject& panel = scene.CreateObject("mintapanel", &root);
      GameObject& uang = scene.CreateObject("pengemisUang", &panel);
      uang.SetLocalPosition({kUangGeser.x, kUangGeser.y, 0.0f});
      uang.tapArea = platform::TapArea{{0.6f, 0.6f}, {}};
      auto& pengemis = root.AddComponent<Pengemis>();
      pengemis.mintapanel = &panel;
      uang.AddComponent<PengemisUang>().pengemis = &pengemis;
    });
  }

  static platform::Template TuyulPrefab() {
    return platform::Template("tuyul", [](GameObject& root) {
      Area(root, "", root.Position(), {0.6f, 0.6f});
      root.tapArea = platform::TapArea{{1.0f, 1.0f}, {}};
      root.AddComponent<platform::Animator>();
      root.AddComponent<Tuyul>();
    });
  }

  ObjectRef Buat(const platform::Template& prefab, Vec3 position) {
    return world.GetScene().Instantiate(prefab, position).Ref();
  }
  Pengemis* Beggar(const ObjectRef& ref) {
    GameObject* object = ref.Get();
    return object ? object->GetComponent<Pengemis>() : nullptr;
  }
  Tuyul* Thief(const ObjectRef& ref) {
    GameObject* object = ref.Get();
    return object ? object->GetComponent<Tuyul>() : nullptr;
  }
  // Runs frames until the beggar stands at the spot; the frame it arrived in.
  std::int64_t UntilArrival(const ObjectRef& ref) {
    EXPECT_TRUE(world.FramesUntil([&] { return Beggar(ref)->nunggu; }, 60 * 60));
    return world.GetEngine().Frame();
  }
  void TapBeggarCoin(const ObjectRef& ref) {
    Vec3 posisi = ref.Get()->Position();
    world.TapWorld({posisi.x + kUangGeser.x, posisi.y + kUangGeser.y});
  }
  void TapThief(const ObjectRef& ref) {
    Vec3 posisi = ref.Get()->Position();
    world.TapWorld({posisi.x, posisi.y});
  }
  std::size_t Hits() const {
    std::size_t hits = 0;
    for (const auto& played : const_cast<TestWorld&>(world).GetAudio().Effects()) {
      hits += played.clip == "tuyulDipukul";
    }
    return hits;
  }
  static int Facing(const ObjectRef& ref) { return ref.Get()->LocalScale().x > 0.0f ? 1 : -1; }

  TestWorld world;
  AudioManager* audio = nullptr;
};

// Facing +1 is right, -1 left: approaching, asking, leaving.
TEST(Pengemis, ComesFromEitherSideAsksAtTheFixedPointAndLeavesToTheRight) {
  struct Case {
    float startX;
    int approach;
    int asking;
  };
  for (const Case& c : {Case{-1.0f, 1, -1}, Case{3.0f, -1, -1}}) {
    SCOPED_TRACE(c.startX);
    VisitorStreet street;
    street.Start();
    ObjectRef ref = street.Buat(VisitorStreet::PengemisPrefab(), {c.startX, 0.0f, 0.0f});
    Pengemis* beggar = street.Beggar(ref);
    EXPECT_EQ(beggar->JalanKanan, c.startX < kSpot.x);
    EXPECT_FALSE(beggar->mintapanel->ActiveSelf());
    EXPECT_TRUE(beggar->anim->GetBool("isJalan"));
    street.world.Frames(10);
    EXPECT_EQ(VisitorStreet::Facing(ref), c.approach);
    float x = ref.Get()->Position().x;
    EXPECT_LT((x - c.startX) * static_cast<float>(c.approach), 0.1f);
    EXPECT_GT((x - c.startX) * static_cast<float>(c.approach), 0.0f);

    street.UntilArrival(ref);
    EXPECT_EQ(ref.Get()->Position(), Pengemis::kPosisiMinta);
    EXPECT_EQ(VisitorStreet::Facing(ref), c.asking);
    EXPECT_TRUE(beggar->mintapanel->ActiveSelf());
    EXPECT_TRUE(beggar->anim->GetBool("isMinta"));
    EXPECT_FALSE(beggar->anim->GetBool("isJalan"));
    street.world.Frames(600);
    EXPECT_EQ(ref.Get()->Position(), Pengemis::kPosisiMinta);

    street.world.Frames(1200);
    EXPECT_TRUE(beggar->tidakdiberi);
    EXPECT_EQ(VisitorStreet::Facing(ref), 1);
    EXPECT_TRUE(beggar->anim->GetBool("isJalan"));
    street.world.Frames(60);
    EXPECT_NEAR(ref.Get()->Position().x, Pengemis::kPosisiMinta.x + 0.4f, 0.02f);
  }
}

// Without a gift the panel goes exactly 30 s after arrival and the beggar 10 s after that.
TEST(Pengemis, WithoutAGiftThePanelGoesAfterThirtySecondsAndTheBeggarTenLater) {
  VisitorStreet street;
  street.Start();
  ObjectRef ref = street.Buat(VisitorStreet::PengemisPrefab(), {-1.0f, 0.0f, 0.0f});
  GameObject* panel = street.Beggar(ref)->mintapanel;
  street.UntilArrival(ref);
  street.world.Frames(30 * 60 - 1);
  EXPECT_TRUE(panel->ActiveSelf());
  street.world.Frames(1);
  EXPECT_FALSE(panel->ActiveSelf());
  street.world.Frames(10 * 60 - 1);
  EXPECT_NE(ref.Get(), nullptr);
  street.world.Frames(1);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Pengemis, AGiftTakesTwoPercentTruncatedAndLiftsTheRatingUpToFive) {
  struct Case {
    int uang;
    float rating;
    int uangAfter;
    float ratingAfter;
  };
  const Case cases[] = {
      {100, 1.0f, 98, 1.005f},   {49, 2.0f, 49, 2.005f},  {0, 0.0f, 0, 0.005f},
      {1000, 4.998f, 980, 5.0f}, {1000, 5.0f, 980, 5.0f}, {INT_MAX, 3.0f, 2104533975, 3.005f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uang);
    VisitorStreet street;
    street.world.GetStore().SetInt("Uang", c.uang);
    street.world.GetStore().SetFloat("Rating", c.rating);
    street.Start();
    ObjectRef ref = street.Buat(VisitorStreet::PengemisPrefab(), {-1.0f, 0.0f, 0.0f});
    street.UntilArrival(ref);
    street.TapBeggarCoin(ref);
    EXPECT_EQ(street.world.GetStore().GetInt("Uang", -1), c.uangAfter);
    EXPECT_FLOAT_EQ(street.world.GetStore().GetFloat("Rating", -1.0f), c.ratingAfter);
    // The gift is told as a loss where the beggar stands; nothing given, nothing told.
    street.world.Frames(1);
    std::vector<VisitorStreet::PopUp> told = street.PopUps();
    if (c.uang == c.uangAfter) {
      EXPECT_TRUE(told.empty());
    } else {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0].jumlah, c.uangAfter - c.uang);
      EXPECT_EQ(told[0].teks.front(), '-');
      EXPECT_EQ(told[0].warna.r, kRugi.r);
      EXPECT_NEAR(told[0].posisi.x, ref.Get()->Position().x, 0.1f);
    }
    Pengemis* beggar = street.Beggar(ref);
    EXPECT_TRUE(beggar->diberi);
    EXPECT_FALSE(beggar->mintapanel->ActiveSelf());
    EXPECT_FALSE(beggar->anim->GetBool("isMinta"));
    EXPECT_TRUE(beggar->anim->GetBool("isJalan"));
    // A second tap finds no target.
    street.TapBeggarCoin(ref);
    EXPECT_EQ(street.world.GetStore().GetInt("Uang", -1), c.uangAfter);
  }
}

// A gift in the last second: the beggar turns right at once, stays so when the
// wait ends, and goes 10 s after the tap, not after the wait.
TEST(Pengemis, AGiftInTheLastSecondOfTheWaitCountsFromTheTap) {
  VisitorStreet street;
  street.world.GetStore().SetInt("Uang", 1000);
  street.Start();
  ObjectRef ref = street.Buat(VisitorStreet::PengemisPrefab(), {3.0f, 0.0f, 0.0f});
  street.UntilArrival(ref);
  street.world.Frames(29 * 60 + 30);
  street.TapBeggarCoin(ref);  // the press lands 29.5 s after arrival
  EXPECT_EQ(street.world.GetStore().GetInt("Uang", -1), 980);
  EXPECT_EQ(VisitorStreet::Facing(ref), 1);
  street.world.Frames(60);
  Pengemis* beggar = street.Beggar(ref);
  EXPECT_FALSE(beggar->tidakdiberi);
  EXPECT_EQ(VisitorStreet::Facing(ref), 1);
  EXPECT_GT(ref.Get()->Position().x, Pengemis::kPosisiMinta.x);
  street.world.Frames(10 * 60 - 63);
  ASSERT_NE(ref.Get(), nullptr);
  EXPECT_EQ(VisitorStreet::Facing(ref), 1);
  street.world.Frames(2);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Pengemis, TheMoneyTargetCannotBeTappedBeforeTheBeggarArrives) {
  VisitorStreet street;
  street.world.GetStore().SetInt("Uang", 1000);
  street.Start();
  ObjectRef ref = street.Buat(VisitorStreet::PengemisPrefab(), {-1.0f, 0.0f, 0.0f});
  street.world.Frames(5);
  street.TapBeggarCoin(ref);
  EXPECT_EQ(street.world.GetStore().GetInt("Uang", -1), 1000);
  EXPECT_FALSE(street.Beggar(ref)->diberi);
  street.UntilArrival(ref);
  street.TapBeggarCoin(ref);
  EXPECT_EQ(street.world.GetStore().GetInt("Uang", -1), 980);
}

// The frame in which a thief from (-1, 0) touches the buying point.
std::int64_t ContactFrame() {
  VisitorStreet street;
  street.Start();
  ObjectRef ref = street.Buat(VisitorStreet::TuyulPrefab(), {-1.0f, 0.0f, 0.0f});
  EXPECT_TRUE(street.world.FramesUntil([&] { return street.Thief(ref)->berhasilCuri; }, 600));
  return street.world.GetEngine().Frame();
}

TEST(Tuyul, NineTapsLeaveTenHitPointsAndItStillStealsTheTenthDrivesItAway) {
  struct Case {
    int taps;
    bool steals;
  };
  for (const Case& c : {Case{9, true}, Case{10, false}}) {
    SCOPED_TRACE(c.taps);
    VisitorStreet street;
    street.world.GetStore().SetInt("Uang", 1000);
    street.Start();
    ObjectRef ref = street.Buat(VisitorStreet::TuyulPrefab(), {-1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(street.Thief(ref)->JalanKanan);
    EXPECT_EQ(VisitorStreet::Facing(ref), 1);
    for (int i = 0; i < c.taps; ++i) street.TapThief(ref);
    EXPECT_EQ(street.Hits(), static_cast<std::size_t>(c.taps));
    if (c.steals) {
      EXPECT_EQ(street.Thief(ref)->GetHP(), 10.0f);
      EXPECT_TRUE(street.world.FramesUntil([&] { return !ref.Get(); }, 600));
      EXPECT_EQ(street.world.GetStore().GetInt("Uang", -1), 900);
    } else {
      // Removed in the frame of the tenth press; beating it pays nothing.
      EXPECT_EQ(ref.Get(), nullptr);
      street.world.Frames(600);
      EXPECT_EQ(street.world.GetStore().GetInt("Uang", -1), 1000);
    }
  }
}

TEST(Tuyul, TheTheftTakesATenthInSinglePrecisionTruncated) {
  struct Case {
    int uang;
    int uangAfter;
  };
  // Above 2^24 the single-precision product can exceed an exact tenth.
  const Case cases[] = {
      {9, 9}, {10, 9}, {0, 0}, {1000000, 900000}, {123456789, 111111110}, {INT_MAX, 1932735279}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uang);
    VisitorStreet street;
    street.world.GetStore().SetInt("Uang", c.uang);
    street.Start();
    ObjectRef ref = street.Buat(VisitorStreet::TuyulPrefab(), {-1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(street.world.FramesUntil([&] { return street.Thief(ref)->berhasilCuri; }, 600));
    EXPECT_EQ(street.world.GetStore().GetInt("Uang", -1), c.uangAfter);
    // The loss is told over the cart.
    street.world.Frames(1);
    std::vector<VisitorStreet::PopUp> told = street.PopUps();
    ASSERT_EQ(told.size(), c.uang == c.uangAfter ? 0u : 1u);
    if (!told.empty()) {
      EXPECT_EQ(told[0].jumlah, c.uangAfter - c.uang);
      EXPECT_EQ(told[0].teks.front(), '-');
      EXPECT_NEAR(told[0].posisi.x, kKasir.x, 0.01f);
    }
    EXPECT_TRUE(street.Thief(ref)->anim->GetBool("isLari"));
    EXPECT_FALSE(street.Thief(ref)->anim->GetBool("isJalan"));
  }
}

TEST(Tuyul, FromTheRightItKeepsGoingLeftAtOneAfterTheTheftAndGoesFiveSecondsLater) {
  VisitorStreet street;
  street.world.GetStore().SetInt("Uang", 100);
  street.Start();
  ObjectRef ref = street.Buat(VisitorStreet::TuyulPrefab(), {1.0f, 0.0f, 0.0f});
  EXPECT_FALSE(street.Thief(ref)->JalanKanan);
  EXPECT_EQ(VisitorStreet::Facing(ref), -1);
  ASSERT_TRUE(street.world.FramesUntil([&] { return street.Thief(ref)->berhasilCuri; }, 600));
  std::int64_t theft = street.world.GetEngine().Frame();
  // The contact frame's own move was still at the creeping speed.
  EXPECT_FLOAT_EQ(street.Thief(ref)->GetSpeed(), 1.0f);
  float x = ref.Get()->Position().x;
  street.world.Frames(60);
  EXPECT_NEAR(ref.Get()->Position().x, x - 1.0f, 1e-3f);
  EXPECT_EQ(VisitorStreet::Facing(ref), -1);
  street.TapThief(ref);  // after the theft a tap does nothing
  EXPECT_EQ(street.Hits(), 0u);
  EXPECT_EQ(street.Thief(ref)->GetHP(), 100.0f);
  street.world.Frames(static_cast<int>(theft + 5 * 60 - 1 - street.world.GetEngine().Frame()));
  EXPECT_NE(ref.Get(), nullptr);
  street.world.Frames(1);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(street.world.GetStore().GetInt("Uang", -1), 90);
}

// Contacts (step 3) come before taps (step 4): a tenth press in the contact
// frame finds the theft done, so it plays nothing and the thief runs off.
TEST(Tuyul, ATenthTapInTheFrameOfTheTheftComesAfterItAndDoesNothing) {
  std::int64_t contact = ContactFrame();
  VisitorStreet street;
  street.world.GetStore().SetInt("Uang", 1000);
  street.Start();
  ObjectRef ref = street.Buat(VisitorStreet::TuyulPrefab(), {-1.0f, 0.0f, 0.0f});
  for (int i = 0; i < 9; ++i) street.TapThief(ref);
  street.world.Frames(static_cast<int>(contact - 1 - street.world.GetEngine().Frame()));
  ASSERT_FALSE(street.Thief(ref)->berhasilCuri);
  street.TapThief(ref);  // pressed in the contact frame
  ASSERT_NE(ref.Get(), nullptr);
  EXPECT_TRUE(street.Thief(ref)->berhasilCuri);
  EXPECT_EQ(street.Thief(ref)->GetHP(), 10.0f);
  EXPECT_EQ(street.Hits(), 9u);
  EXPECT_EQ(street.world.GetStore().GetInt("Uang", -1), 900);
}

// Each change leaves a visitor off its goal's path from one spawn point, which
// would leave a beggar or a thief walking for ever; the message names the place.
TEST(VisitorValues, AGoalOffTheVisitorsPathStopsTheLoad) {
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    const char* message;
  };
  const Case cases[] = {
      {"visitors.json", "\"beggingSpot\": {\"x\": 1.0, \"y\": 0.0",
       "\"beggingSpot\": {\"x\": 1.0, \"y\": 0.7",
       "main.json: at /clock/visitorSpawnPoints/0/y: expected the begging spot of visitors.json "
       "/beggingSpot at y 0.7 (height 0.8) on the path, found y 0"},
      {"main.json", "{\"x\": 12.6, \"y\": 0.0}\n    ]\n  },",
       "{\"x\": 12.6, \"y\": -0.7}\n    ]\n  },",
       "main.json: at /clock/visitorSpawnPoints/1/y: expected the begging spot"},
      {"main.json", "\"buyPoint\": {\"x\": 0.0, \"y\": 0.0",
       "\"buyPoint\": {\"x\": 0.0, \"y\": -0.75",
       "main.json: at /clock/visitorSpawnPoints/0/y: expected the buying point /street/buyPoint "
       "at y -0.75 (height 0.8) on the path, found y 0"},
  };
  auto read = [](const std::string& main, const std::string& visitors) {
    platform::DataNode root = platform::ParseDataText(main, "main.json");
    scenes::MainSceneValues values = scenes::MainSceneValues::Read(root);
    scenes::ReadVisitorValues(platform::ParseDataText(visitors, "visitors.json"), root, values);
  };
  const std::string main = Shipped("scenes/main.json");
  const std::string visitors = Shipped("scenes/visitors.json");
  EXPECT_NO_THROW(read(main, visitors));
  for (const Case& c : cases) {
    bool inMain = std::string(c.file) == "main.json";
    try {
      read(inMain ? Replaced(main, c.from, c.to) : main,
           inMain ? visitors : Replaced(visitors, c.from, c.to));
      ADD_FAILURE() << "accepted " << c.to;
    } catch (const platform::DataError& error) {
      EXPECT_THAT(error.Message(), testing::HasSubstr(c.message)) << c.to;
    }
  }
}

// The visitors as the main scene builds them: untagged (so they neither hold
// up the day change nor meet the spawner), the coin under the ask panel, the
// word hidden with the panel, the thief's hit flash, the spot and the cat.
TEST(VisitorScene, TheMainSceneWiresTheVisitorsTheSpotAndTheCat) {
  TestWorld world;
  world.GetStore().SetInt("Tutorial", 1);
  world.GetStore().SetInt("Uang", 1000);
  // The spawner's first customer (a passer-by), then a roll that brings nobody.
  for (int value : {0, 0, 99, 9, 6}) world.GetRandom().QueueInt(value);
  world.StartList(scenes::MakeSceneList(), 1);
  Scene& scene = world.GetScene();
  EXPECT_EQ(scene.Find("triggerNgemis")->Tag(), "Trigger Ngemis");
  EXPECT_NE(scene.Find("kucing")->GetComponent<Kucing>(), nullptr);
  // The front step darkens with the street (here it is day's tint, not white).
  EXPECT_EQ(scene.Find("porch")->GetComponent<platform::SpriteRenderer>()->color,
            WaktuManager::kWarnaSiang);
  WaktuManager& jam = *scene.FindComponent<WaktuManager>();
  jam.tokoTerbuka = false;  // no more customers or rolls while the beggar walks

  GameObject& pengemis = scene.Instantiate(jam.pengemisPrefab, jam.PositionSpawn.back());
  GameObject& tuyul = scene.Instantiate(jam.tuyulPrefab, jam.PositionSpawn.front());
  EXPECT_EQ(pengemis.Name(), "pengemis");
  EXPECT_EQ(tuyul.Name(), "tuyul");
  EXPECT_EQ(pengemis.Tag(), "");
  EXPECT_EQ(tuyul.Tag(), "");
  GameObject* uang = scene.Find("pengemis/mintapanel/pengemisUang");
  ASSERT_NE(uang, nullptr);
  EXPECT_TRUE(uang->tapArea.has_value());
  EXPECT_TRUE(tuyul.tapArea.has_value());
  world.Frames(1);
  EXPECT_EQ(scene.Find("askWord/label", true), nullptr);

  // The thief flashes for a moment after a hit, then shows its own colours.
  auto* gambar = tuyul.GetComponent<platform::SpriteRenderer>();
  world.TapWorld({tuyul.Position().x, tuyul.Position().y});
  EXPECT_EQ(gambar->color, KedipTuyul::kWarnaKedip);
  world.Frames(10);
  EXPECT_EQ(gambar->color, platform::Color{});

  ASSERT_TRUE(
      world.FramesUntil([&] { return pengemis.GetComponent<Pengemis>()->nunggu; }, 60 * 60));
  GameObject* teks = scene.Find("askWord/label", true);
  ASSERT_NE(teks, nullptr);
  EXPECT_EQ(teks->GetComponent<platform::Text>()->Entry(), "mintaSedekah");
  EXPECT_EQ(world.GetRandom().Failures(), "");
}

}  // namespace
