// The kitchen: recipe prices and stock checks, the stock display and its cap,
// the starter pack, the eating time, and where upgrade levels are kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "Scripts/Others/SaveSchema.h"
#include "platform/data/AssetsDir.h"
#include "platform/ui/Image.h"
#include "support/StreetFixture.h"

namespace {

using testing_support::StreetFixture;
using testing_support::StreetOptions;

using Empat = std::array<int, 4>;

// Writes the levels straight into the ingredient list, past the store and the save step, so a
// price check depends on these four numbers alone.
void SetLevels(HargaMieAyam& harga, Empat levels) {
  for (int i = 0; i < 4; ++i) harga.listBahan[i].level = levels[i];
}

// Slot 0 holds the first recipe's price, so the slots match the zero-based recipe numbers that
// CekStokResep and KurangiBahanResep take.
std::array<int, 3> Prices(const HargaMieAyam& harga) {
  return {harga.HitungHargaResep1(), harga.HitungHargaResep2(), harga.HitungHargaResep3()};
}

TEST(Kitchen, EachIngredientLevelAddsItsBonusOncePerUnitTheRecipeTakes) {
  struct Case {
    Empat levels;  // noodles, seasoning, chicken, greens
    std::array<int, 3> prices;
  };
  // A bowl starts at 3000 and gains 100 per level for each unit used. With all levels at 2, the
  // first recipe uses four units and costs 3000 + 4 * 200 = 3800, while the other two use six
  // units and cost 3000 + 6 * 200 = 4200. The rows with one raised level show which ingredient a
  // recipe takes twice.
  const Case cases[] = {
      {{0, 0, 0, 0}, {3000, 3000, 3000}}, {{2, 2, 2, 2}, {3800, 4200, 4200}},
      {{0, 1, 0, 0}, {3100, 3100, 3100}},  // seasoning: one unit in every recipe
      {{0, 0, 1, 0}, {3100, 3200, 3200}},  // chicken: two units in recipes 2 and 3
      {{3, 0, 0, 0}, {3300, 3300, 3600}},  // noodles: two units in recipe 3
      {{0, 0, 0, 2}, {3200, 3400, 3200}},  // greens: two units in recipe 2
  };
  StreetFixture street;
  street.Start();
  // One street serves all the cases because SetLevels overwrites all four levels, leaving nothing
  // from the case before.
  for (const Case& c : cases) {
    SetLevels(*street.harga, c.levels);
    EXPECT_EQ(Prices(*street.harga), c.prices) << c.levels[0] << c.levels[1] << c.levels[2];
  }
}

TEST(Kitchen, StockCheckUsesTheRecipesUnitsOnTheInMemoryCopy) {
  struct Case {
    Empat stok;
    std::array<bool, 3> cukup;
  };
  // In the order noodles, seasoning, chicken, greens, the recipes need 1,1,1,1, then 1,1,2,2, then
  // 2,1,2,1. Stock of exactly the needed amount is enough: 1,1,2,2 allows the second recipe but
  // fails the third for want of a second noodle unit. One missing ingredient rules out a recipe
  // however much there is of the rest.
  const Case cases[] = {
      {{1, 1, 1, 1}, {true, false, false}},  {{1, 1, 2, 2}, {true, true, false}},
      {{2, 1, 2, 1}, {true, false, true}},   {{2, 0, 2, 2}, {false, false, false}},
      {{0, 5, 5, 5}, {false, false, false}},
  };
  StreetFixture street;
  street.Start();
  for (const Case& c : cases) {
    // No frame runs between this write and the check, so the new stock has to reach the kitchen's
    // copy without waiting for an update.
    for (int i = 0; i < 4; ++i) street.world.GetStore().SetInt(keys::kStok[i], c.stok[i]);
    for (int resep = 0; resep < 3; ++resep) {
      EXPECT_EQ(street.harga->CekStokResep(resep), c.cukup[resep])
          << "recipe " << resep << " with noodles " << c.stok[0];
    }
  }
  // Ten of everything covers any recipe, so the two refusals below can only come from the recipe
  // number being out of range.
  street.IsiStok(10);
  EXPECT_FALSE(street.harga->CekStokResep(-1));
  EXPECT_FALSE(street.harga->CekStokResep(3));
}

TEST(Kitchen, DeductionLowersTheStoredStockAndTheCopyUnclamped) {
  StreetFixture street;
  street.Start();
  platform::Store& store = street.world.GetStore();
  // The store and the kitchen's copy are read separately, so a deduction that reaches one and not
  // the other shows up as a difference.
  auto stored = [&] {
    Empat out{};
    for (int i = 0; i < 4; ++i) out[i] = store.GetInt(keys::kStok[i]);
    return out;
  };
  auto copies = [&] {
    Empat out{};
    for (int i = 0; i < 4; ++i) out[i] = street.harga->Stok(i);
    return out;
  };
  street.IsiStok(10);
  // Number 2 is the third recipe, which takes 2,1,2,1, so ten of each becomes 8,9,8,9.
  street.harga->KurangiBahanResep(2);
  EXPECT_EQ(stored(), (Empat{8, 9, 8, 9}));
  EXPECT_EQ(copies(), (Empat{8, 9, 8, 9}));
  // An unknown recipe number takes nothing and leaves the stock as it was.
  street.harga->KurangiBahanResep(7);
  EXPECT_EQ(stored(), (Empat{8, 9, 8, 9}));
  // The second recipe takes 1,1,2,2 from one of each, which leaves chicken and greens at -1. The
  // deduction does not check that the stock is enough, so a caller that must stay at or above zero
  // has to ask CekStokResep first.
  street.IsiStok(1);
  street.harga->KurangiBahanResep(1);
  EXPECT_EQ(stored(), (Empat{0, 0, -1, -1}));
  EXPECT_EQ(copies(), (Empat{0, 0, -1, -1}));
}

// Levels live under the entry key; a level saved by an older build under the
// display name of either language is still found, the highest if both exist.
TEST(Kitchen, LevelsAreKeyedByTheEntryAndOldDisplayNameKeysAreMigrated) {
  struct Case {
    const char* what;
    std::map<std::string, int> stored;
    int mie;
    int meja;
  };
  // Old names are searched only when the entry key is absent. Presence decides, not size: a stored
  // LevelPeralatan_meja of 0 beats an old LevelPeralatan_Meja of 6. With old names alone, noodle
  // levels 3 and 5 give 5.
  const Case cases[] = {
      {"nothing stored keeps the configured level", {}, 0, 0},
      {"entry key", {{"LevelBahan_mie", 4}, {"LevelPeralatan_meja", 2}}, 4, 2},
      {"English name", {{"LevelBahan_Noodles", 2}, {"LevelPeralatan_Table", 3}}, 2, 3},
      {"Indonesian name", {{"LevelBahan_Mie", 3}, {"LevelPeralatan_Meja", 1}}, 3, 1},
      {"both names: the highest",
       {{"LevelBahan_Mie", 3},
        {"LevelBahan_Noodles", 5},
        {"LevelPeralatan_Table", 4},
        {"LevelPeralatan_Meja", 6}},
       5,
       6},
      {"the entry key wins over old names",
       {{"LevelBahan_mie", 1},
        {"LevelBahan_Noodles", 5},
        {"LevelPeralatan_meja", 0},
        {"LevelPeralatan_Meja", 6}},
       1,
       0},
  };
  // Each case gets a street of its own, since keys left in the store by one case would change what
  // the next one finds.
  for (const Case& c : cases) {
    StreetFixture street;
    street.world.GetLocalization().Load(platform::AssetsDir() / "text");
    // The game runs in Indonesian for all the cases, so the rows with English names show that old
    // keys are found whatever language is chosen. The levels go into the store before Start
    // because they are checked straight after it, with no frame in between.
    street.world.GetLocalization().SelectLocale(1);
    for (const auto& [key, level] : c.stored) street.world.GetStore().SetInt(key, level);
    street.Start();
    EXPECT_EQ(street.harga->listBahan[0].level, c.mie) << c.what;
    EXPECT_EQ(street.waktuMakan->listPeralatan[0].level, c.meja) << c.what;
    EXPECT_EQ(street.harga->listBahan[0].namaBahan, "Mie");
    EXPECT_EQ(street.waktuMakan->listPeralatan[0].namaPeralatan, "Meja");
  }
}

TEST(Kitchen, SavedLevelsSurviveAChangeOfLanguage) {
  StreetFixture street;
  platform::Localization& lokalisasi = street.world.GetLocalization();
  lokalisasi.Load(platform::AssetsDir() / "text");
  lokalisasi.SelectLocale(1);
  street.Start();
  // Both lists are raised and saved while the names are Indonesian. The key must come from the
  // entry, as in LevelBahan_ayam; a key made from the shown name would differ by its capital
  // letter and would be lost once the name became Chicken.
  street.harga->listBahan[2].UpgradeBahan();
  street.harga->SimpanDataBahan();
  street.waktuMakan->listPeralatan[2].UpgradeBahan();
  street.waktuMakan->SimpanDataBarang();
  EXPECT_EQ(street.world.GetStore().GetInt("LevelBahan_ayam"), 1);
  EXPECT_EQ(street.world.GetStore().GetInt("LevelPeralatan_alatmakan"), 1);
  EXPECT_FALSE(street.world.GetStore().HasKey("LevelBahan_Ayam"));

  // Starting again on the same street keeps the store, so the levels must come back as 1 although
  // the names are now English.
  lokalisasi.SelectLocale(0);
  street.Start();
  EXPECT_EQ(street.harga->listBahan[2].namaBahan, "Chicken");
  EXPECT_EQ(street.harga->listBahan[2].level, 1);
  EXPECT_EQ(street.waktuMakan->listPeralatan[2].level, 1);
}

TEST(Kitchen, EatingTimeIsTheBaseLessEveryEquipmentsReduction) {
  struct Case {
    std::array<int, 3> levels;
    float perLevelMeja;
    float waktu;
  };
  // Each piece of equipment takes off its level times its own reduction. The first takes 1.5
  // seconds a level here and the other two take 1, so levels 2,3,1 give 30 - 3 - 3 - 1 = 23.
  const Case cases[] = {
      {{0, 0, 0}, 1.5f, 30.0f},
      {{2, 0, 0}, 1.5f, 27.0f},
      {{2, 3, 1}, 1.5f, 23.0f},
      {{10, 10, 10}, 1.0f, 0.0f},  // not bounded below
  };
  StreetOptions options;
  options.waktuMakanDasar = 30.0f;
  StreetFixture street;
  street.Start(options);
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) street.waktuMakan->listPeralatan[i].level = c.levels[i];
    // The first item's reduction is set again for each case because the street is shared and the
    // last case changes it to 1.
    street.waktuMakan->listPeralatan[0].waktuMakanDikurangiPerLevel = c.perLevelMeja;
    EXPECT_FLOAT_EQ(street.waktuMakan->GetWaktuMakan(), c.waktu) << c.levels[0];
  }
}

