// One customer: the decisions at creation, the walk, the purchase or refusal at
// the buying point, the payment and the rating.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Animator.h"
#include "support/StreetFixture.h"

namespace {

using platform::ObjectRef;
using platform::Vec3;
using testing_support::StreetFixture;
using testing_support::StreetOptions;

// With kursiAktif at 0 no chair is in play, so an eat-in buyer who has paid the stock stays at the
// cart. Tests of the decision, the walk and the purchase then run without a meal starting.
StreetOptions NoChairs() {
  StreetOptions options;
  options.kursiAktif = 0;
  return options;
}

// The chance to buy is (R + 30) in 100, R the rating x 10 rounded with ties to
// the even integer; d of 0 to 5 takes the bowl away. c, then d, then the recipe
// (buyers only) are drawn in that order.
TEST(CustomerDecisions, RatingWeightsTheChanceAndTheDrawsComeInOrder) {
  // One forced set of draws with the expected outcome. resep is empty where the customer must not
  // buy, because no recipe is drawn then.
  struct Case {
    float rating;
    int c;
    int d;
    std::optional<int> resep;
    bool beli;
    bool bungkus;
  };
  // Each pair of rows straddles the limit for one rating. Rating 0.25 gives 2.5, which rounds to
  // the even 2, so the limit is 32: c of 31 buys and 32 does not. Rating 0.75 gives 7.5, which
  // rounds to 8, so 37 buys and 38 does not. The d values 5 and 6 test the edge between take-away
  // and eat-in.
  const Case cases[] = {
      {0.0f, 29, 6, 2, true, false},  {0.0f, 30, 0, std::nullopt, false, false},
      {5.0f, 79, 5, 1, true, true},   {5.0f, 80, 9, std::nullopt, false, false},
      {0.25f, 31, 0, 0, true, true},  {0.25f, 32, 0, std::nullopt, false, false},
      {0.75f, 37, 7, 2, true, false}, {0.75f, 38, 7, std::nullopt, false, false},
      {2.0f, 49, 6, 1, true, false},  {2.0f, 50, 3, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    StreetFixture street;
    street.world.GetStore().SetFloat("Rating", c.rating);
    street.Start(NoChairs());
    street.IsiStok(50);
    ObjectRef ref = street.BuatPembeli(StreetFixture::kKiri, c.c, c.d, c.resep);
    Pembeli& pembeli = *street.Dapat(ref);
    SCOPED_TRACE(testing::Message() << "rating " << c.rating << " c " << c.c << " d " << c.d);
    // A leftover draw would mean the customer skipped one of its decisions, and a later draw would
    // then receive the wrong number.
    EXPECT_EQ(street.world.GetRandom().PendingInts(), 0u);
    EXPECT_EQ(pembeli.NiatBeli, c.beli);
    EXPECT_EQ(pembeli.Bungkus, c.bungkus);
    // A customer who does not buy keeps the recipe index at -1.
    EXPECT_EQ(pembeli.indexresep, c.resep.value_or(-1));
    EXPECT_TRUE(pembeli.JalanKanan);
    EXPECT_TRUE(pembeli.anim->GetBool("isJalan"));
    // Passers-by and take-away buyers go 15 seconds after creation; eat-in
    // buyers stay (with no chair in play nobody serves them).
    street.world.Frames(899);
    // At 60 frames a second 15 seconds are 900 frames, so after 899 even the customers due to go
    // must still exist.
    EXPECT_TRUE(ref);
    street.world.Frames(1);
    // The reference pembeli may point at a destroyed customer by now, so this check uses only ref,
    // which turns false once its object is gone.
    EXPECT_EQ(static_cast<bool>(ref), c.beli && !c.bungkus);
  }
}

TEST(CustomerDecisions, ACustomerRightOfTheCartIsMirroredAndTurnsToTheRightOnAnEatInPurchase) {
  StreetFixture street;
  street.Start(NoChairs());
  street.IsiStok(50);
  // c of 99 is above every possible limit, so this one passes by. The next has c of 0 and d of 9,
  // which always makes an eat-in buyer.
  ObjectRef lewat = street.BuatPembeli({8.0f, 0.0f, 0.0f}, 99, 0);
  ObjectRef makan = street.BuatPembeli({2.0f, 0.0f, 0.0f}, 0, 9, 0);
  EXPECT_FALSE(street.Dapat(lewat)->JalanKanan);
  EXPECT_FLOAT_EQ(lewat->LocalScale().x, -1.0f);
  EXPECT_FLOAT_EQ(makan->LocalScale().x, -1.0f);
  street.world.Frames(60);
  EXPECT_TRUE(street.Dapat(makan)->Beli);
  // The purchase undoes the mirroring set at creation: the scale goes from -1 back to 1.
  EXPECT_FLOAT_EQ(makan->LocalScale().x, 1.0f);
}

TEST(CustomerWalk, BuyersWalkStraightToTheCartAndStopPassersByWalkAlongX) {
  StreetFixture street;
  street.Start(NoChairs());
  street.IsiStok(50);
  ObjectRef pembeli = street.BuatPembeli({-3.0f, 4.0f, 2.0f}, 0, 9, 0);
  ObjectRef lewat = street.BuatPembeli({8.0f, 1.0f, 0.5f}, 99, 0);
  street.world.Frames(30);
  // Walking speed is 4 units a second, so 30 frames cover 2 units. The buyer starts 5 units from
  // the cart in x and y, and 2/5 of the way from (-3, 4) is (-1.8, 2.4). Depth is not walked
  // gradually: z is already exactly 0.
  Vec3 dekat = pembeli->Position();
  EXPECT_NEAR(dekat.x, -1.8f, 1e-4);
  EXPECT_NEAR(dekat.y, 2.4f, 1e-4);
  EXPECT_EQ(dekat.z, 0.0f);
  EXPECT_NEAR(lewat->Position().x, 6.0f, 1e-4);
  EXPECT_EQ(lewat->Position().y, 1.0f);
  EXPECT_EQ(lewat->Position().z, 0.5f);
  // The remaining 3 units need 45 frames. The frames beyond that show that the buyer stops at the
  // cart instead of walking past it.
  street.world.Frames(90);
  EXPECT_EQ(pembeli->Position(), StreetFixture::kKasir);
  EXPECT_TRUE(street.Dapat(pembeli)->Beli);
}

TEST(CustomerPurchase, EnoughStockBuysAndTakesTheIngredientsShortStockTurnsAway) {
  StreetFixture street;
  street.world.GetStore().SetFloat("Rating", 1.0f);
  street.Start(NoChairs());
  street.IsiStok(1);
  // Recipe index 1 needs two units of chicken and only one is in stock, so this sale must fail. It
  // runs first because the refusal has to leave enough stock for the next customer.
  ObjectRef pendek = street.BuatPembeliDiKasir(false, 1);
  street.world.Frames(1);
  Pembeli& ditolak = *street.Dapat(pendek);
  EXPECT_FALSE(ditolak.NiatBeli);
  EXPECT_FALSE(ditolak.Beli);
  EXPECT_TRUE(ditolak.emotMarah->ActiveSelf());
  // A refusal costs 0.02 of rating, and the stock stays as it was.
  EXPECT_FLOAT_EQ(street.world.GetStore().GetFloat("Rating"), 0.98f);
  EXPECT_EQ(street.world.GetStore().GetInt("StokAyam"), 1);
  // The day's summary counts the refusal as lost to empty stock, not to the wait.
  EXPECT_EQ(street.world.GetStore().GetInt("HariHilangStok"), 1);
  EXPECT_EQ(street.world.GetStore().GetInt("HariHilangSabar"), 0);

  ObjectRef cukup = street.BuatPembeliDiKasir(false, 0);
  street.world.Frames(1);
  EXPECT_TRUE(street.Dapat(cukup)->Beli);
  EXPECT_TRUE(street.Dapat(cukup)->NiatBeli);
  EXPECT_FALSE(street.Dapat(cukup)->emotMarah->ActiveSelf());
  // Recipe index 0 takes one unit of each ingredient, so a stock of one is just enough and ends at
  // zero.
  for (std::string_view kunci : keys::kStok) EXPECT_EQ(street.world.GetStore().GetInt(kunci), 0);

  // The refused customer walks on and goes 10 seconds after the refusal.
  street.world.Frames(598);
  // The refusal fell in the first frame, and 1 + 598 = 599 frames have passed since. The next one
  // completes the 600 frames of ten seconds.
  EXPECT_TRUE(pendek);
  EXPECT_LT(pendek->Position().x, -1.0f);
  street.world.Frames(1);
  EXPECT_FALSE(pendek);
}

TEST(CustomerPurchase, OtherAreasAndCustomersWithoutIntentAreIgnored) {
  StreetFixture street;
  street.Start(NoChairs());
  street.IsiStok(1);
  platform::GameObject& lain = street.world.GetScene().CreateObject("Trigger Ngemis");
  lain.SetTag("Trigger Ngemis");
  lain.SetPosition({-5.0f, 0.0f, 0.0f});
  lain.SetTrigger(platform::TriggerArea{});
  // This customer wants to buy but stands in an area with another tag. A sale would lower the
  // stock and a refusal would show the angry face, so the checks below catch either mistake.
  ObjectRef diSana = street.BuatPembeli({-5.0f, 0.0f, 0.0f}, 0, 9, 2);
  ObjectRef lewat = street.BuatPembeli(StreetFixture::kKasir, 99, 9);
  street.world.Frames(1);
  EXPECT_TRUE(street.Dapat(diSana)->NiatBeli);
  EXPECT_FALSE(street.Dapat(diSana)->emotMarah->ActiveSelf());
  EXPECT_FALSE(street.Dapat(lewat)->emotMarah->ActiveSelf());
  EXPECT_FALSE(street.Dapat(lewat)->Beli);
  EXPECT_EQ(street.world.GetStore().GetInt("StokMie"), 1);
}

// Both reach the cart in one frame: the second is checked against the stock the
// first left, so the last units are not sold twice.
TEST(CustomerPurchase, TwoCustomersInOneFrameAreNotSoldTheSameStock) {
  StreetFixture street;
  street.Start();
  street.IsiStok(1);
  // Both are take-away buyers, whose sale is booked in the same frame, so the sold count and the
  // money can be checked at once.
  ObjectRef pertama = street.BuatPembeliDiKasir(true, 0);
  ObjectRef kedua = street.BuatPembeliDiKasir(true, 0);
  street.world.Frames(1);
  EXPECT_TRUE(street.Dapat(pertama)->SuksesBungkus);
  EXPECT_FALSE(street.Dapat(kedua)->SuksesBungkus);
  EXPECT_TRUE(street.Dapat(kedua)->emotMarah->ActiveSelf());
  for (std::string_view kunci : keys::kStok) EXPECT_EQ(street.world.GetStore().GetInt(kunci), 0);
  EXPECT_EQ(street.world.GetStore().GetInt("Terjual"), 1);
  EXPECT_EQ(street.world.GetStore().GetInt("Uang"), 3000);
}

TEST(CustomerPayment, AnEatInMealIsChargedAtThePricesWhenItEnds) {
  StreetFixture street;
  street.world.GetStore().SetFloat("Rating", 2.0f);
  street.world.GetStore().SetInt("Uang", 500);
  street.Start();
  street.IsiStok(10);
  ObjectRef ref = street.BuatPembeliDiKasir(false, 1);
  street.world.Frames(1);
  Pembeli& pembeli = *street.Dapat(ref);
  ASSERT_TRUE(pembeli.sedangMakan);
  EXPECT_TRUE(pembeli.anim->GetBool("isMakan"));
  EXPECT_FALSE(pembeli.anim->GetBool("isJalan"));
  EXPECT_FLOAT_EQ(pembeli.lamaMakan, 10.0f);
  // Chicken goes up a level mid-meal: recipe 2 takes two units of it.
  street.harga->listBahan[2].level = 1;
  // The meal began in the first frame and lasts 10 seconds, or 600 frames. After 599 the customer
  // is still eating and nothing has been booked; the next frame ends the meal and takes the
  // payment.
  street.world.Frames(599);
  EXPECT_TRUE(ref);
  EXPECT_EQ(street.world.GetStore().GetInt("Terjual"), 0);
  street.world.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(street.world.GetStore().GetInt("Terjual"), 1);
  // The 500 already owned counts towards the total but not towards the day's takings, which hold
  // only the 3200 of this meal.
  EXPECT_EQ(street.world.GetStore().GetInt("Uang"), 500 + 3200);
  EXPECT_EQ(street.world.GetStore().GetInt("HariTerjual"), 1);
  EXPECT_EQ(street.world.GetStore().GetInt("HariUang"), 3200);
  // A finished eat-in meal adds 0.005 to the rating.
  EXPECT_FLOAT_EQ(street.world.GetStore().GetFloat("Rating"), 2.005f);
  EXPECT_EQ(street.JumlahUangPopup(), 1);
}

TEST(CustomerPayment, TakeAwayPaysAtOnceLeavesTheRatingAndWalksOffWithTheBag) {
  StreetFixture street;
  street.world.GetStore().SetFloat("Rating", 3.0f);
  street.Start();
  street.IsiStok(10);
  // The level is raised before the purchase because a take-away buyer is charged on reaching the
  // cart, not later.
  street.harga->listBahan[0].level = 2;
  ObjectRef ref = street.BuatPembeliDiKasir(true, 2);
  street.world.Frames(1);
  Pembeli& pembeli = *street.Dapat(ref);
  EXPECT_TRUE(pembeli.SuksesBungkus);
  // Beli marks an eat-in purchase, so it stays false here. NiatBeli is cleared as well, whereas an
  // eat-in buyer keeps it after buying.
  EXPECT_FALSE(pembeli.Beli);
  EXPECT_FALSE(pembeli.NiatBeli);
  EXPECT_EQ(pembeli.hargaBeli, 3400);
  EXPECT_TRUE(pembeli.bungkusan->ActiveSelf());
  EXPECT_EQ(street.world.GetStore().GetInt("Uang"), 3400);
  EXPECT_EQ(street.world.GetStore().GetInt("Terjual"), 1);
  EXPECT_EQ(street.world.GetStore().GetInt("HariUang"), 3400);
  EXPECT_FLOAT_EQ(street.world.GetStore().GetFloat("Rating"), 3.0f);
  EXPECT_EQ(street.JumlahUangPopup(), 1);
  // A take-away buyer must not wait in the queue.
  EXPECT_THAT(street.spawner->antrian, testing::IsEmpty());
  float x = ref->Position().x;
  street.world.Frames(30);
  EXPECT_NEAR(ref->Position().x, x - 2.0f, 1e-4);
}

TEST(CustomerPayment, RatingStaysWithinZeroAndFive) {
  struct Case {
    float before;
    bool makan;  // an eat-in meal paid, else a refusal at the cart
    float after;
  };
  // A meal adds 0.005 and a refusal takes 0.02, so 4.998 would become 5.003 and 0.01 would become
  // -0.01 without the limits. The rows at 2.5 and 0.0 with a meal show the plain steps.
  const Case cases[] = {
      {4.998f, true, 5.0f}, {5.0f, true, 5.0f},  {0.0f, true, 0.005f},
      {0.01f, false, 0.0f}, {0.0f, false, 0.0f}, {2.5f, false, 2.48f},
  };
  for (const Case& c : cases) {
    StreetFixture street;
    street.world.GetStore().SetFloat("Rating", c.before);
    street.Start();
    // An empty stock forces the refusal, whatever the recipe.
    street.IsiStok(c.makan ? 10 : 0);
    street.BuatPembeliDiKasir(false, 0);
    // A paid meal needs one frame for the purchase and 600 for eating; a refusal happens in the
    // first frame.
    street.world.Frames(c.makan ? 601 : 1);
    EXPECT_FLOAT_EQ(street.world.GetStore().GetFloat("Rating"), c.after) << c.before;
  }
}

TEST(CustomerPayment, MoneyAndSoldCountSaturateInsteadOfWrapping) {
  StreetFixture street;
  // Only 100 below the largest int, the money cannot hold a sale of 3000. A plain addition would
  // be signed overflow, which is undefined behaviour in C++.
  street.world.GetStore().SetInt("Uang", INT_MAX - 100);
  street.world.GetStore().SetInt("Terjual", INT_MAX);
  street.Start();
  street.IsiStok(10);
  street.BuatPembeliDiKasir(true, 0);
  street.world.Frames(1);
  EXPECT_EQ(street.world.GetStore().GetInt("Uang"), INT_MAX);
  EXPECT_EQ(street.world.GetStore().GetInt("Terjual"), INT_MAX);
}

}  // namespace
