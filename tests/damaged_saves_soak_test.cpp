// Damaged saves drawn from a seeded generator, each opened by the game and played: the
// damaged file is kept as it was, the newest good backup comes back, and the game plays on
// and saves a sound file. The normal run draws each kind of damage once; NOODLECART_SOAK=1
// draws 200.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "Scripts/GameManager/WaktuManager.h"
#include "platform/data/AssetsDir.h"
#include "platform/save/Store.h"
#include "scenes/SceneList.h"
#include "support/DamagedSaves.h"
#include "support/GameRun.h"
#include "support/SaveHistory.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::Store;
using platform::StoreOptions;
using testsupport::Damage;
using Entries = std::vector<std::pair<std::string, platform::StoreValue>>;

using History = testsupport::SaveHistory;

// Order counts as well as content, so equal entries in a different order do not match. Floats are
// compared by their bits: a NaN equals an identical NaN, while 0.0 and -0.0 differ.
bool SameEntries(const Entries& a, const Entries& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const platform::StoreValue& x = a[i].second;
    const platform::StoreValue& y = b[i].second;
    if (a[i].first != b[i].first || x.kind != y.kind) return false;
    bool same = x.kind == platform::StoreValue::Kind::Int
                    ? x.intValue == y.intValue
                    : std::bit_cast<std::uint32_t>(x.floatValue) ==
                          std::bit_cast<std::uint32_t>(y.floatValue);
    if (!same) return false;
  }
  return true;
}

std::vector<fs::path> KeptAside(const fs::path& folder) {
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(folder)) {
    bool aside = entry.path().extension() == ".corrupt" || entry.path().extension() == ".foreign";
    if (aside) kept.push_back(entry.path());
  }
  return kept;
}

// One damaged save, from damage to a sound file after play; failures name the kind and seed.
void RunCase(Damage damage, std::uint32_t seed) {
  SCOPED_TRACE(testsupport::DamageName(damage) + ", seed " + std::to_string(seed));
  History history;
  // Some kinds of damage need a write-ahead log, and the UPDATE supplies a change for it to hold.
  if (testsupport::NeedsWal(damage)) {
    testsupport::DamageWal(history.save, "UPDATE prefs SET value = 4444 WHERE key = 'Uang'", damage,
                           seed);
  } else {
    testsupport::DamageSave(history.save, damage, seed);
  }
  // A failed ASSERT inside a helper returns only from that helper, so the case has to stop itself
  // here.
  if (testing::Test::HasFatalFailure()) return;
  // The bytes are read before the store is opened, because opening may set the file aside.
  std::string damagedBytes = testsupport::Read(history.save);

  std::string notice;
  std::unique_ptr<Store> store = Store::Open(history.save, notice);
  ASSERT_TRUE(store) << notice;
  std::vector<fs::path> kept = KeptAside(history.folder.Path());
  // With nothing set aside, the file was accepted as it stood. That fails the case for the two
  // foreign kinds and for every kind in AllDamage.
  if (kept.empty()) {
    // Only damage that left a sound file may pass unseen.
    bool mustBeSeen = damage == Damage::ForeignFile || damage == Damage::ForeignDatabase ||
                      std::find(testsupport::AllDamage().begin(), testsupport::AllDamage().end(),
                                damage) != testsupport::AllDamage().end();
    EXPECT_FALSE(mustBeSeen) << "the damage went unseen: " << notice;
  } else {
    // Each case has its own History folder, so files from earlier cases cannot add to this count.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(testsupport::Read(kept[0]) == damagedBytes) << "the damaged file was changed";
    // The notice has to name the kept file, so that the player can find it.
    EXPECT_NE(notice.find(kept[0].string()), std::string::npos) << notice;
    // Only a .corrupt file is checked against the backup; a .foreign one skips the comparison.
    if (kept[0].extension() == ".corrupt") {
      EXPECT_TRUE(SameEntries(store->Entries(), history.generation[1]))
          << "not the newest good backup";
    }
  }

  {
    // The store is handed over to the world, and the block ends both before the file is checked
    // and opened again.
    testing_support::TestWorld world;
    world.UseStore(std::move(store));
    world.StartList(scenes::MakeSceneList(), 1);
    world.Frames(240);
    EXPECT_NE(world.GetScene().FindComponent<WaktuManager>(), nullptr) << "the game is not playing";
    world.GetStore().SetInt("Uang", 777);
    world.GetStore().Save();
  }
  EXPECT_EQ(testsupport::CheckSave(history.save, false), "ok");
  std::unique_ptr<Store> reopened = Store::Open(history.save, notice);
  ASSERT_TRUE(reopened);
  // The string still holds whatever the first opening reported, so an empty one also shows that
  // Open clears an old notice.
  EXPECT_EQ(notice, "");
  EXPECT_EQ(reopened->GetInt("Uang", 0), 777);
}

TEST(DamagedSaves, EachKindOfDamageEndsWithTheGamePlaying) {
  std::uint32_t seed = 1;
  // Seeds count up from 1 in the order of the list, so a failing case can be repeated.
  for (Damage damage : testsupport::SoakDamage()) RunCase(damage, seed++);
}

TEST(DamagedSaves, SoakTwoHundredDrawnFromASeed) {
  // Only the presence of the variable matters: even NOODLECART_SOAK=0 turns the soak on.
  if (std::getenv("NOODLECART_SOAK") == nullptr)
    GTEST_SKIP() << "a long soak: ./test --long runs it (or NOODLECART_SOAK=1)";
  // The standard fixes the output of mt19937 for a given seed, so each run draws the same cases.
  // Every round takes two numbers, the kind and then the damage seed; a change in the number of
  // kinds therefore changes which kinds are drawn.
  std::mt19937 draw(20261223u);
  const std::vector<Damage>& kinds = testsupport::SoakDamage();
  std::map<std::string, int> drawn;
  // The loop ends after the first failing case, whose trace names the kind and seed.
  for (int i = 0; i < 200 && !testing::Test::HasFailure(); ++i) {
    Damage damage = kinds[draw() % kinds.size()];
    ++drawn[testsupport::DamageName(damage)];
    RunCase(damage, draw());
  }
  std::string counts;
  // The map is sorted by name, so the counts are listed in a stable order.
  for (const auto& [name, count] : drawn) {
    counts += (counts.empty() ? "" : ", ") + name + " " + std::to_string(count);
  }
  std::printf("SOAK damaged saves: 200 drawn, each set aside or sound, then played: %s\n",
              counts.c_str());
}

}  // namespace
