// A save edited by hand or written by another program: every value the game
// never writes is brought into range before the street is built, with one log
// line, and no purchase ever pays the player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Others/BatasSimpanan.h"
#include "Scripts/TokoScript/KesabaranPembeli.h"
#include "Scripts/TokoScript/Pembayaran.h"
#include "Scripts/TokoScript/SpawnPembeli.h"
#include "scenes/SceneList.h"
#include "support/TestWorld.h"

namespace {

using testing::HasSubstr;
using testing_support::TestWorld;

// Stores values the game would not write, lets the bounds code run, then reads back both the store
// and the log. The table tests call BatasSimpanan::Rapikan directly with the limits from
// Tertinggi(), in a fresh TestWorld for each case, so the number of log lines belongs to one
// stored value. The last test instead starts the scene list on an edited store and checks what the
// built scene left there. In between, a payment with a negative price must leave the money alone.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The expected columns below depend on these tops: a stored LevelPeralatan_bangku of 6 comes back
// as 5 and a LevelSpawn of 8 as 6. Change a number here and the matching rows must change too.
BatasSimpanan::LevelTertinggi Tertinggi() {
  BatasSimpanan::LevelTertinggi tertinggi;
  tertinggi.bahan = {10, 10, 10, 10};
  tertinggi.peralatan = {5, 5, 5};
  tertinggi.gerobak = 15;
  tertinggi.sabar = 20;
  tertinggi.spawn = 6;
  return tertinggi;
}

struct IntCase {
  const char* key;
  int stored;
  int used;  // the same as `stored` when it is in range: no log line then
};

TEST(SaveBounds, IntegerValuesOutOfRangeAreBroughtIntoRangeWithOneLineEach) {
  // The lower bound differs by key: LevelBahan_ and LevelPeralatan_ stop at 1, while
  // LevelGerobak_, LevelSabar and LevelSpawn may be 0. Bahasa does not go to the nearest bound: 2
  // becomes 0 although 1 is valid.
  const std::vector<IntCase> cases = {
      {"Uang", -5, 0},
      {"Uang", 0, 0},
      {"Uang", kIntMax, kIntMax},
      {"Terjual", kIntMin, 0},
      {"StokMie", -1, 0},
      {"StokSawi", 40, 40},
      {"LevelBahan_mie", -3, 1},
      {"LevelBahan_ayam", kIntMax, 10},
      {"LevelBahan_sawi", 10, 10},
      {"LevelPeralatan_bangku", 6, 5},
      {"LevelPeralatan_meja", 0, 1},
      {"LevelGerobak_", kIntMax, 15},
      {"LevelGerobak_", -7, 0},
      {"LevelGerobak_", 1, 1},
      {"LevelSabar", -2, 0},
      {"LevelSabar", 20, 20},
      {"LevelSpawn", 8, 6},
      {"LevelSpawn", 0, 0},
      {"Meja2", 2, 1},
      {"Meja3", -1, 0},
      {"Meja4", 1, 1},
      {"Bahasa", 2, 0},
      {"Bahasa", -1, 0},
      {"Bahasa", 1, 1},
      {"Jam", kIntMax, 22},
      {"Jam", 3, 3},
      {"Jam", 22, 22},
      {"Menit", kIntMax, 59},
      {"Menit", -1, 0},
      {"Menit", 59, 59},
      {"Hari", 0, 1},
      {"Hari", kIntMax, kIntMax},
      {"HariTerjual", -4, 0},
      {"HariUang", kIntMin, 0},
      {"HariHilangStok", 3, 3},
      {"HariHilangSabar", -1, 0},
  };
  for (const IntCase& c : cases) {
    TestWorld world;
    world.GetStore().SetInt(c.key, c.stored);
    BatasSimpanan::Rapikan(world.GetStore(), world.GetLocalization(), world.GetLog(), Tertinggi());
    // No row expects -99, so a value that was erased instead of corrected fails here.
    EXPECT_EQ(world.GetStore().GetInt(c.key, -99), c.used) << c.key << " " << c.stored;
    if (c.used == c.stored) {
      EXPECT_TRUE(world.GetLog().Lines().empty()) << c.key << " " << c.stored;
      continue;
    }
    // Fatal, because front() below needs a line to exist.
    ASSERT_EQ(world.GetLog().Lines().size(), 1u) << c.key << " " << c.stored;
    const std::string line = world.GetLog().Lines().front().text;
    // With the quotes, a line about "HariUang" does not pass for one about "Uang".
    EXPECT_THAT(line, HasSubstr(std::string("\"") + c.key + "\""));
    EXPECT_THAT(line, HasSubstr("held " + std::to_string(c.stored)));
    EXPECT_THAT(line, HasSubstr("using " + std::to_string(c.used)));
  }
}

TEST(SaveBounds, ARatingThatIsNotANumberOrOutOfRangeIsBroughtIntoRange) {
  struct Case {
    float stored;
    float used;
    const char* logged;
  };
  // NaN compares false with both bounds, so an ordinary clamp may let it through; it has to end as
  // 0. Infinity still orders normally and ends at 5.
  const std::vector<Case> cases = {
      {std::nanf(""), 0.0f, "held nan"}, {-0.5f, 0.0f, "held -0.5"},
      {7.0f, 5.0f, "using 5"},           {std::numeric_limits<float>::infinity(), 5.0f, "held inf"},
      {4.25f, 4.25f, nullptr},
  };
  // The day's opening rating is held to the same range.
  for (const char* key : {"Rating", "HariRatingBuka"}) {
    for (const Case& c : cases) {
      TestWorld world;
      world.GetStore().SetFloat(key, c.stored);
      BatasSimpanan::Rapikan(world.GetStore(), world.GetLocalization(), world.GetLog(),
                             Tertinggi());
      // Exact equality works because 0, 5 and 4.25 have exact float forms. A NaN left in the store
      // equals nothing and fails.
      EXPECT_EQ(world.GetStore().GetFloat(key, -1.0f), c.used) << key << " " << c.stored;
      if (!c.logged) {
        EXPECT_TRUE(world.GetLog().Lines().empty());
        continue;
      }
      ASSERT_EQ(world.GetLog().Lines().size(), 1u) << key << " " << c.stored;
      EXPECT_THAT(world.GetLog().Lines().front().text, HasSubstr(c.logged));
    }
  }
}

TEST(SaveBounds, AbsentKeysStayAbsentAndALevelUnderTheOldNameIsFound) {
  TestWorld world;
  // A save from before the entry keys: the chicken's level under its name.
  world.GetStore().SetInt("LevelBahan_" + world.GetLocalization().Get("Text", "ayam"), 99);
  BatasSimpanan::Rapikan(world.GetStore(), world.GetLocalization(), world.GetLog(), Tertinggi());
  // The 99 stored under the translated name is both moved to the entry key and cut to 10, yet the
  // log gains just one line.
  EXPECT_EQ(world.GetStore().GetInt("LevelBahan_ayam", -1), 10);
  for (const char* key :
       {"Uang", "Rating", "LevelSabar", "Jam", "Bahasa", "LevelBahan_mie", "Hari", "HariUang"}) {
    // HasKey is asked because reading with a default would hide a key that the bounds code had
    // created.
    EXPECT_FALSE(world.GetStore().HasKey(key)) << key;
  }
  EXPECT_EQ(world.GetLog().Lines().size(), 1u);
}

TEST(SaveBounds, ANegativePriceIsNeverPaidOut) {
  TestWorld world;
  std::optional<platform::GameObject*> panel;
  world.Start([&](platform::Scene& scene) { panel = &scene.CreateObject("panel"); });
  (*panel)->SetActive(false);
  // Plain subtraction would turn 0 into 1000000 here.
  EXPECT_FALSE(Pembayaran::Bayar(world.GetStore(), -1000000, **panel));
  // 0 minus kIntMin is 2147483648, one more than an int holds, so the refusal has to come before
  // any arithmetic.
  EXPECT_FALSE(Pembayaran::Bayar(world.GetStore(), kIntMin, **panel));
  EXPECT_EQ(world.GetStore().GetInt("Uang", 0), 0);
}

// The whole main scene from an edited save: the card sells from level 1 and a
// press with no money pays nothing; the spawner never outruns its last level.
TEST(SaveBounds, TheStreetBuiltFromAnEditedSaveKeepsItsPricesAndPace) {
  TestWorld world;
  platform::Store& store = world.GetStore();
  store.SetInt("Tutorial", 1);
  store.SetInt("LevelSabar", -2);
  store.SetInt("LevelSpawn", 8);
  store.SetInt("Menit", kIntMax);
  for (int value : {0, 0, 99, 9, 6}) world.GetRandom().QueueInt(value);
  world.StartList(scenes::MakeSceneList(), 1);
  world.Frames(1);
  // The table above takes -2 to 0; once the scene has run a frame the stored level is 1.
  EXPECT_EQ(store.GetInt("LevelSabar"), 1);
  EXPECT_EQ(store.GetInt("LevelSpawn"), 6);
  KesabaranPembeli* sabar = nullptr;
  for (platform::GameObject* object : world.GetScene().Objects()) {
    if (auto* card = object->GetComponent<KesabaranPembeli>()) sabar = card;
  }
  ASSERT_NE(sabar, nullptr);
  // The card prices its level only while shown; its page is not the first.
  std::vector<platform::GameObject*> chain;
  for (platform::GameObject* up = &sabar->Object(); up; up = up->Parent()) chain.push_back(up);
  // The chain was collected from the card upwards, so walking it backwards activates each parent
  // before its child.
  for (auto down = chain.rbegin(); down != chain.rend(); ++down) (*down)->SetActive(true);
  world.Frames(1);
  // Uang was never stored, so the press finds no money and the level must stay at 1.
  sabar->UpgradeJam();
  EXPECT_EQ(store.GetInt("Uang", 0), 0);
  EXPECT_EQ(store.GetInt("LevelSabar"), 1);
  // A bound and not an exact minute, so the check does not depend on how far the clock moved
  // during the frames.
  EXPECT_LE(store.GetInt("Menit"), 59);
  EXPECT_TRUE(world.GetLog().Contains("\"LevelSpawn\" held 8"));
}

}  // namespace
