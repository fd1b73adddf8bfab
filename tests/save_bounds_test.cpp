// A save edited by hand or written by another program: every value the game
// never writes is brought into range before the street is built, with one log
// line, and no purchase ever pays the player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Others/BatasSimpanan.h"
#include "Scripts/Others/SaveSchema.h"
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

keys::Limits Tertinggi() {
  keys::Limits limits;
  limits.levelBahan = {10, 9, 8, 7};
  limits.levelPeralatan = {5, 4, 3};
  limits.levelGerobak = 15;
  limits.levelSabar = 20;
  limits.levelSpawn = 6;
  return limits;
}

std::string Shown(double value, keys::Kind kind) {
  if (kind == keys::Kind::Int) return std::to_string(static_cast<long long>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

struct SchemaCase {
  std::string key;
  keys::Kind kind;
  double stored;
  double used;
};

void Store(platform::Store& store, const SchemaCase& c) {
  if (c.kind == keys::Kind::Int) {
    store.SetInt(c.key, static_cast<int>(c.stored));
  } else {
    store.SetFloat(c.key, static_cast<float>(c.stored));
  }
}

// The value the store holds under the case's key, of the case's kind.
double Held(const platform::Store& store, const SchemaCase& c) {
  return c.kind == keys::Kind::Int ? store.GetInt(c.key, -99) : store.GetFloat(c.key, -99.0f);
}

// The value the check should leave, as the store holds it (a float rounds to 32 bits).
double Used(const SchemaCase& c) {
  return c.kind == keys::Kind::Int ? static_cast<int>(c.used) : static_cast<float>(c.used);
}

// Each key of the schema just below and just above its bounds, and at both.
std::vector<SchemaCase> CasesAtTheBounds() {
  std::vector<SchemaCase> cases;
  for (const keys::KeyDef& def : keys::Schema()) {
    const std::string key(def.name.View());
    const double low = def.low;
    const double high = keys::High(def, Tertinggi());
    const double step = def.kind == keys::Kind::Int ? 1.0 : 0.5;
    const double outside = def.choice ? def.defaultValue : 0.0;
    cases.push_back({key, def.kind, low, low});
    cases.push_back({key, def.kind, high, high});
    cases.push_back({key, def.kind, low - step, def.choice ? outside : low});
    if (high < kIntMax) cases.push_back({key, def.kind, high + step, def.choice ? outside : high});
  }
  return cases;
}

TEST(SaveBounds, EveryKeyOutOfItsBoundsIsBroughtIntoThemWithOneLine) {
  for (const SchemaCase& c : CasesAtTheBounds()) {
    TestWorld world;
    platform::Store& store = world.GetStore();
    Store(store, c);
    BatasSimpanan::Rapikan(store, world.GetLocalization(), world.GetLog(), Tertinggi());
    const std::string what = c.key + " " + Shown(c.stored, c.kind);
    EXPECT_EQ(Held(store, c), Used(c)) << what;
    if (c.used == c.stored) {
      EXPECT_TRUE(world.GetLog().Lines().empty()) << what;
      continue;
    }
    ASSERT_EQ(world.GetLog().Lines().size(), 1u) << what;
    const std::string line = world.GetLog().Lines().front().text;
    EXPECT_THAT(line, HasSubstr("\"" + c.key + "\""));
    EXPECT_THAT(line, HasSubstr("held " + Shown(c.stored, c.kind)));
    EXPECT_THAT(line, HasSubstr("using " + Shown(c.used, c.kind)));
  }
}

// A value of the other kind that does not convert is the key's default, told once.
TEST(SaveBounds, EveryKeyHeldAsTheOtherKindIsItsDefaultWithOneLine) {
  for (const keys::KeyDef& def : keys::Schema()) {
    const std::string key(def.name.View());
    TestWorld world;
    platform::Store& store = world.GetStore();
    if (def.kind == keys::Kind::Int) {
      store.SetFloat(key, 2.5f);
    } else {
      store.SetInt(key, 16777217);
    }
    BatasSimpanan::Rapikan(store, world.GetLocalization(), world.GetLog(), Tertinggi());
    if (def.kind == keys::Kind::Int) {
      EXPECT_EQ(store.GetInt(key, -99), static_cast<int>(def.defaultValue)) << key;
    } else {
      EXPECT_EQ(store.GetFloat(key, -99.0f), static_cast<float>(def.defaultValue)) << key;
    }
    ASSERT_EQ(world.GetLog().Lines().size(), 1u) << key;
    EXPECT_THAT(world.GetLog().Lines().front().text, HasSubstr("\"" + key + "\" held "));
    EXPECT_TRUE(store.TakeProblems().empty()) << key << ": told twice";
  }
}

// The bounds that stopped edited saves from paying again, by value.
TEST(SaveBounds, TheBoundsThatKeepEditedSavesFromPaying) {
  const std::vector<SchemaCase> cases = {
      {"SpinCount", keys::Kind::Int, kIntMax, 429496}, {"Quest_0_Claimed", keys::Kind::Int, 2, 1},
      {"Quest_17_Completed", keys::Kind::Int, 2, 1},   {"IklanDitonton", keys::Kind::Int, -1, 0},
      {"KoleksiSumpit", keys::Kind::Int, 5, 1},        {"musicVolume", keys::Kind::Float, 1.5, 1},
      {"soundVolume", keys::Kind::Float, -0.5, 0},     {"Bahasa", keys::Kind::Int, 7, 0},
      {"LevelBahan_bumbu", keys::Kind::Int, 10, 9},
  };
  for (const SchemaCase& c : cases) {
    TestWorld world;
    platform::Store& store = world.GetStore();
    Store(store, c);
    BatasSimpanan::Rapikan(store, world.GetLocalization(), world.GetLog(), Tertinggi());
    EXPECT_EQ(Held(store, c), Used(c)) << c.key;
    EXPECT_EQ(world.GetLog().Lines().size(), 1u) << c.key;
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
  EXPECT_EQ(world.GetStore().GetInt("LevelBahan_ayam", -1), 8);
  for (const char* key :
       {"Uang", "Rating", "LevelSabar", "Jam", "Bahasa", "LevelBahan_mie", "Hari", "HariUang"}) {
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
