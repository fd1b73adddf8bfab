// The ingredient shop, the table shop, the upgrade cards and the tabs of the
// upgrade screen, worked through their buttons as a player would; and the
// checks of the shops' scene values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "Scripts/Others/PanelUpgrade.h"
#include "Scripts/Others/SaveSchema.h"
#include "Scripts/TokoScript/KesabaranPembeli.h"
#include "Scripts/TokoScript/SpawnPembeli.h"
#include "Scripts/TokoScript/Terjangkau.h"
#include "Scripts/TokoScript/TokoBahan.h"
#include "platform/core/Engine.h"
#include "platform/data/AssetsDir.h"
#include "platform/ui/Button.h"
#include "support/SaveProbe.h"
#include "support/ShopFixture.h"
#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;
using testing_support::ShopFixture;

using Empat = std::array<int, 4>;

// Reads the stocks in the order of keys::kStok: noodles, seasoning, chicken, sawi. The Empat
// literals and the lists of plus buttons below follow the same order. The fallback of -999 keeps
// an absent key from passing for a stock of 0.
Empat Stocks(platform::Store& store) {
  Empat out{};
  for (int i = 0; i < 4; ++i) out[i] = store.GetInt(keys::kStok[i], -999);
  return out;
}

// Every key and value, to compare the store before and after.
std::string Snapshot(const platform::Store& store) {
  // Joins the entries as "key=value " in the order the store lists them, so two snapshots can be
  // compared as plain strings. An int 1 becomes "1" and a float 1 becomes "1.000000", so a change
  // of kind shows up as well.
  std::string out;
  for (const auto& [key, value] : store.Entries()) {
    out += key + "=" +
           (value.kind == platform::StoreValue::Kind::Int ? std::to_string(value.intValue)
                                                          : std::to_string(value.floatValue)) +
           " ";
  }
  return out;
}

void SetStocks(platform::Store& store, Empat stocks) {
  for (int i = 0; i < 4; ++i) store.SetInt(keys::kStok[i], stocks[i]);
}

// Whether a control shows that the money does not cover its price: the price
// label red, the button dimmed (and still interactable, so a press opens the
// not-enough-money panel) and, given one, the lock beside the price shown.
void ExpectAffordable(ShopFixture& toko, const std::string& price, const std::string& button,
                      bool affordable, const std::string& lock = "") {
  // Shown gives null for an object that is not visible, so the two ASSERTs also require the label
  // and the button to be on screen. A failing ASSERT leaves just this helper; the calling test
  // carries on after it.
  platform::GameObject* label = toko.Shown(price);
  platform::GameObject* control = toko.Shown(button);
  ASSERT_NE(label, nullptr) << price;
  ASSERT_NE(control, nullptr) << button;
  EXPECT_EQ(label->GetComponent<platform::Text>()->color,
            affordable ? Terjangkau::kWarnaCukup : Terjangkau::kWarnaKurang)
      << price;
  EXPECT_EQ(control->GetComponent<platform::Button>()->dimmed, !affordable) << button;
  EXPECT_TRUE(control->GetComponent<platform::Button>()->interactable) << button;
  if (!lock.empty()) {
    EXPECT_EQ(toko.Shown(lock) != nullptr, !affordable) << lock;
  }
}

// ---------------------------------------------------------------- ingredient shop

TEST(IngredientShop, PackPricesFollowTheLevelsAndTheTotalFollowsThePresses) {
  ShopFixture toko;
  toko.Start();
  toko.Press("bukaTokoBahan");
  EXPECT_EQ(toko.TextOf("mieLvl"), "Noodles Lv.0");
  // hargaDasar + level x hargaMentah of the shipped records.
  EXPECT_EQ(toko.TextOf("mieHargatext"), "1 thousand");
  EXPECT_EQ(toko.TextOf("bumbuHargatext"), "500");
  EXPECT_EQ(toko.TextOf("ayamHargatext"), "2 thousand");
  EXPECT_EQ(toko.TextOf("sawiHargatext"), "800");
  EXPECT_EQ(toko.TextOf("totalPembayaranText"), "Total: 0");

  // A level raised while the shop is open shows at the next press.
  toko.harga->listBahan[0].level = 3;
  // Frames alone must not redraw the price: after two of them the label still reads 1 thousand
  // although the record is at level 3.
  toko.world.Frames(2);
  EXPECT_EQ(toko.TextOf("mieHargatext"), "1 thousand");
  toko.Press("TambahMie");
  EXPECT_EQ(toko.TextOf("mieLvl"), "Noodles Lv.3");
  // 1000 + 3 x 100 = 1300, written in thousands.
  EXPECT_EQ(toko.TextOf("mieHargatext"), "1.3 thousand");
  EXPECT_EQ(toko.TextOf("mieText"), "1");
  toko.Press("TambahAyam");
  toko.Press("TambahAyam");
  EXPECT_EQ(toko.TextOf("ayamText"), "2");
  // One pack of noodles at 1300 and two of chicken at 2000 make 5300.
  EXPECT_EQ(toko.TextOf("totalPembayaranText"), "Total: 5.3 thousand");
  // The count is already 0 here, and the minus button must not take it below that.
  toko.Press("KurangSawi");
  EXPECT_EQ(toko.TextOf("sawiText"), "0");
  toko.Press("KurangAyam");
  EXPECT_EQ(toko.TextOf("totalPembayaranText"), "Total: 3.3 thousand");

  // The order survives closing the shop; showing it again refreshes the prices.
  toko.Press("panelTokoBahan/Tutup");
  EXPECT_EQ(toko.Shown("panelTokoBahan"), nullptr);
  // Raises chicken to level 5 while the panel is hidden. The one pack still ordered then costs
  // 3000 instead of 2000, so the total goes from 3300 to 1300 + 3000 = 4300.
  toko.harga->listBahan[2].level = 5;
  toko.Press("bukaTokoBahan");
  EXPECT_EQ(toko.TextOf("ayamText"), "1");
  EXPECT_EQ(toko.TextOf("totalPembayaranText"), "Total: 4.3 thousand");

  toko.world.GetLocalization().SelectLocale(1);
  // This press makes the total redraw in the new language. It also takes out the noodle pack of
  // 1300, which leaves the chicken's 3000.
  toko.Press("KurangMie");
  // The kitchen wrote the names at creation; they keep that language until the scene reloads.
  EXPECT_EQ(toko.TextOf("mieLvl"), "Noodles Lv.3");
  EXPECT_EQ(toko.TextOf("totalPembayaranText"), "Total: 3 ribu");
}

