#include "scenes/ShopBuilder.h"

#include <string>

#include "Scripts/Others/PanelUpgrade.h"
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

// One ingredient's line in the shop: the names of its objects and the members
// they are bound to.
struct IngredientLine {
  const char* key;     // "mie": mieText, mieHargatext, mieLvl
  const char* suffix;  // "Mie": TambahMie, KurangMie
  const char* icon;
  void (TokoBahan::*tambah)();
  void (TokoBahan::*kurang)();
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

// A modal screen: the dimmer named `name`, its frame, title and close button.
// Its parts are placed relative to the frame through Within.
GameObject& Screen(UiFactory& ui, GameObject& canvas, const std::string& name,
                   const ShopValues::Screen& layout, const std::string& title) {
  GameObject& panel = ui.Panel(canvas, name, layout.frame);
  ui.Label(panel, "title", Within(layout.frame, layout.title), title, 60).bold = true;
  ui.IconButton(panel, "Tutup", Within(layout.frame, layout.close), "icon_close",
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
                   TokoBahan& toko) {
  const IngredientLine& line = kIngredientLines[i];
  const ShopValues::IngredientRowLayout& at = values.ingredientRow;
  std::string key = line.key;
  GameObject& row =
      ui.Image(panel, "baris" + std::string(line.suffix),
               Within(values.ingredientShop.frame, values.ingredientRows[i]), "ui_card");
  ui.Image(row, "icon", at.icon, line.icon);
  toko.*line.lvlText = &ui.Label(row, key + "Lvl", at.lvl, "", 40, Text::Align::Left);
  (toko.*line.lvlText)->bold = true;
  ui.Image(row, "iconUang", at.money, "icon_money");
  toko.*line.hargaText = &ui.Label(row, key + "Hargatext", at.price, "", 36, Text::Align::Left);
  auto tambah = line.tambah;
  auto kurang = line.kurang;
  ui.IconButton(row, std::string("Kurang") + line.suffix, at.minus, "icon_minus",
                [&toko, kurang] { (toko.*kurang)(); });
  toko.*line.jumlahText = &ui.Label(row, key + "Text", at.quantity, "", 52);
  (toko.*line.jumlahText)->bold = true;
  toko.tombolTambah[i] = &ui.IconButton(row, std::string("Tambah") + line.suffix, at.plus,
                                        "icon_plus", [&toko, tambah] { (toko.*tambah)(); });
}

GameObject& IngredientShop(UiFactory& ui, GameObject& canvas, const ShopValues& values,
                           const StreetRefs& street, ShopParts& parts) {
  const Rect& frame = values.ingredientShop.frame;
  GameObject& panel = Screen(ui, canvas, "panelTokoBahan", values.ingredientShop, "tokobahan");
  auto& toko = panel.AddComponent<TokoBahan>();
  toko.bahanManager = street.bahanManager;
  toko.hargaMieAyam = street.hargaMieAyam;
  toko.jumlahMaks = values.jumlahMaks;
  ui.Label(panel, "subtitle", Within(frame, values.subtitle), "isipaket", 34);
  for (int i = 0; i < 4; ++i) IngredientRow(ui, panel, values, i, toko);
  toko.totalPembayaranText = &ui.Label(panel, "totalPembayaranText", Within(frame, values.total),
                                       "", 50, Text::Align::Left);
  toko.totalPembayaranText->bold = true;
  ui.Button(
      panel, "Order", Within(frame, values.order), "ui_button_green", "pesanbahan",
      [&toko] { toko.Order(); }, 48);
  toko.paneltidakckupUang = &NoMoneyPanel(ui, panel, values);
  parts.tokoBahan = &toko;
  return panel;
}

TokoMeja& TableRow(UiFactory& ui, GameObject& panel, const ShopValues& values, int slot,
                   MejaManager* mejaManager) {
  const ShopValues::TableRow& rowValues = values.tableRows[slot];
  const ShopValues::TableRowLayout& at = values.tableRow;
  int nomor = rowValues.index + 1;
  GameObject& row = ui.Image(panel, "barisMeja" + std::to_string(nomor),
                             Within(values.tableShop.frame, rowValues.rect), "ui_card");
  auto& toko = row.AddComponent<TokoMeja>();
  toko.mejaManager = mejaManager;
  toko.index = rowValues.index;
  ui.Image(row, "icon", at.icon, "eq_meja");
  toko.nama = &ui.Label(row, "nama", at.nama, "", 44, Text::Align::Left);
  toko.nama->bold = true;
  toko.uang = &ui.Image(row, "uang", at.money, "icon_money");
  toko.harga = &ui.Label(row, "harga", at.price, "", 38, Text::Align::Left);
  auto beli = kBeliMeja[rowValues.index];
  toko.buyButton = &ui.Button(row, "BeliMeja" + std::to_string(nomor), at.buy, "ui_button_green",
                              "belimeja", [&toko, beli] { (toko.*beli)(); });
  toko.telahDibeli = &ui.Label(row, "telahDibeli", at.opened, "", 44);
  toko.telahDibeli->bold = true;
  return toko;
}

GameObject& TableShop(UiFactory& ui, GameObject& canvas, const ShopValues& values,
                      const StreetRefs& street, ShopParts& parts) {
  GameObject& panel = Screen(ui, canvas, "panelTokoMeja", values.tableShop, "tokomeja");
  for (int slot = 0; slot < 4; ++slot) {
    parts.tokoMeja[slot] = &TableRow(ui, panel, values, slot, street.mejaManager);
  }
  GameObject& kurang = NoMoneyPanel(ui, panel, values);
  for (TokoMeja* toko : parts.tokoMeja) toko->paneltidakckupUang = &kurang;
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

constexpr CardNames kBahanNames{"namaBahandanLevel", "hargaUpgradeBahan", "LevelMax", "Upgrade"};
constexpr CardNames kBarangNames{"namaPeralatandanLevel", "hargaUpgradePeralatan", "levelMaximal",
                                 "UpgradePeralatan"};
constexpr CardNames kGerobakNames{"namaPeralatandanLevel", "hargaUpgradePeralatan", "levelMaximal",
                                  "UpgradeGrobak"};
constexpr CardNames kJamNames{"namaLevel", "hargaText", "levelMax", "UpgradeJam"};

// The record cards share their fields' names, so one binding serves all three.
template <class Kartu>
void BindRecordCard(Kartu& kartu, const CardParts& card, int levelMax) {
  kartu.levelMax = levelMax;
  kartu.upgradeButton = card.upgradeButton;
  kartu.deskripsi = card.description;
  kartu.uang = card.uang;
}

template <class Kartu>
void BindStoreCard(Kartu& kartu, const CardParts& card, int maxLevel) {
  kartu.maxLevel = maxLevel;
  kartu.upgradeButton = card.upgradeButton;
  kartu.namaLevel = card.name;
  kartu.hargaText = card.price;
  kartu.deskripsi = card.description;
  kartu.levelMax = card.max;
  kartu.uang = card.uang;
}

void IngredientCards(UiFactory& ui, GameObject& page, const ShopValues& values,
                     const StreetRefs& street, ShopParts& parts) {
  for (int i = 0; i < 4; ++i) {
    const ShopValues::Card& kartuValues = values.ingredientCards[i];
    CardParts card = Card(ui, page, kIngredientCards[kartuValues.index], kartuValues,
                          kIngredientLines[kartuValues.index].icon, kBahanNames, values.card);
    auto& kartu = card.card->AddComponent<UpgradeBahan>();
    BindRecordCard(kartu, card, kartuValues.levelMax);
    kartu.hargaMieAyam = street.hargaMieAyam;
    kartu.indexBahan = kartuValues.index;
    kartu.namaBahandanLevel = card.name;
    kartu.hargaUpgradeBahan = card.price;
    kartu.LevelMax = card.max;
    card.upgradeButton->AddListener([&kartu] { kartu.Upgrade(); });
    parts.upgradeBahan[i] = &kartu;
  }
}

void EquipmentCards(UiFactory& ui, GameObject& page, const ShopValues& values,
                    const StreetRefs& street, ShopParts& parts) {
  for (int i = 0; i < 3; ++i) {
    const ShopValues::Card& kartuValues = values.equipmentCards[i];
    CardParts card = Card(ui, page, kEquipmentCards[kartuValues.index], kartuValues,
                          kEquipmentIcons[kartuValues.index], kBarangNames, values.card);
    auto& kartu = card.card->AddComponent<UpgradeBarang>();
    BindRecordCard(kartu, card, kartuValues.levelMax);
    kartu.waktuMakanPembeli = street.waktuMakanPembeli;
    kartu.indexPeralatan = kartuValues.index;
    kartu.namaPeralatandanLevel = card.name;
    kartu.hargaUpgradePeralatan = card.price;
    kartu.levelMaximal = card.max;
    card.upgradeButton->AddListener([&kartu] { kartu.UpgradePeralatan(); });
    parts.upgradeBarang[i] = &kartu;
  }
}

void CartCard(UiFactory& ui, GameObject& page, const ShopValues& values, const StreetRefs& street,
              ShopParts& parts) {
  CardParts card =
      Card(ui, page, "kartuGerobak", values.cartCard, "icon_cart", kGerobakNames, values.card);
  auto& kartu = card.card->AddComponent<UpgradeGerobak>();
  BindRecordCard(kartu, card, values.cartCard.levelMax);
  kartu.bahanManager = street.bahanManager;
  kartu.namaPeralatandanLevel = card.name;
  kartu.hargaUpgradePeralatan = card.price;
  kartu.levelMaximal = card.max;
  card.upgradeButton->AddListener([&kartu] { kartu.UpgradeGrobak(); });
  parts.upgradeGerobak = &kartu;
}

void CustomerCards(UiFactory& ui, GameObject& page, const ShopValues& values, ShopParts& parts) {
  CardParts sabar = Card(ui, page, "kartuKesabaran", values.patienceCard, "icon_patience",
                         kJamNames, values.card);
  auto& kesabaran = sabar.card->AddComponent<KesabaranPembeli>();
  BindStoreCard(kesabaran, sabar, values.patienceCard.levelMax);
  sabar.upgradeButton->AddListener([&kesabaran] { kesabaran.UpgradeJam(); });
  parts.kesabaranPembeli = &kesabaran;

  CardParts jam =
      Card(ui, page, "kartuJampasir", values.spawnCard, "icon_hourglass", kJamNames, values.card);
  auto& spawn = jam.card->AddComponent<SpawnPembeli>();
  BindStoreCard(spawn, jam, values.spawnCard.levelMax);
  jam.upgradeButton->AddListener([&spawn] { spawn.UpgradeJam(); });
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

  GameObject& kurang = NoMoneyPanel(ui, panel, values);
  for (UpgradeBahan* kartu : parts.upgradeBahan) kartu->paneltidakckupUang = &kurang;
  for (UpgradeBarang* kartu : parts.upgradeBarang) kartu->paneltidakckupUang = &kurang;
  parts.upgradeGerobak->paneltidakckupUang = &kurang;
  parts.kesabaranPembeli->paneltidakckupUang = &kurang;
  parts.spawnPembeli->paneltidakckupUang = &kurang;
  parts.upgrade = &tabs;
  return panel;
}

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