TEST(StockDisplay, TheCapIsTheBaseAndTheCartsLevelTimesItsIncrement) {
  struct Case {
    int stored;  // -1: absent
    int level;
  };
  // A cart is at least level 1: an absent key and a stored 0 both load as 1, for a cap of 90 + 50
  // = 140. Level 3 gives 90 + 150 = 240.
  const Case cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}};
  for (const Case& c : cases) {
    StreetFixture street;
    if (c.stored >= 0) street.world.GetStore().SetInt("LevelGerobak_", c.stored);
    street.world.GetStore().SetInt("StokAyam", 45);
    street.Start();
    street.world.Frames(1);
    int cap = 90 + 50 * c.level;
    EXPECT_EQ(street.bahan->listGerobak[0].level, c.level) << c.stored;
    EXPECT_EQ(street.bahan->GetBatasStok(), cap);
    EXPECT_EQ(street.bahan->stokAyamText->text, "45 / " + std::to_string(cap));
  }
}

TEST(StockDisplay, AnUpgradedCartIsSavedAndRaisesTheCapShownOnTheNextFrame) {
  StreetFixture street;
  street.Start();
  street.world.Frames(1);
  EXPECT_EQ(street.bahan->stokMieText->text, "0 / 140");
  // The cart goes from level 1 to 2, which moves the cap from 140 to 190. The labels are read
  // after another frame because that is when they pick up the new cap.
  street.bahan->listGerobak[0].UpgradeGerobak();
  street.bahan->SimpanDataGerobak();
  EXPECT_EQ(street.world.GetStore().GetInt("LevelGerobak_"), 2);
  street.world.Frames(1);
  for (platform::Text* label : {street.bahan->stokMieText, street.bahan->stokBumbuText,
                                street.bahan->stokAyamText, street.bahan->stokSawiText}) {
    EXPECT_EQ(label->text, "0 / 190");
  }
}