// The plus button takes only packs that fit whole under the cap (130 with the
// cart at level 1); the order still cuts every stock to the cap.
TEST(IngredientShop, AnOrderPaysThePacksAndFillsUpToTheCap) {
  // One order from start to end. The arrays run noodles, seasoning, chicken, sawi; presses counts
  // the attempts on each plus button, which can be more than the packs it accepts.
  struct Case {
    const char* what;
    Empat before;
    Empat presses;
    Empat changedMeanwhile;  // -1: left alone (a prize may raise a stock meanwhile)
    Empat after;
    int paid;
  };
  // A pack holds 10 units here. From 95, three packs reach 125 and a fourth would make 135, so
  // nine presses take and pay three. From -6, thirteen packs reach 124. In the last case three
  // packs are accepted at stock 95, then the stock rises to 120: 120 + 30 = 150 is cut to 130
  // while the full 3000 is paid.
  const Case cases[] = {
      {"packs that fit",
       {0, 50, 95, 120},
       {2, 1, 3, 1},
       {-1, -1, -1, -1},
       {20, 60, 125, 130},
       2 * 1000 + 500 + 3 * 2000 + 800},
      {"no more packs than fit",
       {95, 125, 130, 0},
       {9, 1, 1, 0},
       {-1, -1, -1, -1},
       {125, 125, 130, 0},
       3 * 1000},
      {"stocks above the cap are lowered, also without packs",
       {131, 500, 0, 7},
       {0, 0, 0, 0},
       {-1, -1, -1, -1},
       {130, 130, 0, 7},
       0},
      {"a stock below zero has room for more",
       {-6, 0, 0, 0},
       {20, 0, 0, 0},
       {-1, -1, -1, -1},
       {124, 0, 0, 0},
       13 * 1000},
      {"units a stock gained meanwhile are cut and still paid",
       {95, 0, 0, 0},
       {3, 0, 0, 0},
       {120, -1, -1, -1},
       {130, 0, 0, 0},
       3 * 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShopFixture toko;
    // More than the dearest case, 13 packs for 13000, so the outcome depends on the cap and not on
    // the money.
    toko.world.GetStore().SetInt("Uang", 100000);
    SetStocks(toko.world.GetStore(), c.before);
    toko.Start();
    toko.Press("bukaTokoBahan");
    const char* tambah[] = {"TambahMie", "TambahBumbu", "TambahAyam", "TambahSawi"};
    for (int i = 0; i < 4; ++i) {
      for (int n = 0; n < c.presses[i]; ++n) toko.Press(tambah[i]);
    }
    // Runs after the packs are chosen and before the order, with no frame in between, so the order
    // meets a stock that the plus button never saw.
    for (int i = 0; i < 4; ++i) {
      if (c.changedMeanwhile[i] >= 0) {
        toko.world.GetStore().SetInt(keys::kStok[i], c.changedMeanwhile[i]);
      }
    }
    toko.Press("Order");
    EXPECT_EQ(Stocks(toko.world.GetStore()), c.after);
    EXPECT_EQ(toko.world.GetStore().GetInt("Uang"), 100000 - c.paid);
    // A successful order empties the basket, so pressing Order again would not buy the same packs
    // twice.
    EXPECT_EQ(toko.TextOf("mieText"), "0");
    EXPECT_EQ(toko.TextOf("ayamText"), "0");
    EXPECT_EQ(toko.TextOf("totalPembayaranText"), "Total: 0");
    EXPECT_EQ(toko.Shown("paneltidakckupUang"), nullptr);
  }
}

// A pack holds its record's units, so each plus button stops where its own
// packs no longer fit whole under the cap of 130.
TEST(IngredientShop, APackHoldsTheUnitsItsRecordGives) {
  ShopFixture toko;
  const Empat packSizes{10, 5, 25, 1};
  // Scene values are changed before Start, and different sizes per ingredient show that each row
  // uses its own record.
  for (int i = 0; i < 4; ++i) toko.kitchen.listBahan[i].jumlahPerPembelian = packSizes[i];
  toko.world.GetStore().SetInt("Uang", 100000);
  SetStocks(toko.world.GetStore(), {0, 120, 100, 129});
  toko.Start();
  toko.Press("bukaTokoBahan");
  const char* tambah[] = {"TambahMie", "TambahBumbu", "TambahAyam", "TambahSawi"};
  for (int i = 0; i < 4; ++i) {
    // Presses until the button greys. The bound of 20 lies above the largest expected count, 13,
    // and ends the loop if a button never greys.
    for (int n = 0; n < 20 && toko.Interactable(tambah[i]); ++n) toko.Press(tambah[i]);
  }
  // 13 x 10 fills 130 from empty; 120 + 2 x 5 = 130; 100 + 25 = 125, where another pack would give
  // 150; 129 + 1 = 130.
  EXPECT_EQ(toko.TextOf("mieText"), "13");
  EXPECT_EQ(toko.TextOf("bumbuText"), "2");
  EXPECT_EQ(toko.TextOf("ayamText"), "1");
  EXPECT_EQ(toko.TextOf("sawiText"), "1");
  toko.Press("Order");
  EXPECT_EQ(Stocks(toko.world.GetStore()), (Empat{130, 130, 125, 130}));
  EXPECT_EQ(toko.world.GetStore().GetInt("Uang"), 100000 - (13 * 1000 + 2 * 500 + 2000 + 800));
}

// The money against the order's price, at the price and one unit below it.
TEST(IngredientShop, AnOrderIsPaidOnlyWhenTheMoneyCoversItsPrice) {
  struct Case {
    int uang;
    bool paid;
  };
  const int price = 2 * 1000 + 2000;  // two packs of noodles, one of chicken
  // 4000 pays exactly, 3999 falls one short, and 0 covers the empty purse. Each case gets its own
  // fixture, so no money or stock carries over.
  for (const Case& c : {Case{price, true}, Case{price - 1, false}, Case{0, false}}) {
    SCOPED_TRACE(c.uang);
    ShopFixture toko;
    toko.world.GetStore().SetInt("Uang", c.uang);
    SetStocks(toko.world.GetStore(), {0, 0, 0, 0});
    toko.Start();
    toko.Press("bukaTokoBahan");
    toko.Press("TambahMie");
    toko.Press("TambahMie");
    toko.Press("TambahAyam");
    toko.Press("Order");
    // Paying the exact price leaves 0; a refused order leaves the money as it was.
    EXPECT_EQ(toko.world.GetStore().GetInt("Uang"), c.paid ? 0 : c.uang);
    EXPECT_EQ(Stocks(toko.world.GetStore()), c.paid ? (Empat{20, 0, 10, 0}) : (Empat{0, 0, 0, 0}));
    EXPECT_EQ(toko.Shown("paneltidakckupUang") != nullptr, !c.paid);
  }
}

// Each row shows its stock against the cap, and "Full" while the greyed plus
// means one more pack would pass the cap.
TEST(IngredientShop, ThePlusButtonGreysOnceNoFurtherPackFits) {
  ShopFixture toko;
  // Against the cap of 130, noodles at 105 have room for two packs of 10, seasoning at 121 for
  // none (131), and sawi starts above the cap.
  SetStocks(toko.world.GetStore(), {105, 121, 0, 200});
  toko.Start();
  toko.Press("bukaTokoBahan");
  // The cap is read from the live object, so the row texts are checked against the limit the shop
  // really applies.
  const std::string cap = " / " + std::to_string(toko.bahan->GetBatasStok());
  EXPECT_EQ(toko.TextOf("mieStok"), "105" + cap);
  EXPECT_EQ(toko.TextOf("ayamStok"), "0" + cap);
  EXPECT_EQ(toko.TextOf("sawiStok"), "200" + cap);
  EXPECT_TRUE(toko.Interactable("TambahMie"));
  EXPECT_FALSE(toko.Interactable("TambahBumbu"));
  EXPECT_FALSE(toko.Interactable("TambahSawi"));
  EXPECT_EQ(toko.Shown("miePenuh"), nullptr);
  EXPECT_EQ(toko.Shown("ayamPenuh"), nullptr);
  EXPECT_EQ(toko.TextOf("bumbuPenuh"), "Full");
  EXPECT_NE(toko.Shown("sawiPenuh"), nullptr);
  toko.Press("TambahMie");
  toko.Press("TambahMie");
  // The two packs already chosen count as well: 105 + 20 = 125, and a third would make 135.
  EXPECT_FALSE(toko.Interactable("TambahMie"));
  EXPECT_EQ(toko.TextOf("mieText"), "2");
  EXPECT_NE(toko.Shown("miePenuh"), nullptr) << "the order fills it";
  EXPECT_EQ(toko.TextOf("mieStok"), "105" + cap) << "the stock changes only with the order";
  // Customers eat from the stock meanwhile, which makes room again.
  toko.world.GetStore().SetInt("StokMie", 95);
  // One frame without a press is enough to refresh the row. 95 + 20 chosen = 115, so another pack
  // fits at 125.
  toko.world.Frames(1);
  EXPECT_TRUE(toko.Interactable("TambahMie"));
  // No seasoning pack has been chosen, yet its minus button stays interactable: greying belongs to
  // the plus button.
  EXPECT_TRUE(toko.Interactable("KurangBumbu"));
  EXPECT_EQ(toko.Shown("miePenuh"), nullptr);
  EXPECT_EQ(toko.TextOf("mieStok"), "95" + cap);
}

TEST(IngredientShop, TooLittleMoneyShowsThePanelAndChangesNothing) {
  ShopFixture toko;
  // 2999 covers the first basket of 2600 but not the 4600 it costs once a chicken pack is added,
  // so the same money shows both states of the Order button.
  toko.world.GetStore().SetInt("Uang", 2999);
  SetStocks(toko.world.GetStore(), {10, 150, 10, 10});
  toko.Start();
  toko.Press("bukaTokoBahan");
  toko.Press("TambahMie");
  toko.Press("TambahBumbu");
  toko.Press("TambahSawi");
  toko.Press("TambahSawi");  // 1000 + 0 + 1600: bumbu above the cap takes no pack
  EXPECT_EQ(toko.TextOf("totalPembayaranText"), "Total: 2.6 thousand");
  ExpectAffordable(toko, "totalPembayaranText", "Order", true, "gembokOrder");
  toko.Press("TambahAyam");
  ExpectAffordable(toko, "totalPembayaranText", "Order", false, "gembokOrder");
  toko.Press("Order");
  EXPECT_NE(toko.Shown("panelTokoBahan/paneltidakckupUang"), nullptr);
  // 4600 asked, 2999 in hand.
  EXPECT_EQ(toko.TextOf("paneltidakckupUang/kurangText"), "Still missing: 1.6 thousand");
  EXPECT_EQ(toko.world.GetStore().GetInt("Uang"), 2999);
  EXPECT_EQ(Stocks(toko.world.GetStore()), (Empat{10, 150, 10, 10}));
  // A refused order keeps the basket, so the player can take packs out and try again, as happens
  // below.
  EXPECT_EQ(toko.TextOf("sawiText"), "2");
  // The panel covers the shop until its own control closes it.
  toko.Press("TambahMie");
  // Still 1: the press did not reach the plus button under the panel.
  EXPECT_EQ(toko.TextOf("mieText"), "1");
  toko.Press("paneltidakckupUang/Tutup");
  EXPECT_EQ(toko.Shown("paneltidakckupUang"), nullptr);
  toko.Press("KurangAyam");
  // Exactly the price of what is left after the chicken comes out: 1000 + 2 x 800. The frame that
  // follows lets the label, button and lock take up the new money.
  toko.world.GetStore().SetInt("Uang", 2600);
  toko.world.Frames(1);
  ExpectAffordable(toko, "totalPembayaranText", "Order", true, "gembokOrder");
  toko.Press("Order");
  EXPECT_EQ(toko.world.GetStore().GetInt("Uang"), 0);
  // The order that is paid at last also trims seasoning from 150 to 130, though it holds no
  // seasoning pack.
  EXPECT_EQ(Stocks(toko.world.GetStore()), (Empat{20, 130, 10, 30}));
}

// ---------------------------------------------------------------- table shop

TEST(TableShop, RowsShowNumberAndPriceAndABoughtTableOpensInTheStreet) {
  ShopFixture toko;
  toko.world.GetStore().SetInt("Uang", 250000);
  toko.Start();
  // The prices are changed on the live records after Start and before the shop opens, so the rows
  // must read them from the records. Table 1 is left alone to show the shipped price.
  toko.meja->listmeja[1].hargaMeja = 250000;
  toko.meja->listmeja[2].hargaMeja = 1500000;
  toko.Press("bukaTokoMeja");
  EXPECT_EQ(toko.TextOf("barisMeja2/nama"), "Table 2");
  EXPECT_EQ(toko.TextOf("barisMeja2/harga"), "250 thousand");
  EXPECT_EQ(toko.TextOf("barisMeja3/harga"), "1.5 million");
  EXPECT_EQ(toko.TextOf("barisMeja1/harga"), "40 thousand");  // shipped price
  for (int n = 1; n <= 4; ++n) {
    std::string row = "barisMeja" + std::to_string(n);
    EXPECT_NE(toko.Shown(row + "/BeliMeja" + std::to_string(n)), nullptr) << row;
    EXPECT_NE(toko.Shown(row + "/uang"), nullptr) << row;
    EXPECT_EQ(toko.Shown(row + "/telahDibeli"), nullptr) << row;
  }

  toko.Press("BeliMeja2");  // money exactly the price
  // Having exactly the price is enough, and nothing is left over.
  EXPECT_EQ(toko.world.GetStore().GetInt("Uang"), 0);
  EXPECT_EQ(toko.world.GetStore().GetInt("Meja2"), 1);
  // Names count tables from 1 and the lists from 0, so Meja2 belongs to index 1. A purchase has to
  // show in three places: the store key, the record's flag and the table object in the street.
  EXPECT_TRUE(toko.meja->listmeja[1].terbuka);
  EXPECT_TRUE(toko.meja->mejaObj[1]->ActiveSelf());
  EXPECT_EQ(toko.Shown("BeliMeja2"), nullptr);
  EXPECT_EQ(toko.Shown("barisMeja2/uang"), nullptr);
  EXPECT_EQ(toko.TextOf("barisMeja2/telahDibeli"), "Owned");
  // The price text stays after the purchase; the button and the "uang" object beside it go.
  EXPECT_EQ(toko.TextOf("barisMeja2/harga"), "250 thousand");
  EXPECT_NE(toko.Shown("BeliMeja1"), nullptr);

  toko.world.GetLocalization().SelectLocale(1);
  // One frame without a press puts an open table shop into the new language, unlike the ingredient
  // names, which wait for a reload.
  toko.world.Frames(1);
  EXPECT_EQ(toko.TextOf("barisMeja2/nama"), "Meja 2");
  EXPECT_EQ(toko.TextOf("barisMeja2/telahDibeli"), "Dimiliki");
  EXPECT_EQ(toko.TextOf("barisMeja2/harga"), "250 ribu");
}

TEST(TableShop, TooLittleMoneyShowsThePanelAndChangesNothing) {
  ShopFixture toko;
  // One below the shipped price of 40000, so the panel must report exactly 1 missing.
  toko.world.GetStore().SetInt("Uang", 39999);
  toko.Start();
  toko.Press("bukaTokoMeja");
  ExpectAffordable(toko, "barisMeja1/harga", "BeliMeja1", false, "barisMeja1/uang/gembok");
  toko.Press("BeliMeja1");
  EXPECT_NE(toko.Shown("panelTokoMeja/paneltidakckupUang"), nullptr);
  EXPECT_EQ(toko.TextOf("paneltidakckupUang/kurangText"), "Still missing: 1");
  toko.world.GetLocalization().SelectLocale(1);
  toko.world.Frames(1);
  EXPECT_EQ(toko.TextOf("paneltidakckupUang/kurangText"), "Masih kurang: 1");
  EXPECT_EQ(toko.world.GetStore().GetInt("Uang"), 39999);
  // Checks for the key itself, since a refused purchase must not even write a 0 for the table.
  EXPECT_FALSE(toko.world.GetStore().HasKey("Meja1"));
  EXPECT_FALSE(toko.meja->listmeja[0].terbuka);
  EXPECT_NE(toko.Shown("BeliMeja1"), nullptr);
  toko.Press("paneltidakckupUang/Tutup");
  EXPECT_EQ(toko.Shown("paneltidakckupUang"), nullptr);
  // Reaching the price brings back the normal colour, undims the button and hides the lock within
  // a frame.
  toko.world.GetStore().SetInt("Uang", 40000);
  toko.world.Frames(1);
  ExpectAffordable(toko, "barisMeja1/harga", "BeliMeja1", true, "barisMeja1/uang/gembok");
}

// ---------------------------------------------------------------- upgrade cards

// One card family: where its card is, the names of its labels and button, and
// how a test puts it at a level.
struct Family {
  // Labels the family in failure traces.
  const char* what;
  const char* page;  // the tab that shows it
  const char* card;
  const char* nameLabel;
  const char* priceLabel;
  const char* maxLabel;
  const char* button;
  // The ingredient card's max label is visible below the maximum too; the other cards show theirs
  // once the maximum is reached.
  bool maxLabelAlwaysShown;
  std::function<void(ShopFixture&, int)> setLevel;  // after Start, or in the store before
  // Tells ShowCard when to call setLevel: true for levels the component takes from the store at
  // Start, false for levels written into a live record after it.
  bool levelInStore;
};

// The order matters: tests pick families by index, and the tables of maxima are matched to them by
// position. A family added or moved here needs the same change in those tables.
const Family kFamilies[] = {
    {"ingredient", "ShowContent[0]", "kartuBumbu", "namaBahandanLevel", "hargaUpgradeBahan",
     "LevelMax", "Upgrade", true,
     [](ShopFixture& t, int level) { t.harga->listBahan[1].level = level; }, false},
    {"equipment", "ShowContent[1]", "kartuBangku", "namaPeralatandanLevel", "hargaUpgradePeralatan",
     "levelMaximal", "UpgradePeralatan", false,
     [](ShopFixture& t, int level) { t.waktuMakan->listPeralatan[1].level = level; }, false},
    {"cart", "ShowContent[2]", "kartuGerobak", "namaPeralatandanLevel", "hargaUpgradePeralatan",
     "levelMaximal", "UpgradeGrobak", false,
     [](ShopFixture& t, int level) { t.bahan->listGerobak[0].level = level; }, false},
    {"patience", "ShowContent[3]", "kartuKesabaran", "namaLevel", "hargaText", "levelMax",
     "UpgradeJam", false,
     [](ShopFixture& t, int level) { t.world.GetStore().SetInt("LevelSabar", level); }, true},
    {"spawn speed", "ShowContent[3]", "kartuJampasir", "namaLevel", "hargaText", "levelMax",
     "UpgradeJam", false,
     [](ShopFixture& t, int level) { t.world.GetStore().SetInt("LevelSpawn", level); }, true},
};

// Opens the upgrade screen on the family's page with the card at `level`.
void ShowCard(ShopFixture& toko, const Family& family, int level) {
  // The level has to be in place before the screen opens, because a card works out its price and
  // text when it is shown. Exactly one of the two setLevel calls runs, one before Start and one
  // after it.
  if (family.levelInStore) family.setLevel(toko, level);
  toko.Start();
  if (!family.levelInStore) family.setLevel(toko, level);
  toko.Press("bukaUpgrade");
  toko.Press(family.page);
}

// Builds a path such as "kartuBangku/deskripsi". The card's name is needed because cards share the
// names of their labels and buttons.
std::string In(const Family& family, const char* part) {
  return std::string(family.card) + "/" + part;
}

// A card quotes its figure now against the next level's, the arrow between
// them held to both by no-break spaces.
TEST(UpgradeCards, EachCardShowsItsLevelBonusAndPrice) {
  struct Case {
    const Family& family;
    int level;
    const char* name;
    const char* price;
    const char* description;
  };
  // The price is the level times the price per level, so level 0 quotes 0 and the cart at level 3
  // quotes 3 x 500000. Seasoning at 3 gives 3000 + 3 x 300 = 3900; the bench at 2 gives 30 - 2 x
  // 1.5 = 27 seconds; the cart gives 90 + 3 x 40 = 210; the hourglass gives 4 - 3 x 0.5 = 2.5
  // seconds.
  const Case cases[] = {
      {kFamilies[0], 3, "Seasoning Lv. 3/10", "300 thousand",
       "3.9\u00a0\u2192\u00a04.2 thousand a bowl"},
      {kFamilies[0], 0, "Seasoning Lv. 0/10", "0", "3\u00a0\u2192\u00a03.3 thousand a bowl"},
      {kFamilies[1], 2, "Bench Lv. 2/5", "1 million", "A meal takes 27\u00a0\u2192\u00a025.5 sec"},
      {kFamilies[2], 3, "Cart Lv. 3/8", "1.5 million", "Stock limit 210\u00a0\u2192\u00a0250"},
      {kFamilies[3], 2, "Patience Lv. 2/8", "1 million",
       "Customers wait 2\u00a0\u2192\u00a03 sec longer"},
      {kFamilies[4], 3, "Hourglass Lv. 3/7", "3 million",
       "A customer every 2.5\u00a0\u2192\u00a02 sec"},
      {kFamilies[4], 1, "Hourglass Lv. 1/7", "1 million",
       "A customer every 3.5\u00a0\u2192\u00a03 sec"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family.what) + " at level " + std::to_string(c.level));
    ShopFixture toko;
    ShowCard(toko, c.family, c.level);
    EXPECT_EQ(toko.TextOf(In(c.family, c.family.nameLabel)), c.name);
    EXPECT_EQ(toko.TextOf(In(c.family, c.family.priceLabel)), c.price);
    EXPECT_EQ(toko.TextOf(In(c.family, "deskripsi")), c.description);
    EXPECT_NE(toko.Shown(In(c.family, c.family.button)), nullptr);
    EXPECT_NE(toko.Shown(In(c.family, "uang")), nullptr);
    EXPECT_EQ(toko.Shown(In(c.family, c.family.maxLabel)) != nullptr, c.family.maxLabelAlwaysShown);
  }
}

