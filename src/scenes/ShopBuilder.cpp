/*
 * Builds the ingredient shop, the table shop and the upgrade screen, and ties their labels and
 * buttons to the game's components. BuildShops makes each screen on the canvas, adds the buttons
 * that open them to the HUD, hides the screens and returns pointers to what it made in ShopParts.
 * Within a screen the order of creation matters, because later objects cover earlier ones: tabs
 * come before pages, and the panel for missing money comes last. The game logic stays in the
 * components; this code gives them their objects, limits and the street's managers.
 */
#include "scenes/ShopBuilder.h"

#include <string>

#include "Scripts/Others/PanelUpgrade.h"
#include "Scripts/TokoScript/KartuLevelToko.h"
#include "Scripts/TokoScript/KartuRekaman.h"
#include "Scripts/TokoScript/KesabaranPembeli.h"
#include "Scripts/TokoScript/PanelTidakCukupUang.h"
#include "Scripts/TokoScript/SpawnPembeli.h"
#include "Scripts/TokoScript/Terjangkau.h"
#include "Scripts/TokoScript/TokoBahan.h"
#include "Scripts/TokoScript/TokoMeja.h"
#include "Scripts/TokoScript/UpgradeBahan.h"
#include "Scripts/TokoScript/UpgradeBarang.h"
#include "Scripts/TokoScript/UpgradeGerobak.h"
#include "scenes/PriceLock.h"
#include "scenes/ShopNames.h"

