/*
 * Builds the quest tracker, the album and quest panels and their HUD buttons, and wires them
 * together through QuestParts. Each step reads pointers that an earlier one stored there, so the
 * order in BuildQuests matters: tracker, album, quest panel, HUD. The panels share one frame
 * helper, and their contents sit in an invisible child that covers the frame. Game rules stay in
 * the attached components; the code here creates their objects and fills in their fields.
 */
#include "scenes/QuestBuilder.h"

#include <string>

#include "Scripts/Quest/AsalKoleksi.h"
#include "Scripts/Quest/HalamanQuest.h"
#include "Scripts/Quest/KoinHadiah.h"
#include "Scripts/Quest/KoleksiManager.h"
#include "Scripts/Quest/MyQuest.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "Scripts/Quest/TandaQuest.h"

namespace scenes {

namespace {

using platform::Button;
using platform::GameObject;
using platform::Rect;
using platform::Text;

constexpr platform::Color kClear{1, 1, 1, 0};
constexpr platform::Color kDotRed{0.86f, 0.16f, 0.12f, 1.0f};
constexpr platform::Color kSmallInk{0.15f, 0.09f, 0.05f, 1.0f};

// A red dot over a button's top right corner, hidden until told.
GameObject& Dot(UiFactory& ui, GameObject& button, Rect at, float size) {
  // The dot is the button's child, so of `at` only the width is used. For a button 200 wide and a
  // size of 40 it lies at x = 200 - 28 = 172 and y = -12, which leaves 30 percent of it over the
  // right edge and 30 percent over the top.
  Rect dot{at.width - size * 0.7f, -size * 0.3f, size, size};
  GameObject& object = ui.Image(button, "tanda", dot, "ui_round_button", kDotRed);
  object.SetActive(false);
  return object;
}

// A modal screen with its title and close control; `inside` covers the frame,
// so that its children are placed relative to the frame.
GameObject& Screen(UiFactory& ui, GameObject& canvas, const std::string& name,
                   const QuestValues::Screen& layout, const std::string& title,
                   GameObject*& inside) {
  // The title and the close control are children of the panel and not of `inside`, so their
  // rectangles have to be moved by the frame's position with Within.
  GameObject& panel = ui.Panel(canvas, name, layout.frame);
  ui.Label(panel, "title", Within(layout.frame, layout.title), title, 60).bold = true;
  inside = &ui.Image(panel, "isi", layout.frame, "", kClear);
  // Made after `inside`, so that it is drawn over it. The handler captures a reference to the
  // panel object itself, not to a local, and so stays valid after this function returns.
  ui.IconButton(panel, "Tutup", Within(layout.frame, layout.close), "icon_close",
                [&panel] { panel.SetActive(false); });
  return panel;
}

// The UI entry that tells a card's reward.
std::string RewardEntry(int levelQuest) {
  // The text follows from the sum that MyQuest gives for the level. Any sum other than these two
  // is announced as a collection item, so a new money reward needs a case of its own here.
  switch (MyQuest::HadiahUang(levelQuest)) {
    case 100000:
      return "hadiah100ribu";
    case 500000:
      return "hadiah500ribu";
    default:
      return "hadiahkoleksi";
  }
}

// Makes one quest card and connects it to the tracker and the album. Both pointers are copied out
// of `parts` now, so they must be set before the first card is made.
MyQuest& Card(UiFactory& ui, GameObject& list, const QuestValues& values, int i,
              const QuestParts& parts) {
  const QuestValues::CardLayout& at = values.card;
  int levelQuest = values.levelQuest[i];
  // Each card starts in the first slot, which means `slots` must not be empty. HalamanQuest
  // receives the cards and the slots later and places them.
  GameObject& object =
      ui.Image(list, "quest[" + std::to_string(i) + "]", values.slots[0], "ui_card");
  auto& card = object.AddComponent<MyQuest>();
  card.questPlayer = parts.questPlayer;
  card.koleksiManager = parts.koleksiManager;
  card.levelQuest = levelQuest;
  card.namaQuestText = &ui.Label(object, "namaQuestText", at.name, "", 40, Text::Align::Left);
  card.namaQuestText->bold = true;
  card.deskripsiText =
      &ui.Label(object, "deskripsiText", at.description, "", 32, Text::Align::Left);
  card.kemajuanText = &ui.Label(object, "kemajuanText", at.progress, "", 32, Text::Align::Right);
  card.kemajuanText->bold = true;
  card.claimButton = &ui.Button(object, "claimButton", at.claim, "ui_button_green", "klaim",
                                [&card] { card.ClaimReward(); });
  // A new card cannot be claimed until its button is enabled elsewhere.
  card.claimButton->interactable = false;
  // Bold and in the darkest ink: at this size thin strokes read paler than
  // the ink they are written in.
  ui.Label(object, "hadiah", at.reward, RewardEntry(levelQuest), 28, Text::Align::Centre, kSmallInk)
      .bold = true;
  return card;
}

GameObject& QuestPanel(UiFactory& ui, GameObject& canvas, const QuestValues& values,
                       QuestParts& parts) {
  // Set by Screen to the invisible child over the frame. Cards and page controls go under it, so
  // their layout values are used as they are, without Within.
  GameObject* list = nullptr;
  GameObject& panel = Screen(ui, canvas, "panelQuest", values.questPanel, "questjudul", list);
  // A claimed reward flies as coins to the panel's money plate.
  panel.AddComponent<KoinHadiah>();
  std::vector<MyQuest*> cards;
  for (int i = 0; i < static_cast<int>(values.levelQuest.size()); ++i) {
    cards.push_back(&Card(ui, *list, values, i, parts));
  }
  // After the cards, so that it lays them out once they have hidden themselves.
  auto& pages = list->AddComponent<HalamanQuest>();
  // The page component gets the cards in the order of `levelQuest`, the order in which they were
  // made.
  pages.cards = cards;
  pages.slots = values.slots;
  // The handlers hold a reference to the component, which is why it is added before its buttons
  // are made.
  pages.tombolSebelumnya = &ui.Button(*list, "HalamanSebelumnya", values.previous, "ui_button",
                                      "sebelumnya", [&pages] { pages.HalamanSebelumnya(); });
  pages.halamanText = &ui.Label(*list, "halamanText", values.page, "", 40);
  pages.halamanText->bold = true;
  pages.tombolBerikutnya = &ui.Button(*list, "HalamanBerikutnya", values.next, "ui_button",
                                      "berikutnya", [&pages] { pages.HalamanBerikutnya(); });
  // The page dots are 70 percent of the HUD marker's width: a marker 40 wide gives dots of 28.
  pages.tandaSebelumnya =
      &Dot(ui, pages.tombolSebelumnya->Object(), values.previous, values.marker.width * 0.7f);
  pages.tandaBerikutnya =
      &Dot(ui, pages.tombolBerikutnya->Object(), values.next, values.marker.width * 0.7f);
  pages.semuaSelesai =
      &ui.Label(*list, "semuaSelesai", values.allDone, "semuaquestselesai", 44).Object();
  parts.halamanQuest = &pages;
  return panel;
}

// The large picture of a collected item, with its name and line.
struct Detail {
  // Plain pointers that own nothing, so each album button's handler can hold a copy of the whole
  // struct.
  GameObject* panel;
  platform::Image* picture;
  Text* name;
  Text* line;
};

// Built once and shared by all items; the album's button handlers fill in the picture, name and
// line before showing it. It is a child of the album panel, so its own parts are moved by its
// frame with Within.
Detail DetailPanel(UiFactory& ui, GameObject& album, const QuestValues::Detail& at) {
  GameObject& panel = ui.Panel(album, "detailKoleksi", at.frame);
  Detail detail{&panel, nullptr, nullptr, nullptr};
  detail.picture =
      ui.Image(panel, "gambar", Within(at.frame, at.picture), "").GetComponent<platform::Image>();
  detail.name = &ui.Label(panel, "nama", Within(at.frame, at.name), "", 56);
  detail.name->bold = true;
  detail.line = &ui.Label(panel, "keterangan", Within(at.frame, at.line), "", 36);
  ui.IconButton(panel, "Tutup", Within(at.frame, at.close), "icon_close",
                [&panel] { panel.SetActive(false); });
  panel.SetActive(false);
  return detail;
}

// On a locked item: the quest that pays it out, on a pale plate over the
// picture's foot so that it reads on the greyed picture.
void SourceLine(UiFactory& ui, Button& button, const QuestValues& values, const QuestParts& parts,
                const std::string& itemName) {
  int level = AsalKoleksi::QuestPemberi(itemName);
  // A negative level means that no quest gives the item, and the button then gets neither plate
  // nor component.
  if (level < 0) return;
  Rect at = values.item.source;
  GameObject& plate = ui.Image(button.Object(), "asal", at, "", {1.0f, 0.98f, 0.92f, 0.9f});
  auto& source = button.Object().AddComponent<AsalKoleksi>();
  source.questPlayer = parts.questPlayer;
  source.levelQuest = level;
  source.tombol = &button;
  source.plat = &plate;
  // The text is a child of the plate, so it starts at (0, 0) and takes the plate's full size.
  source.asalText =
      &ui.Label(plate, "asalText", {0, 0, at.width, at.height}, "", 26, Text::Align::Centre);
}

GameObject& AlbumPanel(UiFactory& ui, GameObject& canvas, const QuestValues& values,
                       QuestParts& parts) {
  GameObject* grid = nullptr;
  GameObject& panel = Screen(ui, canvas, "panelKoleksi", values.album, "koleksijudul", grid);
  auto& album = panel.AddComponent<KoleksiManager>();
  // Matched with `items` by position: the loop below uses one index for both, so there must be a
  // name for each item.
  album.itemNames = values.itemNames;
  std::vector<Button*> buttons;
  for (int i = 0; i < static_cast<int>(values.items.size()); ++i) {
    const QuestValues::Item& item = values.items[i];
    // Created without a handler because the detail panel does not exist yet; the second loop adds
    // it.
    Button& button = ui.Button(*grid, "itemButtons[" + std::to_string(i) + "]", values.ItemRect(i),
                               "ui_card", "", nullptr);
    // Until the button is enabled elsewhere, pressing it does not open the detail panel.
    button.interactable = false;
    ui.Image(button.Object(), "gambar", values.item.picture, item.sprite);
    ui.Label(button.Object(), "nama", values.item.name, item.name, 30).bold = true;
    buttons.push_back(&button);
    SourceLine(ui, button, values, parts, values.itemNames[i]);
  }
  album.itemButtons = buttons;
  // Made last, so that it covers the album.
  Detail detail = DetailPanel(ui, panel, values.detail);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    QuestValues::Item item = values.items[i];
    // Both captures are copies. `detail` and `item` are locals that are gone when the button is
    // pressed, while the objects behind the pointers in `detail` belong to the scene.
    buttons[i]->AddListener([detail, item] {
      detail.picture->sprite = {item.sprite};
      detail.name->SetEntry(item.name);
      detail.line->SetEntry(item.line);
      detail.panel->SetActive(true);
    });
  }
  parts.koleksiManager = &album;
  return panel;
}

// The quest button carries the marker, a dot with the count over its corner.
void HudButtons(UiFactory& ui, GameObject& hud, const QuestValues& values, QuestParts& parts) {
  // Copied into locals so that the handlers keep the panel pointers themselves and no reference to
  // `parts`, which is a local of BuildQuests. Both panels must exist by now, since a null pointer
  // would be kept as it is.
  GameObject* quest = parts.panelQuest;
  GameObject* album = parts.panelKoleksi;
  Button& open = ui.IconButton(hud, "bukaQuest", values.questButton, "icon_quest",
                               [quest] { quest->SetActive(true); });
  ui.IconButton(hud, "bukaKoleksi", values.albumButton, "icon_album",
                [album] { album->SetActive(true); });
  auto& marker = open.Object().AddComponent<TandaQuest>();
  marker.questPlayer = parts.questPlayer;
  marker.tanda = &ui.Image(open.Object(), "tanda", values.marker, "ui_round_button", kDotRed);
  // The count is a child of the marker and fills it from (0, 0). Its font is 60 percent of the
  // marker's height, so a marker 40 high gets a size of 24.
  Rect dot{0, 0, values.marker.width, values.marker.height};
  marker.jumlahText = &ui.Label(*marker.tanda, "jumlahText", dot, "", values.marker.height * 0.6f,
                                Text::Align::Centre, UiFactory::kLight);
  marker.jumlahText->bold = true;
  marker.tanda->SetActive(false);
  parts.tandaQuest = &marker;
}

}  // namespace

QuestParts BuildQuests(UiFactory& ui, GameObject& canvas, GameObject& hud,
                       const QuestValues& values) {
  QuestParts parts;
  // The tracker has its own object in the scene, apart from the canvas panels, so hiding a panel
  // does not switch it off.
  GameObject& tracker = canvas.GetScene().CreateObject("questPlayer");
  parts.questPlayer = &tracker.AddComponent<QuestPlayer>();
  parts.questPlayer->quest = values.records;
  // The album comes first because AlbumPanel stores the KoleksiManager in `parts`, and each quest
  // card copies that pointer. Built the other way round, the cards would keep a null one.
  parts.panelKoleksi = &AlbumPanel(ui, canvas, values, parts);
  parts.panelQuest = &QuestPanel(ui, canvas, values, parts);
  HudButtons(ui, hud, values, parts);
  // Hidden once everything is built and connected; the HUD buttons make them active again.
  parts.panelKoleksi->SetActive(false);
  parts.panelQuest->SetActive(false);
  return parts;
}

}  // namespace scenes