// Balance changes need no rebuild: every card's price per level is the one
// the scene values give, and a purchase takes exactly that price.
TEST(UpgradeCards, EachCardsPricePerLevelComesFromTheSceneValues) {
  ShopFixture toko;
  // Each kind gets a different price per level, so a card reading another kind's value would show
  // a wrong product.
  toko.kitchen.listBahan[1].hargaUpgradePerLevel = 7000;
  toko.kitchen.listPeralatan[0].hargaUpgradePerLevel = 9000;
  toko.kitchen.gerobak.hargaUpgradePerLevel = 11000;
  toko.kitchen.patience.hargaUpgradePerLevel = 13000;
  toko.kitchen.spawnSpeed.hargaUpgradePerLevel = 17000;
  toko.world.GetStore().SetInt("LevelSabar", 3);
  toko.world.GetStore().SetInt("LevelSpawn", 2);
  toko.world.GetStore().SetInt("Uang", 100000);
  toko.Start();
  // These levels go into the live records after Start, while the patience and spawn levels had to
  // be stored before it.
  toko.harga->listBahan[1].level = 2;
  toko.waktuMakan->listPeralatan[0].level = 3;
  toko.bahan->listGerobak[0].level = 4;
  toko.Press("bukaUpgrade");
  // 2 x 7000. The record holds the price once its card has been shown, so the pages below are
  // opened before their records are checked: 3 x 9000 for equipment and 4 x 11000 for the cart.
  EXPECT_EQ(toko.harga->listBahan[1].hargaUpgrade, 14000);
  EXPECT_EQ(toko.TextOf("kartuBumbu/hargaUpgradeBahan"), "14 thousand");
  toko.Press("ShowContent[1]");
  EXPECT_EQ(toko.waktuMakan->listPeralatan[0].hargaUpgrade, 27000);
  toko.Press("ShowContent[2]");
  EXPECT_EQ(toko.bahan->listGerobak[0].hargaUpgrade, 44000);
  toko.Press("ShowContent[3]");
  // 3 x 13000 for patience; the spawn card below shows 2 x 17000.
  EXPECT_EQ(toko.TextOf("kartuKesabaran/hargaText"), "39 thousand");
  EXPECT_EQ(toko.TextOf("kartuJampasir/hargaText"), "34 thousand");
  toko.Press("kartuKesabaran/UpgradeJam");
  // 100000 - 39000: the sum taken is the one the card showed.
  EXPECT_EQ(toko.world.GetStore().GetInt("Uang"), 61000);
  EXPECT_EQ(toko.world.GetStore().GetInt("LevelSabar"), 4);
}

