#include "scenes/ShopBuilder.h"

#include <string>

#include "Scripts/Others/PanelUpgrade.h"
#include "Scripts/TokoScript/KartuLevelToko.h"
#include "Scripts/TokoScript/KartuRekaman.h"
#include "Scripts/TokoScript/KesabaranPembeli.h"
#include "Scripts/TokoScript/SpawnPembeli.h"
#include "Scripts/TokoScript/TokoBahan.h"
#include "Scripts/TokoScript/TokoMeja.h"
#include "Scripts/TokoScript/UpgradeBahan.h"
#include "Scripts/TokoScript/UpgradeBarang.h"
#include "Scripts/TokoScript/UpgradeGerobak.h"

namespace scenes {

namespace {

using platform::Button;
using platform::GameObject;
using platform::Rect;
using platform::Text;

constexpr platform::Color kClear{1, 1, 1, 0};
constexpr float kIconInset = 0.15f;

// One ingredient's line in the shop: the names of its objects and the members
// they are bound to.
struct IngredientLine {
  const char* key;     // "mie": mieText, mieHargatext, mieLvl
  const char* suffix;  // "Mie": TambahMie, KurangMie
  const char* icon;
  void (TokoBahan::*plus)();
  void (TokoBahan::*minus)();
  Text* TokoBahan::*jumlahText;
  Text* TokoBahan::*hargaText;
  Text* TokoBahan::*lvlText;
};

const IngredientLine kIngredientLines[4] = {
    {"mie", "Mie", "ing_mie", &TokoBahan::TambahMie, &TokoBahan::KurangMie, &TokoBahan::mieText,
     &TokoBahan::mieHargatext, &TokoBahan::mieLvl},
    {"bumbu", "Bumbu", "ing_bumbu", &TokoBahan::TambahBumbu, &TokoBahan::KurangBumbu,
     &TokoBahan::bumbuText, &TokoBahan::bumbuHargatext, &TokoBahan::bumbuLvl},
    {"ayam", "Ayam", "ing_ayam", &TokoBahan::TambahAyam, &TokoBahan::KurangAyam,
     &TokoBahan::ayamText, &TokoBahan::ayamHargatext, &TokoBahan::ayamLvl},
    {"sawi", "Sawi", "ing_sawi", &TokoBahan::TambahSawi, &TokoBahan::KurangSawi,
     &TokoBahan::sawiText, &TokoBahan::sawiHargatext, &TokoBahan::sawiLvl},
};

// Card names and icons by the record's position in its owner's list.
const char* const kIngredientCards[4] = {"kartuMie", "kartuBumbu", "kartuAyam", "kartuSawi"};
const char* const kEquipmentCards[3] = {"kartuMeja", "kartuBangku", "kartuAlatMakan"};
const char* const kEquipmentIcons[3] = {"eq_meja", "eq_bangku", "eq_alatmakan"};
const char* const kTabEntries[4] = {"tabbahan", "tabperalatan", "tabgerobak", "tabpembeli"};
void (TokoMeja::*const kBeliMeja[4])() = {&TokoMeja::BeliMeja1, &TokoMeja::BeliMeja2,
                                          &TokoMeja::BeliMeja3, &TokoMeja::BeliMeja4};

// A rectangle given relative to `origin`, made relative to origin's parent.
Rect Within(const Rect& origin, const Rect& rect) {
  return {origin.x + rect.x, origin.y + rect.y, rect.width, rect.height};
}

// A round button with an icon inset by the shops' share of its width.
Button& IconButton(UiFactory& ui, GameObject& parent, const std::string& name, Rect rect,
                   const std::string& icon, std::function<void()> onPress) {
  return ui.IconButton(parent, name, rect, icon, UiFactory::Inset(rect, kIconInset),
                       std::move(onPress));
}

// A modal screen: the dimmer named `name`, its frame, title and close button.
// Its parts are placed relative to the frame through Within.
GameObject& Screen(UiFactory& ui, GameObject& canvas, const std::string& name,
                   const ShopValues::Screen& layout, const std::string& title) {
  GameObject& panel = ui.Panel(canvas, name, layout.frame);
  ui.Label(panel, "title", Within(layout.frame, layout.title), title, 60).bold = true;
  IconButton(ui, panel, "Tutup", Within(layout.frame, layout.close), "icon_close",
             [&panel] { panel.SetActive(false); });
  return panel;
}

// Made last in its screen so that it covers everything else there.
GameObject& NoMoneyPanel(UiFactory& ui, GameObject& screen, const ShopValues& values) {
  const Rect& frame = values.noMoney.frame;
  GameObject& panel = ui.Panel(screen, "paneltidakckupUang", frame);
  ui.Label(panel, "title", Within(frame, values.noMoney.title), "uangtidakcukup", 54).bold = true;
  ui.Label(panel, "body", Within(frame, values.noMoneyBody), "uangtidakcukupisi", 36);
  ui.Button(panel, "Tutup", Within(frame, values.noMoney.close), "ui_button", "mengerti",
            [&panel] { panel.SetActive(false); });
  panel.SetActive(false);
  return panel;
}

void IngredientRow(UiFactory& ui, GameObject& panel, const ShopValues& values, int i,
                   TokoBahan& shop) {
  const IngredientLine& line = kIngredientLines[i];
  const ShopValues::IngredientRowLayout& at = values.ingredientRow;
  std::string key = line.key;
  GameObject& row =
      ui.Image(panel, "baris" + std::string(line.suffix),
               Within(values.ingredientShop.frame, values.ingredientRows[i]), "ui_card");
  ui.Image(row, "icon", at.icon, line.icon);
  shop.*line.lvlText = &ui.Label(row, key + "Lvl", at.lvl, "", 40, Text::Align::Left);
  (shop.*line.lvlText)->bold = true;
  ui.Image(row, "iconUang", at.money, "icon_money");
  shop.*line.hargaText = &ui.Label(row, key + "Hargatext", at.price, "", 36, Text::Align::Left);
  auto plus = line.plus;
  auto minus = line.minus;
  IconButton(ui, row, std::string("Kurang") + line.suffix, at.minus, "icon_minus",
             [&shop, minus] { (shop.*minus)(); });
  shop.*line.jumlahText = &ui.Label(row, key + "Text", at.quantity, "", 52);
  (shop.*line.jumlahText)->bold = true;
  shop.tombolTambah[i] = &IconButton(ui, row, std::string("Tambah") + line.suffix, at.plus,
                                     "icon_plus", [&shop, plus] { (shop.*plus)(); });
}

GameObject& IngredientShop(UiFactory& ui, GameObject& canvas, const ShopValues& values,
                           const StreetRefs& street, ShopParts& parts) {
  const Rect& frame = values.ingredientShop.frame;
  GameObject& panel = Screen(ui, canvas, "panelTokoBahan", values.ingredientShop, "tokobahan");
  auto& shop = panel.AddComponent<TokoBahan>();
  shop.bahanManager = street.bahanManager;
  shop.hargaMieAyam = street.hargaMieAyam;
  shop.jumlahMaks = values.jumlahMaks;
  ui.Label(panel, "subtitle", Within(frame, values.subtitle), "isipaket", 34);
  for (int i = 0; i < 4; ++i) IngredientRow(ui, panel, values, i, shop);
  shop.totalPembayaranText = &ui.Label(panel, "totalPembayaranText", Within(frame, values.total),
                                       "", 50, Text::Align::Left);
  shop.totalPembayaranText->bold = true;
  ui.Button(
      panel, "Order", Within(frame, values.order), "ui_button_green", "pesanbahan",
      [&shop] { shop.Order(); }, 48);
  shop.paneltidakckupUang = &NoMoneyPanel(ui, panel, values);
  parts.tokoBahan = &shop;
  return panel;
}

TokoMeja& TableRow(UiFactory& ui, GameObject& panel, const ShopValues& values, int slot,
                   MejaManager* mejaManager) {
  const ShopValues::TableRow& rowValues = values.tableRows[slot];
  const ShopValues::TableRowLayout& at = values.tableRow;
  int number = rowValues.index + 1;
  GameObject& row = ui.Image(panel, "barisMeja" + std::to_string(number),
                             Within(values.tableShop.frame, rowValues.rect), "ui_card");
  auto& shop = row.AddComponent<TokoMeja>();
  shop.mejaManager = mejaManager;
  shop.index = rowValues.index;
  ui.Image(row, "icon", at.icon, "eq_meja");
  shop.nama = &ui.Label(row, "nama", at.nama, "", 44, Text::Align::Left);
  shop.nama->bold = true;
  shop.uang = &ui.Image(row, "uang", at.money, "icon_money");
  shop.harga = &ui.Label(row, "harga", at.price, "", 38, Text::Align::Left);
  auto buy = kBeliMeja[rowValues.index];
  shop.buyButton = &ui.Button(row, "BeliMeja" + std::to_string(number), at.buy, "ui_button_green",
                              "belimeja", [&shop, buy] { (shop.*buy)(); });
  shop.telahDibeli = &ui.Label(row, "telahDibeli", at.opened, "", 44);
  shop.telahDibeli->bold = true;
  return shop;
}

GameObject& TableShop(UiFactory& ui, GameObject& canvas, const ShopValues& values,
                      const StreetRefs& street, ShopParts& parts) {
  GameObject& panel = Screen(ui, canvas, "panelTokoMeja", values.tableShop, "tokomeja");
  for (int slot = 0; slot < 4; ++slot) {
    parts.tokoMeja[slot] = &TableRow(ui, panel, values, slot, street.mejaManager);
  }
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

struct CardParts {
  GameObject* card;
  Button* upgradeButton;
  Text* name;
  Text* price;
  Text* description;
  Text* max;
  GameObject* uang;
};

CardParts Card(UiFactory& ui, GameObject& page, const std::string& objectName,
               const ShopValues::Card& values, const std::string& icon, const CardNames& names,
               const ShopValues::CardLayout& at) {
  CardParts parts{};
  parts.card = &ui.Image(page, objectName, values.rect, "ui_card");
  GameObject& card = *parts.card;
  ui.Image(card, "icon", at.icon, icon);
  parts.name = &ui.Label(card, names.name, at.name, "", 36);
  parts.name->bold = true;
  parts.description = &ui.Label(card, "deskripsi", at.description, "", 30);
  parts.uang = &ui.Image(card, "uang", at.money, "icon_money");
  parts.price = &ui.Label(card, names.price, at.price, "", 32, Text::Align::Left);
  parts.price->bold = true;
  parts.max = &ui.Label(card, names.max, at.max, "", 44);
  parts.max->bold = true;
  parts.upgradeButton =
      &ui.Button(card, names.operation, at.button, "ui_button_green", "tingkatkan", nullptr);
  return parts;
}

constexpr CardNames kIngredientNames{"namaBahandanLevel", "hargaUpgradeBahan", "LevelMax",
                                     "Upgrade"};
constexpr CardNames kEquipmentNames{"namaPeralatandanLevel", "hargaUpgradePeralatan",
                                    "levelMaximal", "UpgradePeralatan"};
constexpr CardNames kCartNames{"namaPeralatandanLevel", "hargaUpgradePeralatan", "levelMaximal",
                               "UpgradeGrobak"};
constexpr CardNames kStoreCardNames{"namaLevel", "hargaText", "levelMax", "UpgradeJam"};

void BindRecordCard(KartuRekaman& component, const CardParts& card, int levelMax) {
  component.levelMax = levelMax;
  component.upgradeButton = card.upgradeButton;
  component.deskripsi = card.description;
  component.uang = card.uang;
}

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
}

void IngredientCards(UiFactory& ui, GameObject& page, const ShopValues& values,
                     const StreetRefs& street, ShopParts& parts) {
  for (int i = 0; i < 4; ++i) {
    const ShopValues::Card& cardValues = values.ingredientCards[i];
    CardParts card = Card(ui, page, kIngredientCards[cardValues.index], cardValues,
                          kIngredientLines[cardValues.index].icon, kIngredientNames, values.card);
    auto& component = card.card->AddComponent<UpgradeBahan>();
    BindRecordCard(component, card, cardValues.levelMax);
    component.hargaMieAyam = street.hargaMieAyam;
    component.indexBahan = cardValues.index;
    component.namaBahandanLevel = card.name;
    component.hargaUpgradeBahan = card.price;
    component.LevelMax = card.max;
    card.upgradeButton->AddListener([&component] { component.Upgrade(); });
    parts.upgradeBahan[i] = &component;
  }
}

void EquipmentCards(UiFactory& ui, GameObject& page, const ShopValues& values,
                    const StreetRefs& street, ShopParts& parts) {
  for (int i = 0; i < 3; ++i) {
    const ShopValues::Card& cardValues = values.equipmentCards[i];
    CardParts card = Card(ui, page, kEquipmentCards[cardValues.index], cardValues,
                          kEquipmentIcons[cardValues.index], kEquipmentNames, values.card);
    auto& component = card.card->AddComponent<UpgradeBarang>();
    BindRecordCard(component, card, cardValues.levelMax);
    component.waktuMakanPembeli = street.waktuMakanPembeli;
    component.indexPeralatan = cardValues.index;
    component.namaPeralatandanLevel = card.name;
    component.hargaUpgradePeralatan = card.price;
    component.levelMaximal = card.max;
    card.upgradeButton->AddListener([&component] { component.UpgradePeralatan(); });
    parts.upgradeBarang[i] = &component;
  }
}

void CartCard(UiFactory& ui, GameObject& page, const ShopValues& values, const StreetRefs& street,
              ShopParts& parts) {
  CardParts card =
      Card(ui, page, "kartuGerobak", values.cartCard, "icon_cart", kCartNames, values.card);
  auto& component = card.card->AddComponent<UpgradeGerobak>();
  BindRecordCard(component, card, values.cartCard.levelMax);
  component.bahanManager = street.bahanManager;
  component.namaPeralatandanLevel = card.name;
  component.hargaUpgradePeralatan = card.price;
  component.levelMaximal = card.max;
  card.upgradeButton->AddListener([&component] { component.UpgradeGrobak(); });
  parts.upgradeGerobak = &component;
}

void CustomerCards(UiFactory& ui, GameObject& page, const ShopValues& values, ShopParts& parts) {
  CardParts patience = Card(ui, page, "kartuKesabaran", values.patienceCard, "icon_patience",
                            kStoreCardNames, values.card);
  auto& kesabaran = patience.card->AddComponent<KesabaranPembeli>();
  BindStoreCard(kesabaran, patience, values.patienceCard);
  patience.upgradeButton->AddListener([&kesabaran] { kesabaran.UpgradeJam(); });
  parts.kesabaranPembeli = &kesabaran;

  CardParts spawnSpeed = Card(ui, page, "kartuJampasir", values.spawnCard, "icon_hourglass",
                              kStoreCardNames, values.card);
  auto& spawn = spawnSpeed.card->AddComponent<SpawnPembeli>();
  BindStoreCard(spawn, spawnSpeed, values.spawnCard);
  spawnSpeed.upgradeButton->AddListener([&spawn] { spawn.UpgradeJam(); });
  parts.spawnPembeli = &spawn;
}

// A page covers the frame; its copy of its own tab, in the selected look, lies
// over the tab button.
GameObject& Page(UiFactory& ui, GameObject& panel, const ShopValues& values, int i) {
  GameObject& page =
      ui.Image(panel, "contents[" + std::to_string(i) + "]", values.upgrades.frame, "", kClear);
  Rect tab = values.tabs[i];
  GameObject& selected = ui.Image(page, "tabAktif", tab, "ui_tab_active");
  ui.Label(selected, "caption", {0, 0, tab.width, tab.height}, kTabEntries[i], 40).bold = true;
  return page;
}

GameObject& UpgradeScreen(UiFactory& ui, GameObject& canvas, const ShopValues& values,
                          const StreetRefs& street, ShopParts& parts) {
  const Rect& frame = values.upgrades.frame;
  GameObject& panel = Screen(ui, canvas, "panelUpgrade", values.upgrades, "peningkatan");
  auto& tabs = panel.AddComponent<PanelUpgrade>();
  for (int i = 0; i < 4; ++i) {
    tabs.buttons.push_back(&ui.Button(panel, "ShowContent[" + std::to_string(i) + "]",
                                      Within(frame, values.tabs[i]), "ui_tab", kTabEntries[i],
                                      [&tabs, i] { tabs.ShowContent(i); }));
  }
  for (int i = 0; i < 4; ++i) tabs.contents.push_back(&Page(ui, panel, values, i));
  IngredientCards(ui, *tabs.contents[0], values, street, parts);
  EquipmentCards(ui, *tabs.contents[1], values, street, parts);
  CartCard(ui, *tabs.contents[2], values, street, parts);
  CustomerCards(ui, *tabs.contents[3], values, parts);

  GameObject& noMoney = NoMoneyPanel(ui, panel, values);
  for (UpgradeBahan* component : parts.upgradeBahan) component->paneltidakckupUang = &noMoney;
  for (UpgradeBarang* component : parts.upgradeBarang) component->paneltidakckupUang = &noMoney;
  parts.upgradeGerobak->paneltidakckupUang = &noMoney;
  parts.kesabaranPembeli->paneltidakckupUang = &noMoney;
  parts.spawnPembeli->paneltidakckupUang = &noMoney;
  parts.upgrade = &tabs;
  return panel;
}

void OpenButton(UiFactory& ui, GameObject& hud, const std::string& name, Rect rect,
                const std::string& icon, GameObject& panel) {
  IconButton(ui, hud, name, rect, icon, [&panel] { panel.SetActive(true); });
}

}  // namespace

ShopParts BuildShops(UiFactory& ui, GameObject& canvas, GameObject& hud, const ShopValues& values,
                     const StreetRefs& street) {
  ShopParts parts;
  parts.panelTokoBahan = &IngredientShop(ui, canvas, values, street, parts);
  parts.panelTokoMeja = &TableShop(ui, canvas, values, street, parts);
  parts.panelUpgrade = &UpgradeScreen(ui, canvas, values, street, parts);
  OpenButton(ui, hud, "bukaTokoBahan", values.openIngredientShop, "icon_shop",
             *parts.panelTokoBahan);
  OpenButton(ui, hud, "bukaTokoMeja", values.openTableShop, "icon_table", *parts.panelTokoMeja);
  OpenButton(ui, hud, "bukaUpgrade", values.openUpgrades, "icon_upgrade", *parts.panelUpgrade);
  for (GameObject* panel : {parts.panelTokoBahan, parts.panelTokoMeja, parts.panelUpgrade}) {
    panel->SetActive(false);
  }
  return parts;
}

}  // namespace scenes