TEST(StockDisplay, TheWarningShowsWhileAnyStockIsBelowTwenty) {
  struct Case {
    Empat stok;
    bool peringatan;
    const char* mieText;
  };
  // The limit is strict: 20 of each raises no warning, while 19 of a single ingredient does,
  // whichever one it is.
  const Case cases[] = {
      {{20, 20, 20, 20}, false, "20 / 140"},   {{19, 20, 20, 20}, true, "19 / 140"},
      {{20, 20, 20, 19}, true, "20 / 140"},    {{1, 50, 50, 50}, true, "1 / 140"},
      {{100, 90, 80, 70}, false, "100 / 140"},
  };
  StreetFixture street;
  street.Start();
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i) street.world.GetStore().SetInt(keys::kStok[i], c.stok[i]);
    street.world.Frames(1);
    EXPECT_EQ(street.bahan->peringatan->ActiveSelf(), c.peringatan) << c.mieText;
    EXPECT_EQ(street.bahan->stokMieText->text, c.mieText);
    EXPECT_EQ(street.harga->Stok(3), c.stok[3]);
  }
}

// A stock that can make no bowl (one unit of each makes the plainest) turns
// its plate red, is named by a warning of its own in place of the low-stock
// one, several in turn, and sets the ingredient-shop button's ring pulsing.
TEST(StockDisplay, AStockThatCanMakeNoBowlIsNamedAndItsPlateTurnsRed) {
  StreetFixture street;
  street.world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
  street.Start();
  // Plates: n normal, a amber (not every recipe), r red (no recipe).
  struct Case {
    Empat stok;
    const char* plates;
    const char* named;  // nullptr: no empty-stock warning
  };
  // A plate is red below one unit, negative stock included, and amber when some recipe needs more
  // than is left. One seasoning stays normal because no recipe takes more than one, while one of
  // the noodles, chicken or greens is short for a recipe that takes two.
  const Case cases[] = {
      {{1, 1, 1, 1}, "anaa", nullptr},
      {{50, 50, 0, 50}, "nnrn", "Out of chicken!"},
      {{-3, 50, 50, 50}, "rnnn", "Out of noodles!"},
      {{50, 50, 50, 0}, "nnnr", "Out of mustard greens!"},
      {{50, 1, 1, 2}, "nnan", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.stok));
    street.IsiStok(0);
    for (int i = 0; i < 4; ++i) {
      street.world.GetStore().SetInt(keys::kStok[i], c.stok[i]);
    }
    street.world.Frames(1);
    for (int i = 0; i < 4; ++i) {
      const char plate = c.plates[i];
      EXPECT_EQ(street.harga->StokHabis(i), plate == 'r') << i;
      EXPECT_EQ(street.bahan->platStok[i]->sprite.name, plate == 'r'   ? "ui_hud_bar_red"
                                                        : plate == 'a' ? "ui_hud_bar_amber"
                                                                       : "ui_hud_bar")
          << i;
      // Not by colour alone: a short or empty plate carries its own mark.
      const platform::Image& mark = *street.bahan->tandaStok[i];
      EXPECT_EQ(mark.enabled, plate != 'n') << i;
      if (plate != 'n') {
        EXPECT_EQ(mark.sprite.name, plate == 'r' ? "mark_empty" : "mark_low");
      }
    }
    const bool named = c.named != nullptr;
    EXPECT_EQ(street.bahan->peringatanHabis->Object().ActiveSelf(), named);
    // The words are compared only while the warning is up; what a hidden label holds is left open.
    if (named) {
      EXPECT_EQ(street.bahan->peringatanHabis->text, c.named);
    }
    // Every case is below twenty somewhere: the low-stock warning shows unless
    // the stronger word took its place.
    EXPECT_EQ(street.bahan->peringatan->ActiveSelf(), !named);
    EXPECT_EQ(street.bahan->denyutTokoBahan->ActiveSelf(), named);
  }

  // Two empty stocks are named in turn, in the chosen language.
  for (int i = 0; i < 4; ++i) street.world.GetStore().SetInt(keys::kStok[i], 30);
  street.world.GetStore().SetInt("StokMie", 0);
  street.world.GetStore().SetInt("StokAyam", 0);
  street.world.GetLocalization().SelectLocale(1);
  // The warning is sampled four times, 91 frames apart, and the names go into a set, so it does
  // not matter which comes first. A warning stuck on one name would leave one entry, and a stocked
  // ingredient or an English phrase would add an extra one.
  std::set<std::string> named;
  for (int i = 0; i < 4; ++i) {
    street.world.Frames(1);
    named.insert(street.bahan->peringatanHabis->text);
    street.world.Frames(90);
  }
  EXPECT_EQ(named, (std::set<std::string>{"Mie habis!", "Ayam habis!"}));

  // Thirty of each is above both the recipe needs and the limit of twenty, so both warnings and
  // the ring must go out together.
  street.IsiStok(30);
  street.world.Frames(1);
  EXPECT_FALSE(street.bahan->peringatanHabis->Object().ActiveSelf());
  EXPECT_FALSE(street.bahan->denyutTokoBahan->ActiveSelf());
  EXPECT_FALSE(street.bahan->peringatan->ActiveSelf());
}