TEST(UpgradeCards, TheRecordCardsWriteThePriceAndBonusIntoTheRecord) {
  ShopFixture toko;
  toko.Start();
  toko.harga->listBahan[3].level = 3;
  toko.harga->listBahan[3].hargaTambahanPerLevel = 500;  // 1.5 thousand at level 3
  toko.waktuMakan->listPeralatan[2].level = 2;
  toko.waktuMakan->listPeralatan[2].waktuMakanDikurangiPerLevel = 0.5f;
  toko.bahan->listGerobak[0].level = 2;
  toko.Press("bukaUpgrade");
  // The cheapest bowl takes one unit of each ingredient: 3000 + 3 x 500.
  EXPECT_EQ(toko.TextOf("kartuSawi/deskripsi"), "4.5\u00a0\u2192\u00a05 thousand a bowl");
  // 3 x 100000 for the price of the next level, and 3 x 500 for the bonus below it.
  EXPECT_EQ(toko.harga->listBahan[3].hargaUpgrade, 300000);
  EXPECT_FLOAT_EQ(toko.harga->listBahan[3].hargaTambahan, 1500.0f);
  toko.Press("ShowContent[1]");
  EXPECT_EQ(toko.TextOf("kartuAlatMakan/hargaUpgradePeralatan"), "1 million");
  // 30 - 2 x 0.5 = 29 seconds, and half a second less at level 3.
  EXPECT_EQ(toko.TextOf("kartuAlatMakan/deskripsi"), "A meal takes 29\u00a0\u2192\u00a028.5 sec");
  EXPECT_EQ(toko.waktuMakan->listPeralatan[2].hargaUpgrade, 1000000);
  EXPECT_FLOAT_EQ(toko.waktuMakan->listPeralatan[2].waktuMakanDikurangi, 1.0f);
  toko.Press("ShowContent[2]");
  EXPECT_EQ(toko.bahan->listGerobak[0].hargaUpgrade, 1000000);
  // The record stores the bonus alone, 2 x 40, without the base limit of 90.
  EXPECT_EQ(toko.bahan->listGerobak[0].batasStokDitambah, 80);
  // A hidden card computes nothing: the record keeps the last shown price.
  toko.harga->listBahan[3].level = 4;
  // The cart's page is open now, so the sawi card is hidden while this frame runs.
  toko.world.Frames(1);
  EXPECT_EQ(toko.harga->listBahan[3].hargaUpgrade, 300000);

  toko.world.GetLocalization().SelectLocale(1);
  // Showing the page again makes the card catch up with level 4: 3000 + 4 x 500 = 5000 now, 5500
  // next, at a price of 4 x 100000.
  toko.Press("ShowContent[0]");
  EXPECT_EQ(toko.TextOf("kartuSawi/deskripsi"), "5\u00a0\u2192\u00a05.5 ribu semangkok");
  EXPECT_EQ(toko.TextOf("kartuSawi/hargaUpgradeBahan"), "400 ribu");
}

