// Tables, chairs and dirty bowls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/StreetFixture.h"

namespace {

using platform::ObjectRef;
using testing_support::StreetFixture;
using testing_support::StreetOptions;

TEST(Tables, OnlyBoughtTablesAreShownAndTheirChairsComeIntoPlay) {
  StreetFixture street;
  street.world.GetStore().SetInt("Meja2", 1);
  street.world.GetStore().SetInt("Meja4", -3);
  street.Start();
  street.world.Frames(1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(street.meja->mejaObj[i]->ActiveSelf(), i == 1) << i;
    EXPECT_EQ(street.meja->listmeja[i].terbuka, i == 1) << i;
  }
  ASSERT_EQ(street.spawner->kursi.size(), 3u);
  EXPECT_EQ(street.spawner->kursi[2], &street.kursi[3]->Object());
  // Bought once, shown for good.
  street.world.GetStore().SetInt("Meja2", 0);
  street.world.Frames(1);
  EXPECT_TRUE(street.meja->mejaObj[1]->ActiveSelf());
}

TEST(Chairs, TakenShowsTheFullBowlThenDirtyUntilTheBowlIsTapped) {
  StreetOptions options;
  options.kursiAktif = 1;
  StreetFixture street;
  street.Start(options);
  street.IsiStok(10);
  Kursi& kursi = *street.kursi[0];
  ObjectRef ref = street.BuatPembeliDiKasir(false, 0);
  street.world.Frames(1);
  ASSERT_TRUE(street.Dapat(ref)->sedangMakan);
  street.world.Frames(1);
  EXPECT_TRUE(kursi.ditempati);
  EXPECT_TRUE(kursi.mangkokMie->ActiveSelf());
  EXPECT_FALSE(kursi.sedangKotor);
  EXPECT_FLOAT_EQ(kursi.waktuMangkok, 10.0f);

  street.world.FramesUntil([&] { return kursi.sedangKotor; }, 700);
  EXPECT_EQ(street.world.GetEngine().Frame(), 601);
  EXPECT_TRUE(kursi.mangkokKotor->ActiveSelf());
  EXPECT_FALSE(ref);
  street.world.Frames(1);
  EXPECT_FALSE(kursi.ditempati);
  EXPECT_FALSE(kursi.mangkokMie->ActiveSelf());
  EXPECT_FALSE(kursi.Bebas());

  street.world.TapWorld({3.0f, -1.5f});
  EXPECT_FALSE(kursi.sedangKotor);
  EXPECT_FALSE(kursi.mangkokKotor->ActiveSelf());
  EXPECT_TRUE(kursi.Bebas());
}

// A new save (nothing sold, no hint key) rings its dirty bowls until the first
// tap on one; a save that has sold before never shows the ring.
TEST(Chairs, ANewSavesFirstDirtyBowlIsRingedUntilItIsTapped) {
  struct Case {
    int terjualAtStart;
    int keyAtStart;  // -1: absent
    bool ringed;
  };
  for (const Case& c : {Case{0, -1, true}, Case{12, -1, false}, Case{0, 1, false}}) {
    SCOPED_TRACE(std::to_string(c.terjualAtStart) + " sold, key " + std::to_string(c.keyAtStart));
    StreetOptions options;
    options.kursiAktif = 1;
    StreetFixture street;
    street.world.GetStore().SetInt("Terjual", c.terjualAtStart);
    if (c.keyAtStart >= 0) street.world.GetStore().SetInt("PetunjukMangkok", c.keyAtStart);
    street.Start(options);
    EXPECT_EQ(street.world.GetStore().GetInt("PetunjukMangkok", -1), c.ringed ? 0 : 1);
    street.IsiStok(10);
    Kursi& kursi = *street.kursi[0];
    MangkokKotor& mangkok = *street.mangkokKotor[0];
    street.BuatPembeliDiKasir(false, 0);
    street.world.FramesUntil([&] { return kursi.sedangKotor; }, 700);
    street.world.Frames(1);
    EXPECT_EQ(mangkok.cincin->ActiveInHierarchy(), c.ringed);
    street.world.TapWorld({3.0f, -1.5f});
    EXPECT_FALSE(mangkok.cincin->ActiveInHierarchy());
    EXPECT_EQ(street.world.GetStore().GetInt("PetunjukMangkok", -1), 1);

    // The next dirty bowl has no ring.
    street.BuatPembeliDiKasir(false, 0);
    street.world.FramesUntil([&] { return kursi.sedangKotor; }, 700);
    street.world.Frames(1);
    EXPECT_TRUE(kursi.mangkokKotor->ActiveSelf());
    EXPECT_FALSE(mangkok.cincin->ActiveInHierarchy());
  }
}

// The bowl turns dirty after the eating time taken when the customer sat down;
// an upgrade meanwhile shortens the chair's time from its next frame only.
TEST(Chairs, AnUpgradeShortensLaterBowlsNotTheOneAlreadyOnTheTable) {
  StreetOptions options;
  options.kursiAktif = 1;
  StreetFixture street;
  street.Start(options);
  street.IsiStok(10);
  Kursi& kursi = *street.kursi[0];
  street.world.Frames(1);
  street.BuatPembeliDiKasir(false, 0);
  street.world.Frames(1);
  street.waktuMakan->listPeralatan[1].level = 4;
  street.world.Frames(1);
  EXPECT_FLOAT_EQ(kursi.waktuMangkok, 6.0f);
  street.world.FramesUntil([&] { return kursi.sedangKotor; }, 700);
  EXPECT_EQ(street.world.GetEngine().Frame(), 602);
}

// Tapping the dirty bowl while someone still sits there: the chair stays taken
// until that customer leaves, and is free afterwards.
TEST(Chairs, ABowlTappedWhileTakenLeavesTheChairTakenUntilTheCustomerGoes) {
  StreetOptions options;
  options.kursiAktif = 1;
  StreetFixture street;
  street.Start(options);
  Kursi& kursi = *street.kursi[0];
  platform::GameObject& penghuni =
      street.world.GetScene().CreateObject("penghuni", &kursi.Object());
  kursi.sedangKotor = true;
  kursi.mangkokKotor->SetActive(true);
  street.world.Frames(1);
  street.world.TapWorld({3.0f, -1.5f});
  EXPECT_TRUE(kursi.ditempati);
  EXPECT_FALSE(kursi.sedangKotor);
  EXPECT_FALSE(kursi.Bebas());
  street.world.GetScene().Remove(penghuni);
  street.world.Frames(2);
  EXPECT_TRUE(kursi.Bebas());
}

}  // namespace
