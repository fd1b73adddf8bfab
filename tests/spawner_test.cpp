// The spawner: customers made while the shop is open, and the pass that serves
// take-away buyers, seats eat-in buyers or queues them, and drops the angry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Scripts/Others/BarKesabaran.h"
#include "platform/core/Animator.h"
#include "support/StreetFixture.h"

namespace {

using platform::GameObject;
using platform::ObjectRef;
using platform::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::StreetFixture;
using testing_support::StreetOptions;

StreetOptions OneChair(float lamaNunggu = 100.0f) {
  StreetOptions options;
  options.kursiAktif = 1;
  options.lamaNunggu = lamaNunggu;
  return options;
}

// Something sitting on the chair for good.
void Occupy(StreetFixture& street, Kursi& kursi) {
  street.world.GetScene().CreateObject("penghuni", &kursi.Object());
}

void ExpectAtSlot(const ObjectRef& ref, int slot) {
  ASSERT_TRUE(ref);
  Vec3 at = ref->Position();
  EXPECT_FLOAT_EQ(at.x, -1.0f * static_cast<float>(slot + 1)) << "slot " << slot;
  EXPECT_FLOAT_EQ(at.y, StreetFixture::kAntrian.y);
  EXPECT_FLOAT_EQ(at.z, 0.0f);
}

TEST(SpawnerPass, TakeAwayBuyersAreServedWhateverStateTheChairIsIn) {
  enum class Chair { Free, Taken, Dirty };
  for (Chair state : {Chair::Free, Chair::Taken, Chair::Dirty}) {
    StreetFixture street;
    street.Start(OneChair());
    street.IsiStok(10);
    Kursi& kursi = *street.kursi[0];
    if (state == Chair::Taken) Occupy(street, kursi);
    if (state == Chair::Dirty) kursi.sedangKotor = true;
    street.world.Frames(1);
    ObjectRef ref = street.BuatPembeliDiKasir(true, 0);
    street.world.Frames(1);
    SCOPED_TRACE(static_cast<int>(state));
    EXPECT_TRUE(street.Dapat(ref)->SuksesBungkus);
    EXPECT_FALSE(street.Dapat(ref)->Mengantri);
    EXPECT_THAT(street.spawner->antrian, IsEmpty());
    EXPECT_EQ(street.world.GetStore().GetInt("Uang"), 3000);
  }
}

TEST(SpawnerPass, AnEatInBuyerSitsAtTheFirstFreeChair) {
  StreetFixture street;
  street.Start();
  street.IsiStok(10);
  ObjectRef ref = street.BuatPembeliDiKasir(false, 0);
  street.world.Frames(1);
  Kursi& pertama = *street.kursi[0];
  Kursi& kedua = *street.kursi[1];
  EXPECT_EQ(ref->Parent(), &pertama.Object());
  EXPECT_EQ(ref->Position(), pertama.Object().Position());
  Pembeli& pembeli = *street.Dapat(ref);
  EXPECT_TRUE(pembeli.sedangMakan);
  EXPECT_FALSE(pembeli.Beli);
  EXPECT_FALSE(pembeli.NiatBeli);
  EXPECT_THAT(street.spawner->pembeliAktif, ElementsAre(ref));
  street.world.Frames(1);
  EXPECT_TRUE(pertama.ditempati);
  EXPECT_TRUE(pertama.mangkokMie->ActiveSelf());
  EXPECT_FALSE(kedua.ditempati);
  EXPECT_FALSE(kedua.mangkokMie->ActiveSelf());
}

// A dirty, empty chair is not free: the buyer met there joins the queue, and
// the next free chair takes the head of the queue in the same pass.
TEST(SpawnerPass, ADirtyChairIsPassedOverThroughTheQueue) {
  StreetFixture street;
  street.Start();
  street.IsiStok(10);
  street.kursi[0]->sedangKotor = true;
  ObjectRef ref = street.BuatPembeliDiKasir(false, 0);
  street.world.Frames(1);
  EXPECT_EQ(ref->Parent(), &street.kursi[1]->Object());
  EXPECT_FALSE(street.Dapat(ref)->Mengantri);
  EXPECT_THAT(street.spawner->antrian, IsEmpty());
}

TEST(SpawnerPass, BuyersQueueBehindTheCartAndTheHeadSitsWhenTheChairIsCleared) {
  StreetFixture street;
  street.Start(OneChair());
  street.IsiStok(50);
  ObjectRef makan = street.BuatPembeliDiKasir(false, 0);
  street.world.Frames(1);
  ASSERT_EQ(makan->Parent(), &street.kursi[0]->Object());
  std::vector<ObjectRef> antri;
  for (int i = 0; i < 3; ++i) {
    antri.push_back(street.BuatPembeliDiKasir(false, 0));
    street.world.Frames(1);
    EXPECT_TRUE(street.Dapat(antri.back())->Mengantri);
  }
  EXPECT_EQ(street.spawner->antrian, antri);
  for (int slot = 0; slot < 3; ++slot) ExpectAtSlot(antri[slot], slot);
  EXPECT_TRUE(street.Dapat(antri[0])->anim->GetBool("isBerdiri"));
  EXPECT_FALSE(street.Dapat(antri[0])->anim->GetBool("isJalan"));

  // The meal ends and the bowl turns dirty together; until the bowl is tapped
  // away the chair takes nobody.
  street.world.FramesUntil([&] { return !makan; }, 700);
  street.world.Frames(120);
  EXPECT_TRUE(street.kursi[0]->sedangKotor);
  EXPECT_FALSE(street.kursi[0]->ditempati);
  EXPECT_EQ(street.spawner->antrian.size(), 3u);
  EXPECT_THAT(street.spawner->pembeliAktif, IsEmpty());

  street.world.TapWorld({3.0f, -1.5f});
  EXPECT_EQ(antri[0]->Parent(), &street.kursi[0]->Object());
  EXPECT_EQ(antri[0]->Position(), street.kursi[0]->Object().Position());
  // Seated, the head's patience bar goes; those still queued keep theirs.
  street.world.Frames(1);
  EXPECT_FALSE(street.Dapat(antri[0])->barKesabaran->Object().ActiveSelf());
  EXPECT_TRUE(street.Dapat(antri[1])->barKesabaran->Object().ActiveSelf());
  EXPECT_FALSE(street.Dapat(antri[0])->Mengantri);
  EXPECT_TRUE(street.Dapat(antri[0])->sedangMakan);
  EXPECT_THAT(street.spawner->antrian, ElementsAre(antri[1], antri[2]));
  ExpectAtSlot(antri[1], 0);
  ExpectAtSlot(antri[2], 1);
}

// The patience is the template's lamaNunggu plus a second per "LevelSabar";
// the bar over the head empties over exactly that wait and goes with it.
TEST(SpawnerPass, AnAngryCustomerLeavesTheQueueAndThoseBehindMoveUp) {
  struct Case {
    int levelSabar;
    int marahFrame;
  };
  for (const Case& c : {Case{0, 302}, Case{3, 482}}) {
    StreetFixture street;
    street.world.GetStore().SetFloat("Rating", 1.0f);
    street.world.GetStore().SetInt("LevelSabar", c.levelSabar);
    street.Start(OneChair(5.0f));
    street.IsiStok(50);
    Occupy(street, *street.kursi[0]);
    street.world.Frames(1);
    ObjectRef kepala = street.BuatPembeliDiKasir(false, 0);
    street.world.Frames(1);
    ASSERT_TRUE(street.Dapat(kepala)->Mengantri);
    BarKesabaran& bar = *street.Dapat(kepala)->barKesabaran;
    EXPECT_TRUE(bar.Object().ActiveSelf());
    EXPECT_NEAR(bar.Sisa(), 1.0f, 0.01f);
    const float sabar = 5.0f + static_cast<float>(c.levelSabar);
    street.world.Frames(static_cast<int>(30 * sabar));
    EXPECT_NEAR(bar.Sisa(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(bar.isi->LocalScale().x, bar.Sisa());
    street.world.Frames(58 - static_cast<int>(30 * sabar));
    ObjectRef kedua = street.BuatPembeliDiKasir(false, 0);
    ObjectRef ketiga = street.BuatPembeliDiKasir(false, 0);
    street.world.FramesUntil([&] { return street.world.GetEngine().Frame() == c.marahFrame - 1; },
                             1000);
    EXPECT_TRUE(street.Dapat(kepala)->Mengantri) << c.levelSabar;
    EXPECT_LT(bar.Sisa(), 0.01f);
    EXPECT_TRUE(bar.Object().ActiveSelf());
    street.world.Frames(1);
    Pembeli& marah = *street.Dapat(kepala);
    EXPECT_TRUE(marah.marah);
    EXPECT_TRUE(marah.kecewa);
    EXPECT_FALSE(marah.Mengantri);
    EXPECT_FALSE(marah.Beli);
    EXPECT_TRUE(marah.emotMarah->ActiveSelf());
    EXPECT_FLOAT_EQ(street.world.GetStore().GetFloat("Rating"), 0.98f);
    EXPECT_EQ(street.world.GetStore().GetInt("HariHilangSabar"), 1);
    EXPECT_EQ(street.world.GetStore().GetInt("HariHilangStok"), 0);
    // Made at the cart's x it walks towards decreasing x, mirrored again.
    EXPECT_FLOAT_EQ(kepala->LocalScale().x, -1.0f);
    street.world.Frames(1);
    EXPECT_FALSE(bar.Object().ActiveSelf());
    EXPECT_THAT(street.spawner->antrian, ElementsAre(kedua, ketiga));
    ExpectAtSlot(kedua, 0);
    ExpectAtSlot(ketiga, 1);
    EXPECT_LT(kepala->Position().x, -1.0f);
    street.world.Frames(598);
    EXPECT_TRUE(kepala);
    street.world.Frames(1);
    EXPECT_FALSE(kepala);
  }
}

// The head gives up in the frame before its chair frees: the chair goes to
// the one behind it, and the angry one walks off instead of sitting down.
TEST(SpawnerPass, AHeadThatJustGaveUpLeavesTheFreedChairToTheNext) {
  StreetFixture street;
  street.Start(OneChair(5.0f));
  street.IsiStok(50);
  GameObject& penghuni =
      street.world.GetScene().CreateObject("penghuni", &street.kursi[0]->Object());
  street.world.Frames(1);
  ObjectRef kepala = street.BuatPembeliDiKasir(false, 0);
  street.world.Frames(1);
  ObjectRef kedua = street.BuatPembeliDiKasir(false, 0);
  street.world.Frames(1);
  ASSERT_THAT(street.spawner->antrian, ElementsAre(kepala, kedua));
  street.world.FramesUntil([&] { return street.world.GetEngine().Frame() == 301; }, 1000);
  street.world.GetScene().Remove(penghuni);
  street.world.Frames(1);
  ASSERT_TRUE(street.Dapat(kepala)->marah);
  street.world.Frames(1);
  EXPECT_EQ(kepala->Parent(), nullptr);
  EXPECT_FALSE(street.Dapat(kepala)->sedangMakan);
  EXPECT_EQ(kedua->Parent(), &street.kursi[0]->Object());
  EXPECT_TRUE(street.Dapat(kedua)->sedangMakan);
  EXPECT_THAT(street.spawner->antrian, IsEmpty());
}

TEST(SpawnerPass, WithNoChairInPlayNobodyIsServed) {
  StreetOptions options;
  options.kursiAktif = 0;
  StreetFixture street;
  street.Start(options);
  street.IsiStok(50);
  ObjectRef bungkus = street.BuatPembeliDiKasir(true, 0);
  ObjectRef makan = street.BuatPembeliDiKasir(false, 0);
  street.world.Frames(900);
  EXPECT_FALSE(bungkus);
  EXPECT_TRUE(street.Dapat(makan)->Beli);
  EXPECT_EQ(makan->Parent(), nullptr);
  EXPECT_EQ(street.world.GetStore().GetInt("Uang"), 0);
  EXPECT_EQ(street.world.GetStore().GetInt("StokMie"), 48);
}

// Every turn of the spawning routine draws a template and a spawn point; the
// first turn runs at creation and waits the configured 4 seconds, every later
// wait is 4 - 0.5 x "LevelSpawn".
TEST(Spawning, TheIntervalShrinksWithTheSpawnLevel) {
  struct Case {
    int level;
    float interval;
  };
  for (const Case& c : {Case{0, 4.0f}, Case{1, 3.5f}, Case{6, 1.0f}, Case{7, 0.5f}}) {
    StreetFixture street;
    street.world.GetStore().SetInt("LevelSpawn", c.level);
    platform::ScriptedRandom& random = street.world.GetRandom();
    auto queuePasserBy = [&](int point) {
      for (int value : {0, point, 99, 9}) random.QueueInt(value);
    };
    queuePasserBy(0);
    random.QueueInt(6);  // the clock's first visitor roll: nobody
    queuePasserBy(1);
    queuePasserBy(0);
    StreetOptions options;
    options.tokoTerbuka = true;
    street.Start(options);
    EXPECT_EQ(street.JumlahPembeli(), 1);
    street.world.Frames(239);
    EXPECT_FLOAT_EQ(street.spawner->WaktuSpawn, c.interval);
    EXPECT_EQ(street.JumlahPembeli(), 1);
    street.world.Frames(1);
    ASSERT_EQ(street.JumlahPembeli(), 2) << c.level;
    EXPECT_GT(street.world.GetScene().FindAllWithTag("Pembeli")[1]->Position().x, 7.0f);
    int frames = static_cast<int>(c.interval * 60.0f);
    street.world.Frames(frames - 1);
    EXPECT_EQ(street.JumlahPembeli(), 2) << c.level;
    street.world.Frames(1);
    EXPECT_EQ(street.JumlahPembeli(), 3) << c.level;
    EXPECT_EQ(random.PendingInts(), 0u);
    street.jam->tokoTerbuka = false;
  }
}

TEST(Spawning, AnExtraCustomerAtMostEveryTwoSecondsAndNoneWhileClosed) {
  StreetFixture street;
  street.Start();
  platform::ScriptedRandom& random = street.world.GetRandom();
  street.jam->tokoTerbuka = true;
  for (int value : {0, 0, 99, 9}) random.QueueInt(value);
  random.QueueInt(6);  // the clock's visitor roll in the first frame: nobody
  street.spawner->SpawnPembeli();
  EXPECT_EQ(street.JumlahPembeli(), 1);
  EXPECT_TRUE(street.spawner->jeda);
  street.world.Frames(60);
  // Paused: the template and the point are drawn all the same.
  random.QueueInt(0);
  random.QueueInt(1);
  street.spawner->SpawnPembeli();
  EXPECT_EQ(random.PendingInts(), 0u);
  EXPECT_EQ(street.JumlahPembeli(), 1);
  street.world.Frames(59);
  EXPECT_TRUE(street.spawner->jeda);
  street.world.Frames(1);
  EXPECT_FALSE(street.spawner->jeda);
  street.jam->tokoTerbuka = false;
  street.spawner->SpawnPembeli();
  EXPECT_EQ(street.JumlahPembeli(), 1);
  EXPECT_FALSE(street.spawner->jeda);
}

}  // namespace