// The figures either side of a card's arrow: "27" and "25.5" of "A meal takes
// 27 -> 25.5 sec"; empty when it has no arrow.
std::pair<std::string, std::string> QuotedFigures(const std::string& description) {
  // The separator includes its no-break spaces. These are not the plain ' ' searched for below, so
  // they never end a figure early.
  const std::string arrow = "\u00a0\u2192\u00a0";
  const std::size_t at = description.find(arrow);
  if (at == std::string::npos) return {};
  // The left figure runs from the last plain space before the arrow, or from the start when there
  // is none, as in "3.9 -> 4.2 thousand". The right one runs to the next plain space or to the
  // end, as in "Stock limit 210 -> 250". This expects the unit after both figures, not before the
  // arrow.
  const std::size_t from = description.rfind(' ', at);
  const std::size_t after = at + arrow.size();
  const std::size_t to = description.find(' ', after);
  return {description.substr(from == std::string::npos ? 0 : from + 1,
                             at - (from == std::string::npos ? 0 : from + 1)),
          description.substr(after, to == std::string::npos ? std::string::npos : to - after)};
}

// What a card promises for the next level is what it shows once that level is
// bought, at every level up to the last, which then quotes that figure alone.
TEST(UpgradeCards, WhatACardQuotesForTheNextLevelIsWhatItShowsOnceBought) {
  // Highest level of each family, in the order of kFamilies.
  const int maxima[] = {10, 5, 8, 8, 7};
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.what);
    // The loop variable is a reference into kFamilies, so the pointer difference is the family's
    // index. Looping by value would break this.
    const int levelMax = maxima[&family - kFamilies];
    ShopFixture toko;
    // Fits an int and covers every step of the dearest family: the spawn levels 1 to 6 cost 21 x
    // 1000000 together.
    toko.world.GetStore().SetInt("Uang", 2000000000);
    ShowCard(toko, family, 1);
    for (int level = 1; level < levelMax; ++level) {
      SCOPED_TRACE("from level " + std::to_string(level));
      const auto [now, next] = QuotedFigures(toko.TextOf(In(family, "deskripsi")));
      ASSERT_FALSE(next.empty()) << toko.TextOf(In(family, "deskripsi"));
      // Guards against a card that quotes the same figure twice, which would let the comparison
      // after the purchase pass without any effect.
      EXPECT_NE(now, next);
      toko.Press(In(family, family.button));
      const std::string bought = toko.TextOf(In(family, "deskripsi"));
      if (level + 1 < levelMax) {
        EXPECT_EQ(QuotedFigures(bought).first, next) << bought;
      } else {
        // There is no arrow left to split on, so the promised figure is looked for in the whole
        // text. The cart quotes 370 -> 410 at level 7 and reads "Stock limit 410" at level 8.
        EXPECT_THAT(bought, HasSubstr(next)) << "the last level quotes its figure alone";
        EXPECT_EQ(QuotedFigures(bought).second, "") << bought;
      }
    }
  }
}