// A stock that makes some bowls but not every recipe is named by the low-stock
// warning with what is left, in the chosen language; the general words come
// back once it is refilled.
TEST(StockDisplay, AShortStockIsNamedByTheLowStockWarning) {
  StreetFixture street;
  street.world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
  street.Start();
  struct Case {
    Empat stok;
    int locale;
    const char* words;
  };
  // The order of the rows matters. The first two differ only in language, so the words must follow
  // the locale with no change of stock. With noodles and greens both at 1, the noodles are named.
  // Ten noodles cover every recipe but are below twenty, so the general words must replace the
  // named ones from the row before.
  const Case cases[] = {
      {{50, 50, 1, 50}, 0, "Only 1 chicken left!"}, {{50, 50, 1, 50}, 1, "Ayam tinggal 1!"},
      {{1, 50, 50, 1}, 0, "Only 1 noodles left!"},  {{10, 50, 50, 50}, 0, "Stock is running low!"},
      {{10, 50, 50, 50}, 1, "Stok hampir habis!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    street.world.GetLocalization().SelectLocale(c.locale);
    for (int i = 0; i < 4; ++i) street.world.GetStore().SetInt(keys::kStok[i], c.stok[i]);
    street.world.Frames(1);
    EXPECT_TRUE(street.bahan->peringatan->ActiveSelf());
    EXPECT_EQ(street.bahan->peringatanText->text, c.words);
  }
}

TEST(StockDisplay, TheStarterPackIsGivenOncePerSave) {
  StreetFixture street;
  street.Start();
  platform::Store& store = street.world.GetStore();
  street.bahan->StarterPack();
  for (std::string_view kunci : keys::kStok) EXPECT_EQ(store.GetInt(kunci), 100);
  EXPECT_EQ(store.GetInt("Uang"), 50000);
  EXPECT_EQ(store.GetInt("StarterPack"), 1);
  street.world.Frames(1);
  EXPECT_EQ(street.bahan->stokSawiText->text, "100 / 140");
  EXPECT_FALSE(street.bahan->peringatan->ActiveSelf());

  // These values differ from what a second pack would leave, so a repeated gift would show at once
  // in either the money or the noodles.
  store.SetInt("Uang", 10);
  store.SetInt("StokMie", 3);
  street.bahan->StarterPack();
  EXPECT_EQ(store.GetInt("Uang"), 10);
  EXPECT_EQ(store.GetInt("StokMie"), 3);
}

// Money earned before the pack is taken (quests, an advertisement) is kept.
TEST(StockDisplay, TheStarterPackAddsItsMoneyAndSaturates) {
  struct Case {
    std::optional<int> uang;
    int after;
  };
  // The pack adds 50000 to the money held, and a missing key counts as 0: 1200 becomes 51200. In
  // the last case the sum would pass the largest int, so it stops at 2147483647 instead of
  // wrapping to a negative amount.
  for (const Case& c : {Case{std::nullopt, 50000}, Case{0, 50000}, Case{1200, 51200},
                        Case{2147483647 - 10, 2147483647}}) {
    // A new street per case is needed because the pack is given once per save, and a shared store
    // would refuse it from the second case on.
    StreetFixture street;
    street.Start();
    if (c.uang) street.world.GetStore().SetInt("Uang", *c.uang);
    street.bahan->StarterPack();
    EXPECT_EQ(street.world.GetStore().GetInt("Uang"), c.after) << c.after;
  }
}

}  // namespace
