/*
 * Builds the mini-game panels under the canvas: a menu, a card-matching game and a card duel, plus
 * the HUD button that opens the menu. BuildMiniGames creates the panels first, then adds the menu
 * rows that lead to them, and hides the panels at the end. Each game panel carries its game
 * component, whose pointers to labels, cards and buttons are filled in here while the objects are
 * made. The pointers do not own anything, so they hold for as long as those objects exist.
 * MiniGameScreen, MiniGameStartButton, PriceText and AddMiniGameEntry stand outside the anonymous
 * namespace and can be used for further games.
 */
#include "scenes/MiniGameBuilder.h"

#include "Scripts/MiniGames/MemoryMatch.h"
#include "Scripts/MiniGames/SuitJepang.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/core/Engine.h"
#include "platform/data/NumberText.h"
#include "platform/ui/SpriteFlip.h"
#include "scenes/PriceLock.h"

namespace scenes {

namespace {

using platform::Button;
using platform::GameObject;
using platform::Rect;
using platform::Text;
using Label = MiniGameValues::Label;

// `entry` is the text's key. Labels whose words or numbers are set later, by a game component or
// by a direct assignment to `text`, are given an empty one.
Text& MakeLabel(UiFactory& ui, GameObject& parent, const std::string& name, const Label& label,
                const std::string& entry, Text::Align align = Text::Align::Centre,
                platform::Color color = UiFactory::kInk) {
  return ui.Label(parent, name, label.rect, entry, label.fontSize, align, color);
}

// Returns the same label it was given, so a call can be wrapped round the creation of a label and
// its address still be taken.
Text& Bold(Text& text) {
  text.bold = true;
  return text;
}

// A card: an image that turns over visibly when its picture changes.
GameObject& Card(UiFactory& ui, GameObject& parent, const std::string& name, Rect rect,
                 const std::string& sprite) {
  GameObject& card = ui.Image(parent, name, rect, sprite);
  card.AddComponent<platform::SpriteFlip>();
  return card;
}

// The plate is placed through Within, while the caption and the value are children of the plate
// and use their rects as they stand. The returned label is the value on the right, which starts
// empty for the game component to fill.
Text& Readout(UiFactory& ui, GameObject& parent, const std::string& name, const Rect& frame,
              const MiniGameValues::Readout& layout, const std::string& caption) {
  GameObject& plate = ui.Image(parent, name + "Plate", Within(frame, layout.rect), "ui_hud_bar");
  MakeLabel(ui, plate, "caption", layout.caption, caption, Text::Align::Left);
  return Bold(MakeLabel(ui, plate, name, layout.value, "", Text::Align::Right));
}

// Lets PrizePanel hand back the three objects a game has to reach later: the panel to show and the
// two texts to fill.
struct PrizeParts {
  GameObject* panel;
  Text* title;
  Text* amount;
};

// A small modal panel over its game with a title, an amount and a close
// control that only hides it.
PrizeParts PrizePanel(UiFactory& ui, GameObject& parent, const std::string& name,
                      const MiniGameValues::Prize& layout, const std::string& titleName,
                      const std::string& amountName) {
  // Children of a panel get their rects through Within and the panel's frame. Children of a plain
  // image or a button, elsewhere in this code, use theirs directly. Mixing the two would misplace
  // them.
  const Rect& frame = layout.frame;
  GameObject& panel = ui.Panel(parent, name, frame);
  PrizeParts parts{&panel, nullptr, nullptr};
  parts.title = &Bold(MakeLabel(ui, panel, titleName,
                                {Within(frame, layout.title.rect), layout.title.fontSize}, ""));
  ui.Image(panel, "coin", Within(frame, layout.coin), "icon_money");
  parts.amount = &Bold(MakeLabel(ui, panel, amountName,
                                 {Within(frame, layout.amount.rect), layout.amount.fontSize}, "",
                                 Text::Align::Left));
  // `panel` is a reference, so the capture refers to the panel object itself and not to a local
  // variable; it still holds after this function has returned.
  ui.Button(panel, "Tutup", Within(frame, layout.close), "ui_button", "tutup",
            [&panel] { panel.SetActive(false); });
  panel.SetActive(false);
  return parts;
}

GameObject& MemoryPanel(UiFactory& ui, GameObject& canvas, const MiniGameValues& values,
                        AudioManager* audioManager, MiniGameParts& parts) {
  // Sets up the component before any button can reach it, then gives it the objects it works on.
  // It also records the component in `parts`, while the panel itself goes back as the return
  // value.
  const MiniGameValues::Memory& v = values.memory;
  const Rect& frame = v.screen.frame;
  GameObject& panel = MiniGameScreen(ui, canvas, "panelMemory", v.screen, "memorytitle");
  auto& memory = panel.AddComponent<MemoryMatch>();
  memory.timeLimit = v.timeLimit;
  memory.audioManager = audioManager;
  memory.backgroundSprite = {v.back};
  for (const std::string& face : v.faces) memory.images.push_back({face});
  memory.waktu = &Readout(ui, panel, "waktu", frame, v.waktu, "waktu");
  memory.skor = &Readout(ui, panel, "skor", frame, v.skor, "pasangan");
  // Card i is both the object named OpenCard[i] and element i of memory.buttons. Cards start with
  // the same back picture that the component holds as backgroundSprite. No listener is attached to
  // them here.
  for (int i = 0; i < v.cards.count; ++i) {
    GameObject& card = Card(ui, panel, "OpenCard[" + std::to_string(i) + "]",
                            Within(frame, v.cards.At(i)), v.back);
    memory.buttons.push_back(&card.AddComponent<Button>());
  }
  // The price shown on the button is the component's own constant, so the label follows when that
  // constant changes.
  Button& start =
      MiniGameStartButton(ui, panel, "Mulai", frame, v.start, "main", MemoryMatch::kBiayaMain);
  start.AddListener([&memory] { memory.Mulai(); });
  memory.startButton = &start;
  PrizeParts hadiah = PrizePanel(ui, panel, "panelHadiah", v.hadiah, "textJudul", "jumlahReward");
  memory.panelHadiah = hadiah.panel;
  memory.textJudul = hadiah.title;
  memory.jumlahReward = hadiah.amount;
  parts.memoryMatch = &memory;
  return panel;
}

// A banner: a plate with one line set by the duel.
Text& Banner(UiFactory& ui, GameObject& parent, const std::string& name, const std::string& label,
             const Rect& frame, const Rect& rect, const Label& text) {
  // The plate starts hidden. The label returned is its direct child, and DuelPanel relies on that
  // to find the plate again through Parent().
  GameObject& plate = ui.Image(parent, name, Within(frame, rect), "ui_hud_bar");
  plate.SetActive(false);
  return Bold(MakeLabel(ui, plate, label, text, "", Text::Align::Centre, UiFactory::kInk));
}

// The start panel covers the board until a duel starts; the scene's start
// control moves it out of the way once the entry has been paid.
GameObject& DuelStart(UiFactory& ui, GameObject& panel, const MiniGameValues::Duel& v,
                      SuitJepang& suit) {
  const Rect& frame = v.screen.frame;
  GameObject& start = ui.Image(panel, "panelStart", frame, "ui_panel", {}, true);
  Bold(MakeLabel(ui, start, "title", v.start.title, "suittitle"));
  MakeLabel(ui, start, "body", v.start.body, "suitpenjelasan");
  // The button is a child of the start image, which already fills the screen's frame, so it is
  // measured against a frame of the same size with its corner at 0, 0. The screen's frame would
  // count the offset a second time.
  Button& button = MiniGameStartButton(ui, start, "StartGame", {0, 0, frame.width, frame.height},
                                       v.start.button, "main", SuitJepang::kBiayaMain);
  const platform::Store& store = panel.GetScene().GetEngine().GetStore();
  GameObject* startPanel = &start;
  button.AddListener([&suit, &store, startPanel] {
    // Tested before StartGame, so a player short of money starts no duel and keeps the start panel
    // in view. Holding exactly kBiayaMain is enough.
    if (keys::Uang.Get(store) < SuitJepang::kBiayaMain) return;
    suit.StartGame();
    startPanel->SetActive(false);
  });
  suit.startButton = &button;
  return start;
}

GameObject& DuelPanel(UiFactory& ui, GameObject& canvas, const MiniGameValues& values,
                      AudioManager* audioManager, MiniGameParts& parts) {
  // The order of creation matters below: the start panel is made after the board it has to cover,
  // and two controls are then moved in front of it.
  const MiniGameValues::Duel& v = values.duel;
  const Rect& frame = v.screen.frame;
  GameObject& panel = MiniGameScreen(ui, canvas, "panelSuit", v.screen, "suittitle");
  auto& suit = panel.AddComponent<SuitJepang>();
  suit.audioManager = audioManager;
  suit.guntingSprite = {v.gunting};
  suit.batuSprite = {v.batu};
  suit.kertasSprite = {v.kertas};
  suit.backgroundSprite = {v.back};
  // The opponent's cards are pictures without a Button and cannot be tapped. The component gets
  // their Image, so it can change what they show.
  for (int i = 0; i < v.lawan.count; ++i) {
    GameObject& card = Card(ui, panel, "kartuAIIconArray[" + std::to_string(i) + "]",
                            Within(frame, v.lawan.At(i)), v.back);
    suit.kartuAIIconArray.push_back(card.GetComponent<platform::Image>());
  }
  suit.textSkorPlayer = &Readout(ui, panel, "textSkorPlayer", frame, v.skorPlayer, "kamu");
  suit.textSkorAI = &Readout(ui, panel, "textSkorAI", frame, v.skorAI, "lawan");
  suit.kartuPlayerDipilih = Card(ui, panel, "kartuPlayerDipilih", Within(frame, v.dipilih), v.back)
                                .GetComponent<platform::Image>();
  suit.kartuAIIcon = Card(ui, panel, "kartuAIIcon", Within(frame, v.kartuAI), v.back)
                         .GetComponent<platform::Image>();
  Bold(MakeLabel(ui, panel, "versus", {Within(frame, v.versus.rect), v.versus.fontSize}, "vs"));
  for (int i = 0; i < v.pemain.count; ++i) {
    GameObject& card = Card(ui, panel, "PilihKartu[" + std::to_string(i) + "]",
                            Within(frame, v.pemain.At(i)), v.back);
    Button& button = card.AddComponent<Button>();
    // The player's cards start disabled, as does the tombolSiap button below; nothing in this
    // function enables them.
    button.interactable = false;
    suit.tombolKartuPlayer.push_back(&button);
  }
  suit.tombolSiap = &ui.Button(panel, "BukaKartuAI", Within(frame, v.siap), "ui_button_blue",
                               "siap", nullptr, v.siapFontSize);
  suit.tombolSiap->interactable = false;
  suit.rondeText = &Banner(ui, panel, "rondePanel", "rondeText", frame, v.rondePanel, v.rondeText);
  // The banner's plate is not returned by Banner, so it is reached as the parent of its label.
  // Putting another object between the two would make this point at the wrong one.
  suit.rondePanel = suit.rondeText->Object().Parent();
  suit.textResultRonde = &Banner(ui, panel, "resultRondePanel", "textResultRonde", frame,
                                 v.resultRondePanel, v.textResultRonde);
  suit.resultRondePanel = suit.textResultRonde->Object().Parent();
  suit.panelStart = &DuelStart(ui, panel, v, suit);
  PrizeParts akhir = PrizePanel(ui, panel, "panelMenangRonde", v.akhir, "textAkhir", "rewardText");
  suit.panelMenangRonde = akhir.panel;
  suit.textAkhir = akhir.title;
  suit.rewardText = akhir.amount;
  // After the final panel the start panel offers the next duel.
  GameObject* startPanel = suit.panelStart;
  // Adds a second listener to the close button, beside the one from PrizePanel that hides the
  // panel. The name must match the one PrizePanel gives that button, because the result of
  // FindChild is used without a test. The pointer is captured by value since it is a local
  // variable.
  akhir.panel->FindChild("Tutup")->GetComponent<Button>()->AddListener(
      [startPanel] { startPanel->SetActive(true); });
  // The close control stays on top of the start panel.
  panel.FindChild("Tutup")->SetAsLastSibling();
  // Has to follow the line above: the last object moved ends up in front, so the final panel also
  // covers the screen's close control while it is shown.
  akhir.panel->SetAsLastSibling();
  parts.suitJepang = &suit;
  return panel;
}

// Makes the menu with just its title and close control. The rows need the game panels as targets,
// so AddMiniGameEntry adds them once those exist.
GameObject& Menu(UiFactory& ui, GameObject& canvas, const MiniGameValues& values) {
  return MiniGameScreen(ui, canvas, "panelMiniGame", values.menu.screen, "minigame");
}

}  // namespace

// The frame shared by the menu and both games. Closing only hides the panel, so its objects and
// their state remain for the next opening. The panel is returned active, and the caller has to
// hide it.
GameObject& MiniGameScreen(UiFactory& ui, GameObject& canvas, const std::string& name,
                           const MiniGameValues::Screen& layout, const std::string& title) {
  GameObject& panel = ui.Panel(canvas, name, layout.frame);
  Label titleLabel{Within(layout.frame, layout.title.rect), layout.title.fontSize};
  Bold(MakeLabel(ui, panel, "title", titleLabel, title));
  ui.IconButton(panel, "Tutup", Within(layout.frame, layout.close), "icon_close",
                [&panel] { panel.SetActive(false); });
  return panel;
}

// Attaches no listener; the caller adds the one that starts its game. The button's own text is
// left empty because caption, coin and price are separate children with their own rects.
Button& MiniGameStartButton(UiFactory& ui, GameObject& parent, const std::string& name,
                            const Rect& frame, const MiniGameValues::StartButton& layout,
                            const std::string& caption, int price) {
  Button& button =
      ui.Button(parent, name, Within(frame, layout.rect), "ui_button_green", "", nullptr);
  Bold(MakeLabel(ui, button.Object(), "caption", layout.caption, caption, Text::Align::Centre,
                 UiFactory::kLight));
  ui.Image(button.Object(), "coin", layout.coin, "icon_money");
  MakeLabel(ui, button.Object(), "price", layout.price, "", Text::Align::Left, UiFactory::kLight)
      .text = PriceText(parent.GetScene(), price);
  // Receives the same price that the label shows, so the two cannot disagree.
  LockWhileShort(ui, button, layout.coin, price);
  return button;
}

// Prices are shown in whole thousands followed by the localized word. The division drops the
// remainder: 5000 gives 5 and 12500 gives 12, so a price that must read exactly has to be a
// multiple of 1000.
std::string PriceText(const platform::Scene& scene, int uang) {
  return platform::IntegerText(uang / 1000) +
         scene.GetEngine().GetLocalization().Get("Text", "ribu");
}

// Needs parts.panelMiniGame to be set already, as the row becomes its child. `row` picks the place
// from the menu's list of rects, and `price` is finished text, not a key.
void AddMiniGameEntry(UiFactory& ui, const MiniGameValues& values, const MiniGameParts& parts,
                      int row, const std::string& name, const std::string& titleEntry,
                      const std::string& icon, const std::string& price, GameObject& panel) {
  const MiniGameValues::Menu& menu = values.menu;
  GameObject* list = parts.panelMiniGame;
  GameObject* game = &panel;
  // The handler holds copies of the two pointers and not `parts`, which may be gone by the time
  // the row is tapped. It hides the menu as it opens the game, so closing the game does not lead
  // back to the menu.
  Button& button = ui.Button(*list, name, Within(menu.screen.frame, menu.rows.at(row)), "ui_card",
                             "", [list, game] {
                               list->SetActive(false);
                               game->SetActive(true);
                             });
  GameObject& entry = button.Object();
  ui.Image(entry, "icon", menu.icon, icon);
  Bold(MakeLabel(ui, entry, "name", menu.name, titleEntry, Text::Align::Left));
  ui.Image(entry, "coin", menu.coin, "icon_money");
  MakeLabel(ui, entry, "price", menu.price, "", Text::Align::Left).text = price;
}

MiniGameParts BuildMiniGames(UiFactory& ui, GameObject& canvas, GameObject& hud,
                             const MiniGameValues& values, AudioManager* audioManager) {
  MiniGameParts parts;
  parts.panelMiniGame = &Menu(ui, canvas, values);
  // The call fills parts.memoryMatch while its result sets parts.panelMemory; DuelPanel works the
  // same way with its own pair.
  parts.panelMemory = &MemoryPanel(ui, canvas, values, audioManager, parts);
  parts.panelSuit = &DuelPanel(ui, canvas, values, audioManager, parts);
  const platform::Scene& scene = canvas.GetScene();
  // The rows use pictures from the games themselves, here the first card face, so the list of
  // faces must not be empty.
  AddMiniGameEntry(ui, values, parts, 0, "bukaMemory", "memorytitle", values.memory.faces[0],
                   PriceText(scene, MemoryMatch::kBiayaMain), *parts.panelMemory);
  AddMiniGameEntry(ui, values, parts, 1, "bukaSuit", "suittitle", values.duel.batu,
                   PriceText(scene, SuitJepang::kBiayaMain), *parts.panelSuit);
  GameObject* menu = parts.panelMiniGame;
  ui.IconButton(hud, "bukaMiniGame", values.hudButton, "icon_games",
                [menu] { menu->SetActive(true); });
  // Hidden last, since MiniGameScreen leaves its panels active. From then on the menu opens from
  // the HUD button and each game from its row.
  for (GameObject* panel : {parts.panelMiniGame, parts.panelMemory, parts.panelSuit}) {
    panel->SetActive(false);
  }
  return parts;
}

}  // namespace scenes