// With no next level the card quotes the figure it has reached, alone.
TEST(UpgradeCards, AtAndAboveTheMaximumTheCardShowsLevelMaxAndNothingToPress) {
  struct Maximum {
    int level;
    const char* description;
  };
  // In the order of kFamilies: 3000 + 10 x 300 = 6000, 30 - 5 x 1.5 = 22.5, 90 + 8 x 40 = 410, 8 x
  // 1 second, and 4 - 7 x 0.5 = 0.5.
  const Maximum maxima[] = {{10, "6 thousand a bowl"},
                            {5, "A meal takes 22.5 sec"},
                            {8, "Stock limit 410"},
                            {8, "Customers wait 8 sec longer"},
                            {7, "A customer every 0.5 sec"}};
  for (const Family& family : kFamilies) {
    const Maximum& maximum = maxima[&family - kFamilies];
    // A level three above the maximum must also count as finished, not just the exact one.
    for (int level : {maximum.level, maximum.level + 3}) {
      SCOPED_TRACE(std::string(family.what) + " at level " + std::to_string(level));
      ShopFixture toko;
      ShowCard(toko, family, level);
      EXPECT_EQ(toko.Shown(In(family, family.button)), nullptr);
      EXPECT_EQ(toko.Shown(In(family, "uang")), nullptr);
      EXPECT_EQ(toko.Shown(In(family, "gembok")), nullptr);
      EXPECT_EQ(toko.TextOf(In(family, family.priceLabel)), "");
      EXPECT_EQ(toko.TextOf(In(family, family.maxLabel)), "Level Max");
      const std::string description = toko.TextOf(In(family, "deskripsi"));
      EXPECT_EQ(description.find("\u2192"), std::string::npos) << description;
      // Above the maximum the exact text is left open; there the test asks just that no arrow
      // appears.
      if (level == maximum.level) {
        EXPECT_EQ(description, maximum.description);
      }
    }
  }
}

// A quoted price whose two figures fall in different units names the unit of
// each; in the same unit, once after both.
TEST(UpgradeCards, AQuotedPriceNamesItsUnitOnceUnlessTheFiguresDifferInIt) {
  struct Case {
    int base;
    int locale;
    const char* description;
  };
  // The seasoning card at level 0 adds 300 for its next level. 700 becomes 1000, so one figure has
  // no unit and the other has thousands; 999700 becomes 1000000 and crosses from ribu to juta;
  // 2000000 becomes 2000300, which stays in juta and names it once.
  const Case cases[] = {
      {700, 0, "700\u00a0\u2192\u00a01 thousand a bowl"},
      {999700, 1, "999.7 ribu\u00a0\u2192\u00a01 juta semangkok"},
      {2000000, 1, "2\u00a0\u2192\u00a02.0003 juta semangkok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    ShopFixture toko;
    toko.Start();
    // The base price is set on the live object before the screen opens, so the card's first text
    // already uses it.
    toko.harga->hargaDasarMieAyam = c.base;
    toko.world.GetLocalization().SelectLocale(c.locale);
    toko.Press("bukaUpgrade");
    EXPECT_EQ(toko.TextOf("kartuBumbu/deskripsi"), c.description);
  }
}

TEST(UpgradeCards, TooLittleMoneyShowsThePanelAndChangesNothing) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.what);
    ShopFixture toko;
    toko.world.GetStore().SetInt("Uang", 399999);  // level 4 costs 400000 and more
    // Level 4 lies below the lowest maximum, 5, so each family still has something to buy.
    ShowCard(toko, family, 4);
    ExpectAffordable(toko, In(family, family.priceLabel), In(family, family.button), false);
    EXPECT_NE(toko.Shown(In(family, "uang/gembok")), nullptr) << "a lock beside the red price";
    // Taken after Start and after the card is shown, so whatever those wrote is not mistaken for
    // an effect of the press.
    std::string before = Snapshot(toko.world.GetStore());
    toko.Press(In(family, family.button));
    EXPECT_NE(toko.Shown("panelUpgrade/paneltidakckupUang"), nullptr);
    // The amount differs by family, from 1 for the ingredient (400000 - 399999) to millions for
    // others, so just the fixed words are compared.
    EXPECT_THAT(toko.TextOf("paneltidakckupUang/kurangText"), HasSubstr("Still missing: "));
    // This compares values, not commits: the patience and spawn cards do save on a refused
    // purchase, but with nothing changed.
    EXPECT_EQ(Snapshot(toko.world.GetStore()), before);
    toko.Press("paneltidakckupUang/Tutup");
    EXPECT_EQ(toko.Shown("paneltidakckupUang"), nullptr);
    EXPECT_NE(toko.Shown(In(family, family.button)), nullptr);
    toko.world.GetStore().SetInt("Uang", 100000000);
    toko.world.Frames(1);
    ExpectAffordable(toko, In(family, family.priceLabel), In(family, family.button), true);
    EXPECT_EQ(toko.Shown(In(family, "uang/gembok")), nullptr);
  }
}