namespace scenes {

namespace {

using platform::Button;
using platform::GameObject;
using platform::Rect;
using platform::Text;

// Fully transparent, for the upgrade pages, which serve to group and place their cards.
constexpr platform::Color kClear{1, 1, 1, 0};
// The word on a row whose stock takes no further pack: dark red, readable on the card.
constexpr platform::Color kFullColour{0.66f, 0.12f, 0.07f, 1.0f};
// Page numbers from ShopNames index lists sized by ShopValues, so the two counts must not drift
// apart.
static_assert(ShopValues::kPages == ShopNames::kPageCount);

// One ingredient's line in the shop: the names of its objects and the members
// they are bound to.
struct IngredientLine {
  // Also the stem of the row's other object names: "mie" gives mieStok and miePenuh as well.
  const char* key;  // "mie": mieText, mieHargatext, mieLvl
  void (TokoBahan::*plus)();
  void (TokoBahan::*minus)();
  Text* TokoBahan::*jumlahText;
  Text* TokoBahan::*hargaText;
  Text* TokoBahan::*lvlText;
};

// The position in this table is the ingredient's number everywhere in its row: the icon, the name
// suffix, the plus and minus button names and the component's arrays use the same index.
// Reordering one table alone would bind a row to another ingredient.
const IngredientLine kIngredientLines[ShopValues::kIngredients] = {
    {"mie", &TokoBahan::TambahMie, &TokoBahan::KurangMie, &TokoBahan::mieText,
     &TokoBahan::mieHargatext, &TokoBahan::mieLvl},
    {"bumbu", &TokoBahan::TambahBumbu, &TokoBahan::KurangBumbu, &TokoBahan::bumbuText,
     &TokoBahan::bumbuHargatext, &TokoBahan::bumbuLvl},
    {"ayam", &TokoBahan::TambahAyam, &TokoBahan::KurangAyam, &TokoBahan::ayamText,
     &TokoBahan::ayamHargatext, &TokoBahan::ayamLvl},
    {"sawi", &TokoBahan::TambahSawi, &TokoBahan::KurangSawi, &TokoBahan::sawiText,
     &TokoBahan::sawiHargatext, &TokoBahan::sawiLvl},
};

// Card names and icons by the record's position in its owner's list.
const char* const kIngredientIcons[ShopValues::kIngredients] = {"ing_mie", "ing_bumbu", "ing_ayam",
                                                                "ing_sawi"};
const char* const kEquipmentIcons[ShopValues::kEquipment] = {"eq_meja", "eq_bangku",
                                                             "eq_alatmakan"};
const char* const kTabEntries[ShopValues::kPages] = {"tabbahan", "tabperalatan", "tabgerobak",
                                                     "tabpembeli"};
// Indexed by the table's own index, not by its row on the screen: index 0 buys through BeliMeja1.
void (TokoMeja::*const kBeliMeja[ShopValues::kTables])() = {
    &TokoMeja::BeliMeja1, &TokoMeja::BeliMeja2, &TokoMeja::BeliMeja3, &TokoMeja::BeliMeja4};

// A modal screen: the dimmer named `name`, its frame, title and close button.
// Its parts are placed relative to the frame through Within.
GameObject& Screen(UiFactory& ui, GameObject& canvas, const std::string& name,
                   const ShopValues::Screen& layout, const std::string& title,
                   const ShopValues::Fonts& fonts) {
  // The screen is left active here; BuildShops hides it once everything is in place.
  GameObject& panel = ui.Panel(canvas, name, layout.frame);
  ui.Label(panel, "title", Within(layout.frame, layout.title), title, fonts.title).bold = true;
  ui.IconButton(panel, ShopNames::kClose, Within(layout.frame, layout.close), "icon_close",
                [&panel] { panel.SetActive(false); });
  return panel;
}

// Made last in its screen so that it covers everything else there.
GameObject& NoMoneyPanel(UiFactory& ui, GameObject& screen, const ShopValues& values) {
  const Rect& frame = values.noMoney.frame;
  GameObject& panel = ui.Panel(screen, "paneltidakckupUang", frame);
  ui.Label(panel, "title", Within(frame, values.noMoney.title), "uangtidakcukup",
           values.fonts.noMoneyTitle)
      .bold = true;
  ui.Label(panel, "body", Within(frame, values.noMoneyBody), "uangtidakcukupisi",
           values.fonts.noMoneyBody);
  // The component sits on the panel itself and gets its label here, so each screen's panel has its
  // own component and its own amount text.
  auto& missing = panel.AddComponent<PanelTidakCukupUang>();
  missing.kurangText =
      &ui.Label(panel, "kurangText", Within(frame, values.noMoneyMissing), "",
                values.fonts.noMoneyMissing, Text::Align::Centre, Terjangkau::kWarnaKurang);
  missing.kurangText->bold = true;
  ui.Button(panel, ShopNames::kClose, Within(frame, values.noMoney.close), "ui_button", "mengerti",
            [&panel] { panel.SetActive(false); });
  // Starts hidden. The shop components receive a pointer to this panel, and its button only hides
  // it again, so one panel can serve a whole screen many times.
  panel.SetActive(false);
  return panel;
}

// Builds one ingredient's row and stores its labels and buttons in the shared TokoBahan. The
// members to fill come from kIngredientLines through member pointers, so the same code serves
// every ingredient. `shop` must already be attached to the panel, because the button handlers keep
// a reference to it.
void IngredientRow(UiFactory& ui, GameObject& panel, const ShopValues& values, int i,
                   TokoBahan& shop) {
  const IngredientLine& line = kIngredientLines[i];
  const ShopValues::IngredientRowLayout& at = values.ingredientRow;
  std::string key = line.key;
  // The row is placed through Within because its parent is the dimmer. Its children take their
  // rectangles from `at` unchanged, since those are measured from the row's own corner.
  GameObject& row =
      ui.Image(panel, "baris" + std::string(ShopNames::kIngredientSuffixes[i]),
               Within(values.ingredientShop.frame, values.ingredientRows[i]), "ui_card");
  ui.Image(row, "icon", at.icon, kIngredientIcons[i]);
  shop.*line.lvlText =
      &ui.Label(row, key + "Lvl", at.lvl, "", values.fonts.rowLevel, Text::Align::Left);
  (shop.*line.lvlText)->bold = true;
  ui.Image(row, "iconUang", at.money, "icon_money");
  shop.*line.hargaText =
      &ui.Label(row, key + "Hargatext", at.price, "", values.fonts.rowPrice, Text::Align::Left);
  // Copied into locals so that each handler carries its own member pointer and needs nothing from
  // this call after it returns, apart from the component.
  auto plus = line.plus;
  auto minus = line.minus;
  ui.IconButton(row, ShopNames::MinusButton(i), at.minus, "icon_minus",
                [&shop, minus] { (shop.*minus)(); });
  shop.*line.jumlahText = &ui.Label(row, key + "Text", at.quantity, "", values.fonts.rowQuantity);
  (shop.*line.jumlahText)->bold = true;
  shop.tombolTambah[i] = &ui.IconButton(row, ShopNames::PlusButton(i), at.plus, "icon_plus",
                                        [&shop, plus] { (shop.*plus)(); });
  shop.stokText[i] =
      &ui.Label(row, key + "Stok", at.stock, "", values.fonts.rowPrice, Text::Align::Right);
  // The word for a full stock is its own object rather than a text change, so it can be switched
  // on and off whole. It is handed over as a GameObject and starts hidden.
  Text& full = ui.Label(row, key + "Penuh", at.full, "penuh", values.fonts.rowPrice,
                        Text::Align::Right, kFullColour);
  full.bold = true;
  shop.penuh[i] = &full.Object();
  full.Object().SetActive(false);
}

GameObject& IngredientShop(UiFactory& ui, GameObject& canvas, const ShopValues& values,
                           const StreetRefs& street, ShopParts& parts) {
  const Rect& frame = values.ingredientShop.frame;
  GameObject& panel = Screen(ui, canvas, ShopNames::kIngredientShop, values.ingredientShop,
                             "tokobahan", values.fonts);
  auto& shop = panel.AddComponent<TokoBahan>();
  // These pointers come from the street and are not owned here, so the street's objects must
  // outlive the shop.
  shop.bahanManager = street.bahanManager;
  shop.hargaMieAyam = street.hargaMieAyam;
  shop.jumlahMaks = values.jumlahMaks;
  ui.Label(panel, "subtitle", Within(frame, values.subtitle), "isipaket", values.fonts.subtitle);
  // The bound comes from HargaMieAyam while the tables and layout rows are sized by
  // ShopValues::kIngredients; the two counts have to agree.
  for (int i = 0; i < HargaMieAyam::kJumlahBahan; ++i) IngredientRow(ui, panel, values, i, shop);
  shop.totalPembayaranText = &ui.Label(panel, "totalPembayaranText", Within(frame, values.total),
                                       "", values.fonts.total, Text::Align::Left);
  shop.totalPembayaranText->bold = true;
  shop.tombolOrder = &ui.Button(
      panel, ShopNames::kOrder, Within(frame, values.order), "ui_button_green", "pesanbahan",
      [&shop] { shop.Order(); }, values.fonts.order);
  // The total has no coin of its own: the lock sits at the order button's left
  // end, clear of its centred caption.
  const Rect& order = values.order;
  // The lock is a square of 60% of the button's height, centred vertically. A button 100 high
  // gives a side of 60, a left gap of 27 and a top gap of 20.
  float side = order.height * 0.6f;
  shop.gembokOrder = &ButtonLock(ui, *shop.tombolOrder, "gembokOrder",
                                 {side * 0.45f, (order.height - side) / 2.0f, side, side});
  // Made after the rows, total and order button, so that it covers them all.
  shop.paneltidakckupUang = &NoMoneyPanel(ui, panel, values);
  parts.tokoBahan = &shop;
  return panel;
}

// Builds the row at place `slot` for the table that the layout names there. The slot decides where
// the row stands, while rowValues.index decides which table is sold, so the rows can be shown in
// another order than the tables are numbered.
TokoMeja& TableRow(UiFactory& ui, GameObject& panel, const ShopValues& values, int slot,
                   MejaManager* mejaManager) {
  const ShopValues::TableRow& rowValues = values.tableRows[slot];
  const ShopValues::TableRowLayout& at = values.tableRow;
  // Object names count from 1 and the component's index from 0: a row with index 2 is "barisMeja3"
  // and buys through BeliMeja3.
  int number = rowValues.index + 1;
  GameObject& row = ui.Image(panel, "barisMeja" + std::to_string(number),
                             Within(values.tableShop.frame, rowValues.rect), "ui_card");
  auto& shop = row.AddComponent<TokoMeja>();
  shop.mejaManager = mejaManager;
  shop.index = rowValues.index;
  ui.Image(row, "icon", at.icon, "eq_meja");
  shop.nama = &ui.Label(row, "nama", at.nama, "", values.fonts.tableName, Text::Align::Left);
  shop.nama->bold = true;
  shop.uang = &ui.Image(row, "uang", at.money, "icon_money");
  // The lock is attached to the money icon, so the icon has to exist first.
  shop.gembok = &PriceLock(ui, *shop.uang);
  shop.harga = &ui.Label(row, "harga", at.price, "", values.fonts.tablePrice, Text::Align::Left);
  auto buy = kBeliMeja[rowValues.index];
  shop.buyButton = &ui.Button(row, ShopNames::BuyTableButton(number), at.buy, "ui_button_green",
                              "belimeja", [&shop, buy] { (shop.*buy)(); });
  shop.telahDibeli = &ui.Label(row, "telahDibeli", at.opened, "", values.fonts.tableOpened);
  shop.telahDibeli->bold = true;
  return shop;
}

GameObject& TableShop(UiFactory& ui, GameObject& canvas, const ShopValues& values,
                      const StreetRefs& street, ShopParts& parts) {
  GameObject& panel =
      Screen(ui, canvas, ShopNames::kTableShop, values.tableShop, "tokomeja", values.fonts);
  for (int slot = 0; slot < MejaManager::kJumlahMeja; ++slot) {
    // Stored by slot, so the array follows the order on the screen; a table's number is in its
    // component's index.
    parts.tokoMeja[slot] = &TableRow(ui, panel, values, slot, street.mejaManager);
  }
  // The rows are built without this panel because it has to be created after them to cover them.
  // The loop below then gives every row the same one.
  GameObject& noMoney = NoMoneyPanel(ui, panel, values);
  for (TokoMeja* shop : parts.tokoMeja) shop->paneltidakckupUang = &noMoney;
  return panel;
}

// The objects of one card; the label and button names differ by card family.
struct CardNames {
  const char* name;
  const char* price;
  const char* max;
  const char* operation;
};

// What Card has made, passed on to the code that binds it to a component. The pointers refer to
// objects in the scene, so the struct can be dropped after binding.
struct CardParts {
  GameObject* card;
  Button* upgradeButton;
  Text* name;
  Text* price;
  Text* description;
  Text* max;
  GameObject* uang;
  GameObject* gembok;
};

// Builds the look of one upgrade card, without any game component. The caller adds the component
// to the returned card, binds the parts to it and connects the button. The card's rectangle is
// used without Within because a page already starts at the frame's corner.
CardParts Card(UiFactory& ui, GameObject& page, const std::string& objectName,
               const ShopValues::Card& cardValues, const std::string& icon, const CardNames& names,
               const ShopValues& values) {
  const ShopValues::CardLayout& at = values.card;
  const ShopValues::Fonts& fonts = values.fonts;
  CardParts parts{};
  parts.card = &ui.Image(page, objectName, cardValues.rect, "ui_card");
  GameObject& card = *parts.card;
  ui.Image(card, "icon", at.icon, icon);
  parts.name = &ui.Label(card, names.name, at.name, "", fonts.cardName);
  parts.name->bold = true;
  // A page's cards stand in one row, and their titles share one size.
  parts.name->sizeGroup = "judulKartu " + page.Name();
  parts.description = &ui.Label(card, "deskripsi", at.description, "", fonts.cardDescription);
  parts.uang = &ui.Image(card, "uang", at.money, "icon_money");
  // Over the icon's lower right corner, hidden until a price is out of reach.
  Rect lock{at.money.width * 0.4f, at.money.height * 0.35f, at.money.width * 0.75f,
            at.money.height * 0.75f};
  // A child of the money icon, so its rectangle is measured from the icon's corner. For an icon of
  // 40 by 40 the lock starts at (16, 14) and is 30 by 30, reaching 6 past the right edge and 4
  // past the bottom.
  parts.gembok = &ui.Image(*parts.uang, "gembok", lock, "icon_lock");
  parts.gembok->SetActive(false);
  parts.price = &ui.Label(card, names.price, at.price, "", fonts.cardPrice, Text::Align::Left);
  parts.price->bold = true;
  parts.max = &ui.Label(card, names.max, at.max, "", fonts.cardMax);
  parts.max->bold = true;
  // No handler yet, since the component it should call does not exist at this point. The caller
  // adds it with AddListener; without that step a press upgrades nothing.
  parts.upgradeButton =
      &ui.Button(card, names.operation, at.button, "ui_button_green", "tingkatkan", nullptr);
  return parts;
}

constexpr CardNames kIngredientNames{"namaBahandanLevel", "hargaUpgradeBahan", "LevelMax",
                                     ShopNames::kIngredientUpgrade};
constexpr CardNames kEquipmentNames{"namaPeralatandanLevel", "hargaUpgradePeralatan",
                                    "levelMaximal", ShopNames::kEquipmentUpgrade};
constexpr CardNames kCartNames{"namaPeralatandanLevel", "hargaUpgradePeralatan", "levelMaximal",
                               ShopNames::kCartUpgrade};
constexpr CardNames kStoreCardNames{"namaLevel", "hargaText", "levelMax",
                                    ShopNames::kStoreCardUpgrade};

// Sets the members that all record cards share. The name, price and maximum labels have different
// member names in each kind, so the caller binds those itself.
void BindRecordCard(KartuRekaman& component, const CardParts& card, int levelMax) {
  component.levelMax = levelMax;
  component.upgradeButton = card.upgradeButton;
  component.deskripsi = card.description;
  component.uang = card.uang;
  component.gembok = card.gembok;
}

// The store cards use the same member names for every part, so this binds a card completely, with
// its highest level and its price list. Only the button's listener is left to the caller.
void BindStoreCard(KartuLevelToko& component, const CardParts& card,
                   const ShopValues::Card& values) {
  component.maxLevel = values.levelMax;
  component.hargaUpgradePerLevel = values.hargaUpgradePerLevel;
  component.upgradeButton = card.upgradeButton;
  component.namaLevel = card.name;
  component.hargaText = card.price;
  component.deskripsi = card.description;
  component.levelMax = card.max;
  component.uang = card.uang;
  component.gembok = card.gembok;
}

// The record cards of one page, in card order; `bind` sets what differs by kind.
template <class Kind, std::size_t N, class Bind>
void RecordCards(UiFactory& ui, GameObject& page, const ShopValues& values,
                 const std::array<ShopValues::Card, N>& cards,
                 const std::array<const char*, N>& objectNames, const char* const (&icons)[N],
                 const CardNames& names, std::array<Kind*, N>& out, Bind bind) {
  // Two orders meet here. The object name, the icon and the index given to `bind` follow the
  // record's index, while `out` follows the card's place on the page. If the first card has index
  // 2, it gets the third name and icon but lands in out[0]. N is shared by all the arrays, so
  // lists of different lengths do not compile.
  for (std::size_t i = 0; i < N; ++i) {
    const ShopValues::Card& cardValues = cards[i];
    CardParts card = Card(ui, page, objectNames[cardValues.index], cardValues,
                          icons[cardValues.index], names, values);
    auto& component = card.card->AddComponent<Kind>();
    // The shared members are set before `bind` runs, so `bind` can rely on them and has the last
    // word.
    BindRecordCard(component, card, cardValues.levelMax);
    bind(component, card, cardValues.index);
    out[i] = &component;
  }
}

void IngredientCards(UiFactory& ui, GameObject& page, const ShopValues& values,
                     const StreetRefs& street, ShopParts& parts) {
  RecordCards(ui, page, values, values.ingredientCards, ShopNames::kIngredientCards,
              kIngredientIcons, kIngredientNames, parts.upgradeBahan,
              [&](UpgradeBahan& component, const CardParts& card, int index) {
                component.hargaMieAyam = street.hargaMieAyam;
                component.indexBahan = index;
                component.namaBahandanLevel = card.name;
                component.hargaUpgradeBahan = card.price;
                component.LevelMax = card.max;
                // The capture refers to the component on the card, not to anything local to
                // `bind`, so it holds for as long as the card exists. EquipmentCards does the
                // same.
                card.upgradeButton->AddListener([&component] { component.Upgrade(); });
              });
}

void EquipmentCards(UiFactory& ui, GameObject& page, const ShopValues& values,
                    const StreetRefs& street, ShopParts& parts) {
  RecordCards(ui, page, values, values.equipmentCards, ShopNames::kEquipmentCards, kEquipmentIcons,
              kEquipmentNames, parts.upgradeBarang,
              [&](UpgradeBarang& component, const CardParts& card, int index) {
                // Equipment works on the customers' eating time, so this kind takes that component
                // from the street instead of the prices.
                component.waktuMakanPembeli = street.waktuMakanPembeli;
                component.indexPeralatan = index;
                component.namaPeralatandanLevel = card.name;
                component.hargaUpgradePeralatan = card.price;
                component.levelMaximal = card.max;
                card.upgradeButton->AddListener([&component] { component.UpgradePeralatan(); });
              });
}

// There is a single cart card, so it is bound directly rather than through RecordCards, and no
// record index is passed on.
void CartCard(UiFactory& ui, GameObject& page, const ShopValues& values, const StreetRefs& street,
              ShopParts& parts) {
  CardParts card =
      Card(ui, page, ShopNames::kCartCard, values.cartCard, "icon_cart", kCartNames, values);
  auto& component = card.card->AddComponent<UpgradeGerobak>();
  BindRecordCard(component, card, values.cartCard.levelMax);
  component.bahanManager = street.bahanManager;
  component.namaPeralatandanLevel = card.name;
  component.hargaUpgradePeralatan = card.price;
  component.levelMaximal = card.max;
  card.upgradeButton->AddListener([&component] { component.UpgradeGrobak(); });
  parts.upgradeGerobak = &component;
}

// Both cards take their levels and prices from the layout values and need nothing from the street,
// which is why StreetRefs is not a parameter.
void CustomerCards(UiFactory& ui, GameObject& page, const ShopValues& values, ShopParts& parts) {
  CardParts patience = Card(ui, page, ShopNames::kPatienceCard, values.patienceCard,
                            "icon_patience", kStoreCardNames, values);
  auto& kesabaran = patience.card->AddComponent<KesabaranPembeli>();
  BindStoreCard(kesabaran, patience, values.patienceCard);
  patience.upgradeButton->AddListener([&kesabaran] { kesabaran.UpgradeJam(); });
  parts.kesabaranPembeli = &kesabaran;

  CardParts spawnSpeed = Card(ui, page, ShopNames::kSpawnCard, values.spawnCard, "icon_hourglass",
                              kStoreCardNames, values);
  auto& spawn = spawnSpeed.card->AddComponent<SpawnPembeli>();
  BindStoreCard(spawn, spawnSpeed, values.spawnCard);
  spawnSpeed.upgradeButton->AddListener([&spawn] { spawn.UpgradeJam(); });
  parts.spawnPembeli = &spawn;
}

// A page covers the frame; its copy of its own tab, in the selected look, lies
// over the tab button.
GameObject& Page(UiFactory& ui, GameObject& panel, const ShopValues& values, int i) {
  // The name carries the page number because Card builds the title size group from it:
  // "contents[0]" and "contents[1]" keep separate title sizes.
  GameObject& page =
      ui.Image(panel, "contents[" + std::to_string(i) + "]", values.upgrades.frame, "", kClear);
  // Used as it is, since the page starts at the frame's corner. The tab button has the dimmer as
  // its parent and needs Within for the same rectangle, and both end up in the same place.
  Rect tab = values.tabs[i];
  GameObject& selected = ui.Image(page, "tabAktif", tab, "ui_tab_active");
  ui.Label(selected, "caption", {0, 0, tab.width, tab.height}, kTabEntries[i], values.fonts.tab)
      .bold = true;
  return page;
}

GameObject& UpgradeScreen(UiFactory& ui, GameObject& canvas, const ShopValues& values,
                          const StreetRefs& street, ShopParts& parts) {
  const Rect& frame = values.upgrades.frame;
  GameObject& panel =
      Screen(ui, canvas, ShopNames::kUpgrades, values.upgrades, "peningkatan", values.fonts);
  auto& tabs = panel.AddComponent<PanelUpgrade>();
  for (int i = 0; i < static_cast<int>(ShopValues::kPages); ++i) {
    // `i` is captured by value, so each tab keeps its own page number; by reference, every handler
    // would be left with a loop variable that no longer exists. Buttons and contents are filled in
    // the same order, so button i belongs to page i.
    tabs.buttons.push_back(&ui.Button(panel, ShopNames::PageTab(i), Within(frame, values.tabs[i]),
                                      "ui_tab", kTabEntries[i],
                                      [&tabs, i] { tabs.ShowContent(i); }));
    // Light words would fade into the pale tab behind them.
    tabs.buttons.back()->Object().FindChild("caption")->GetComponent<Text>()->color =
        UiFactory::kInk;
  }
  // A separate loop, so that every page comes after all the tab buttons and its selected tab can
  // cover the plain one. No page is hidden here.
  for (int i = 0; i < static_cast<int>(ShopValues::kPages); ++i)
    tabs.contents.push_back(&Page(ui, panel, values, i));
  // The page constants index `contents`, so all pages must be in the list before the first card is
  // made.
  IngredientCards(ui, *tabs.contents[ShopNames::kIngredientPage], values, street, parts);
  EquipmentCards(ui, *tabs.contents[ShopNames::kEquipmentPage], values, street, parts);
  CartCard(ui, *tabs.contents[ShopNames::kCartPage], values, street, parts);
  CustomerCards(ui, *tabs.contents[ShopNames::kCustomerPage], values, parts);

  // One panel serves all the upgrade cards. It is created after them to lie on top, so the
  // pointers can only be filled in now.
  GameObject& noMoney = NoMoneyPanel(ui, panel, values);
  for (UpgradeBahan* component : parts.upgradeBahan) component->paneltidakckupUang = &noMoney;
  for (UpgradeBarang* component : parts.upgradeBarang) component->paneltidakckupUang = &noMoney;
  parts.upgradeGerobak->paneltidakckupUang = &noMoney;
  parts.kesabaranPembeli->paneltidakckupUang = &noMoney;
  parts.spawnPembeli->paneltidakckupUang = &noMoney;
  parts.upgrade = &tabs;
  return panel;
}

// Opens a screen and nothing more; closing is left to the screen's own button. The handler refers
// to the panel object itself, so it does not depend on the ShopParts that is returned.
void OpenButton(UiFactory& ui, GameObject& hud, const std::string& name, Rect rect,
                const std::string& icon, GameObject& panel) {
  ui.IconButton(hud, name, rect, icon, [&panel] { panel.SetActive(true); });
}

}  // namespace

ShopParts BuildShops(UiFactory& ui, GameObject& canvas, GameObject& hud, const ShopValues& values,
                     const StreetRefs& street) {
  ShopParts parts;
  parts.panelTokoBahan = &IngredientShop(ui, canvas, values, street, parts);
  parts.panelTokoMeja = &TableShop(ui, canvas, values, street, parts);
  parts.panelUpgrade = &UpgradeScreen(ui, canvas, values, street, parts);
  OpenButton(ui, hud, ShopNames::kOpenIngredientShop, values.openIngredientShop, "icon_shop",
             *parts.panelTokoBahan);
  OpenButton(ui, hud, ShopNames::kOpenTableShop, values.openTableShop, "icon_table",
             *parts.panelTokoMeja);
  OpenButton(ui, hud, ShopNames::kOpenUpgrades, values.openUpgrades, "icon_upgrade",
             *parts.panelUpgrade);
  // The shops start closed. Hiding comes last, after the parts are built and bound, and from then
  // on the HUD buttons show them.
  for (GameObject* panel : {parts.panelTokoBahan, parts.panelTokoMeja, parts.panelUpgrade}) {
    panel->SetActive(false);
  }
  return parts;
}

}  // namespace scenes