// Each card pays, raises its record, has the owner save every level of the
// kind, and the street sees the new level at once.
TEST(UpgradeCards, AnUpgradePaysSavesTheLevelsOfItsKindAndReachesTheStreet) {
  {
    ShopFixture toko;
    toko.world.GetStore().SetInt("Uang", 150000);
    toko.Start();
    toko.harga->listBahan[2].level = 1;  // chicken: two units in recipes 2 and 3
    toko.Press("bukaUpgrade");
    toko.Press("kartuAyam/Upgrade");
    platform::Store& store = toko.world.GetStore();
    // Going from level 1 to 2 costs 1 x 100000 of the 150000.
    EXPECT_EQ(store.GetInt("Uang"), 50000);
    EXPECT_EQ(store.GetInt("LevelBahan_ayam", -1), 2);
    // With -1 as the fallback, a 0 here means the key was really written: one purchase stores the
    // levels of the whole kind, also those not raised.
    for (const char* other : {"LevelBahan_mie", "LevelBahan_bumbu", "LevelBahan_sawi"}) {
      EXPECT_EQ(store.GetInt(other, -1), 0) << other;
    }
    // Recipe 1 takes one unit of chicken and recipe 2 takes two, so the bonus of 2 x 500 counts
    // once in the first price and twice in the second.
    EXPECT_EQ(toko.harga->HitungHargaResep1(), 3000 + 2 * 500);
    EXPECT_EQ(toko.harga->HitungHargaResep2(), 3000 + 2 * 2 * 500);
    EXPECT_EQ(toko.TextOf("kartuAyam/namaBahandanLevel"), "Chicken Lv. 2/10");
    EXPECT_EQ(toko.TextOf("kartuAyam/hargaUpgradeBahan"), "200 thousand");
  }
  {
    ShopFixture toko;
    toko.world.GetStore().SetInt("Uang", 500000);
    toko.Start();
    toko.waktuMakan->listPeralatan[0].level = 1;
    toko.Press("bukaUpgrade");
    toko.Press("ShowContent[1]");
    toko.Press("kartuMeja/UpgradePeralatan");
    platform::Store& store = toko.world.GetStore();
    // The money matched the price of 500000 exactly. The fallback of -1 tells a stored 0 from an
    // absent key.
    EXPECT_EQ(store.GetInt("Uang", -1), 0);
    EXPECT_EQ(store.GetInt("LevelPeralatan_meja", -1), 2);
    EXPECT_EQ(store.GetInt("LevelPeralatan_bangku", -1), 0);
    EXPECT_EQ(store.GetInt("LevelPeralatan_alatmakan", -1), 0);
    // The base meal of 30 seconds, less 2 seconds for each of the table's two levels.
    EXPECT_FLOAT_EQ(toko.waktuMakan->GetWaktuMakan(), 30.0f - 2 * 2.0f);
  }
  {
    ShopFixture toko;
    toko.world.GetStore().SetInt("Uang", 600000);
    toko.Start();
    toko.Press("bukaUpgrade");
    toko.Press("ShowContent[2]");
    // No level was set, so the cart is at level 1 and its upgrade costs 1 x 500000.
    EXPECT_EQ(toko.bahan->GetBatasStok(), 90 + 40);
    toko.Press("UpgradeGrobak");
    EXPECT_EQ(toko.world.GetStore().GetInt("Uang"), 100000);
    EXPECT_EQ(toko.world.GetStore().GetInt("LevelGerobak_"), 2);
    EXPECT_EQ(toko.bahan->GetBatasStok(), 90 + 80);
    EXPECT_EQ(toko.TextOf("kartuGerobak/deskripsi"), "Stock limit 170\u00a0\u2192\u00a0210");
  }
  {
    ShopFixture toko;
    // Just enough for both cards at level 1: 500000 for patience and 1000000 for spawn speed.
    toko.world.GetStore().SetInt("Uang", 1500000);
    toko.Start();
    toko.Press("bukaUpgrade");
    toko.Press("ShowContent[3]");
    toko.Press("kartuKesabaran/UpgradeJam");
    toko.Press("kartuJampasir/UpgradeJam");
    platform::Store& store = toko.world.GetStore();
    EXPECT_EQ(store.GetInt("Uang", -1), 0);
    EXPECT_EQ(store.GetInt("LevelSabar"), 2);
    EXPECT_EQ(store.GetInt("LevelSpawn"), 2);
    // The components that act on the customers carry the new bonus with no reload: 2 x 1 second of
    // patience, and 2 x 0.5 below for the spawn speed.
    EXPECT_EQ(toko.shops.kesabaranPembeli->kesabaranDitambah, 2);
    EXPECT_FLOAT_EQ(toko.shops.spawnPembeli->kecepatanDitambahkan, 1.0f);
    EXPECT_EQ(toko.TextOf("kartuJampasir/hargaText"), "2 million");
  }
}

TEST(UpgradeCards, PatienceAndSpawnSpeedStartAtLevelOne) {
  struct Case {
    int stored;
    int level;
  };
  // 0 stands for a save without these keys, since the block below then writes nothing, and the
  // level starts at 1. A stored level is kept, even the negative -2.
  for (const Case& c : {Case{0, 1}, Case{4, 4}, Case{-2, -2}}) {
    SCOPED_TRACE(c.stored);
    ShopFixture toko;
    if (c.stored != 0) {
      toko.world.GetStore().SetInt("LevelSabar", c.stored);
      toko.world.GetStore().SetInt("LevelSpawn", c.stored);
    }
    toko.Start();
    EXPECT_EQ(toko.world.GetStore().GetInt("LevelSabar"), c.level);
    EXPECT_EQ(toko.world.GetStore().GetInt("LevelSpawn"), c.level);
    // The bonus is in place right after Start, without the upgrade screen having been opened.
    EXPECT_EQ(toko.shops.kesabaranPembeli->kesabaranDitambah, c.level);
    EXPECT_FLOAT_EQ(toko.shops.spawnPembeli->kecepatanDitambahkan, 0.5f * c.level);
  }
  // A fresh game once more, now for the cards: level 1 quotes 1 x 500000 and 1 x 1000000, and the
  // interval is 4 - 0.5 = 3.5 seconds.
  ShopFixture toko;
  toko.Start();
  toko.Press("bukaUpgrade");
  toko.Press("ShowContent[3]");
  EXPECT_EQ(toko.TextOf("kartuKesabaran/hargaText"), "500 thousand");
  EXPECT_EQ(toko.TextOf("kartuKesabaran/deskripsi"),
            "Customers wait 1\u00a0\u2192\u00a02 sec longer");
  EXPECT_EQ(toko.TextOf("kartuJampasir/hargaText"), "1 million");
  EXPECT_EQ(toko.TextOf("kartuJampasir/deskripsi"), "A customer every 3.5\u00a0\u2192\u00a03 sec");
}

// The store commits on a writer thread, so the test watches the file from
// outside until the commit that only the failed purchase's save can cause
// shows up; the deadline only keeps a broken build from hanging.
bool FileGetsKey(const std::filesystem::path& path, const std::string& key) {
  // 2000 tries with 5 ms between them give the writer at least 10 seconds; a success returns at
  // once.
  for (int attempt = 0; attempt < 2000; ++attempt) {
    if (testsupport::ProbeSave(path).rows.count(key) > 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Runs one card in a small engine over a store on disk, with stand-alone labels and no shop around
// it. Kartu can be any component with the fields filled in below and an UpgradeJam method. The key
// is the one under which that component keeps its level.
template <class Kartu>
void FailedUpgradeStillSaves(const char* key) {
  // Declared first and so destroyed last, after the store that keeps its file in this folder.
  testsupport::TempFolder folder;
  std::string notice;
  std::unique_ptr<platform::Store> store = platform::Store::Open(folder / "save.db", notice);
  ASSERT_TRUE(store) << notice;
  platform::Localization localization;
  platform::ScriptedRandom random;
  platform::RecordingAudio audio;
  platform::Log log;
  log.SetEcho(false);
  // The engine gets plain pointers, so the services are declared before it and outlive it.
  platform::Engine engine({store.get(), &localization, &random, &log, &audio}, {});
  // Set inside the boot callback; the component belongs to the scene's canvas, so this pointer
  // must not be used after the engine shuts down.
  Kartu* kartu = nullptr;
  engine.BootWith([&](platform::Scene& scene) {
    platform::GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    kartu = &canvas.AddComponent<Kartu>();
    auto label = [&](const char* name) {
      return &scene.CreateUi(name, &canvas, {0, 0, 10, 10}).AddComponent<platform::Text>();
    };
    kartu->hargaText = label("hargaText");
    kartu->namaLevel = label("namaLevel");
    kartu->deskripsi = label("deskripsi");
    kartu->levelMax = label("levelMax");
    kartu->upgradeButton =
        &scene.CreateUi("UpgradeJam", &canvas, {0, 0, 10, 10}).AddComponent<platform::Button>();
    kartu->uang = &scene.CreateUi("uang", &canvas, {0, 0, 10, 10});
    kartu->paneltidakckupUang = &scene.CreateUi("paneltidakckupUang", &canvas, {0, 0, 10, 10});
    // Hidden at first, so finding it active later proves that the refused purchase opened it.
    kartu->paneltidakckupUang->SetActive(false);
    kartu->maxLevel = 5;
    // The new store holds no money, so the 1 x 500000 asked at level 1 cannot be paid.
    kartu->hargaUpgradePerLevel = 500000;
  });
  // One frame lets the component start, which sets its first level in the store's memory.
  engine.RunFrame(1.0 / 60.0, {});
  ASSERT_EQ(store->GetInt(key), 1);
  // The key must not be in the file yet; otherwise finding it there after the press would prove
  // nothing about the refused purchase.
  EXPECT_EQ(testsupport::ProbeSave(folder / "save.db").rows.count(key), 0u)
      << "the first level is written without a save";
  kartu->UpgradeJam();
  EXPECT_TRUE(kartu->paneltidakckupUang->ActiveSelf());
  // Waits for the background commit instead of probing once, which could run ahead of the writer.
  EXPECT_TRUE(FileGetsKey(folder / "save.db", key));
  // The save wrote the old level: the refused purchase raised nothing.
  EXPECT_EQ(store->GetInt(key), 1);
  engine.Shutdown();
}

TEST(UpgradeCards, AFailedPatienceOrSpawnUpgradeStillSaves) {
  FailedUpgradeStillSaves<KesabaranPembeli>("LevelSabar");
  FailedUpgradeStillSaves<SpawnPembeli>("LevelSpawn");
}

// ---------------------------------------------------------------- tabs

TEST(UpgradeTabs, TheScreenOpensOnItsFirstPageEveryTime) {
  ShopFixture toko;
  toko.Start();
  // Checks the pages and tabs together: the selected page alone is visible, and its tab alone
  // cannot be pressed.
  auto expectPage = [&](int selected) {
    for (int i = 0; i < 4; ++i) {
      std::string page = "contents[" + std::to_string(i) + "]";
      std::string tab = "ShowContent[" + std::to_string(i) + "]";
      EXPECT_EQ(toko.Shown(page) != nullptr, i == selected) << page;
      EXPECT_EQ(toko.Interactable(tab), i != selected) << tab;
    }
  };
  toko.Press("bukaUpgrade");
  expectPage(0);
  toko.Press("ShowContent[2]");
  expectPage(2);
  toko.Press("ShowContent[0]");  // the selected tab does nothing
  toko.Press("ShowContent[3]");
  expectPage(3);
  toko.Press("panelUpgrade/Tutup");
  EXPECT_EQ(toko.Shown("panelUpgrade"), nullptr);
  // Page 3 was open when the screen closed, so opening on page 0 shows that the choice is not
  // remembered.
  toko.Press("bukaUpgrade");
  expectPage(0);
  // Called directly, because no tab has the index 4. An index past the last page hides all four
  // pages and leaves all four tabs pressable, so the player can still get back to a page.
  toko.shops.upgrade->ShowContent(4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(toko.Shown("contents[" + std::to_string(i) + "]"), nullptr);
    EXPECT_TRUE(toko.Interactable("ShowContent[" + std::to_string(i) + "]"));
  }
}

// ---------------------------------------------------------------- scene values

std::string ShippedText() {
  // Returns the raw text rather than parsed data, so that a test can spoil one spot before the
  // parser sees it.
  std::ifstream in(platform::AssetsDir() / "scenes/shops.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ShopValues, BadValuesStopTheLoadNamingThePlace) {
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  };
  // A limit of 300000 packs reaches 300000 x 8600 = 2580000000, past the 2147483647 an int can
  // hold. The two index cases are a duplicate (0 twice) and a position outside the four rows (4).
  // The last case drops one of a rectangle's four numbers, and there the test asks just for the
  // place.
  const Case cases[] = {
      {"\"jumlahMaks\": 99", "\"jumlahMaks\": 300000",
       "shops.json: at /ingredientShop/jumlahMaks: expected a pack limit whose largest order stays "
       "below 2147483648 (it reaches 2580000000)"},
      {"\"jumlahMaks\": 99", "\"jumlahMaks\": 0",
       "shops.json: at /ingredientShop/jumlahMaks: expected a whole number of 1 or more"},
      {"{ \"index\": 1, \"rect\": [630", "{ \"index\": 0, \"rect\": [630",
       "shops.json: at /upgrades/equipmentCards/1/index: expected each record's position from 0 "
       "to 2 once, found 0"},
      {"{ \"index\": 3, \"rect\": [60, 660", "{ \"index\": 4, \"rect\": [60, 660",
       "shops.json: at /tableShop/rows/3/index: expected each record's position from 0 to 3 once, "
       "found 4"},
      {"\"plus\": [1060, 15, 100, 100]", "\"plus\": [1060, 15, 100]",
       "shops.json: at /ingredientShop/row/plus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::string text = ShippedText();
    std::size_t at = text.find(c.from);
    // If the shipped file is edited so that this snippet no longer occurs, the test stops here
    // instead of reading unspoiled text. Such an edit needs the table above brought in line.
    ASSERT_NE(at, std::string::npos);
    // Replaces the first match alone, so each snippet must be long enough to hit the intended
    // entry first.
    text.replace(at, std::string(c.from).size(), c.to);
    try {
      scenes::ReadShopValues(platform::ParseDataText(text, "shops.json"), ShopFixture::Kitchen());
      // Reached when no DataError was thrown. Without it, a spoiled value that is accepted would
      // pass unnoticed.
      ADD_FAILURE() << "read without complaint";
    } catch (const platform::DataError& error) {
      EXPECT_THAT(error.Message(), HasSubstr(c.message));
    }
  }
}

// The shipped files read together, and each card takes its record's maximum.
TEST(ShopValues, TheShippedFilesFitTogether) {
  // Both files are the shipped ones, unlike the test above, which pairs spoiled text with the
  // fixture's kitchen values.
  scenes::MainSceneValues main = scenes::MainSceneValues::Read(
      platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json"));
  scenes::ShopValues values = scenes::ReadShopValues(testing_support::ShippedShopValues(), main);
  for (const scenes::ShopValues::Card& card : values.ingredientCards) {
    // The card's own index picks the record, not the card's place in the list, so cards may be
    // listed in a different order from the records.
    EXPECT_EQ(card.levelMax, main.ingredientLevelMax[card.index]);
  }
  for (const scenes::ShopValues::Card& card : values.equipmentCards) {
    EXPECT_EQ(card.levelMax, main.equipmentLevelMax[card.index]);
  }
  EXPECT_EQ(values.cartCard.levelMax, main.cartLevelMax);
  EXPECT_EQ(values.patienceCard.levelMax, main.patience.maxLevel);
  EXPECT_EQ(values.spawnCard.levelMax, main.spawnSpeed.maxLevel);
}

}  // namespace
