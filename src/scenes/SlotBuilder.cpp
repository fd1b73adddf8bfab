/*
 * Assembles the slot machine's panel and connects its controls to a SlotMachine component.
 * BuildSlot creates the panel and the component first, copies the values and links into it, then
 * lets the helpers add the reels, the batch controls and the prize display. The helpers store
 * pointers to the widgets in the component, and the buttons call back into it through captured
 * references. The component must therefore outlive the buttons, which sit below it on the same
 * panel.
 */
#include "scenes/SlotBuilder.h"

#include <string>

#include "Scripts/MiniGames/SlotMachine.h"
#include "scenes/PriceLock.h"

namespace scenes {

namespace {

using platform::Button;
using platform::GameObject;
using platform::Rect;
using platform::Text;
using Slot = MiniGameValues::Slot;
using Label = MiniGameValues::Label;

// Returns the Text itself so that callers can keep its address in the component.
Text& BoldLabel(UiFactory& ui, GameObject& parent, const std::string& name, const Label& label,
                const std::string& entry, Text::Align align = Text::Align::Centre) {
  Text& text = ui.Label(parent, name, label.rect, entry, label.fontSize, align);
  text.bold = true;
  return text;
}

// The machine's body with a window per reel. The reels start on different
// pictures, so an unplayed machine never looks like a win.
void Reels(UiFactory& ui, GameObject& panel, const Slot& v, SlotMachine& slot) {
  // The machine's rectangle is relative to the screen's frame but its parent is the panel, so
  // Within adds the frame's origin.
  GameObject& machine = ui.Image(panel, "machine", Within(v.screen.frame, v.machine), "ui_card",
                                 {0.86f, 0.33f, 0.25f, 1.0f});
  for (std::size_t i = 0; i < v.slots.size(); ++i) {
    Rect window = v.slots[i];
    // The windows are given in the same space as the machine, yet each becomes its child, so the
    // machine's origin is subtracted: a window at x 300 in a machine at x 100 lands at 200.
    GameObject& reel = ui.Image(
        machine, "reel",
        {window.x - v.machine.x, window.y - v.machine.y, window.width, window.height}, "ui_card");
    float inset = v.reelInset;
    // The inset is taken from both sides, so a window 100 wide with an inset of 8 holds a picture
    // 84 wide.
    GameObject& picture =
        ui.Image(reel, "slots[" + std::to_string(i) + "]",
                 {inset, inset, window.width - 2 * inset, window.height - 2 * inset},
                 v.gambar[i % v.gambar.size()]);
    // Pushed in window order, so position i in the component's list is the picture of window i.
    slot.slots.push_back(picture.GetComponent<platform::Image>());
  }
}

Button& Step(UiFactory& ui, GameObject& plate, const std::string& name, Rect rect,
             const std::string& caption, float fontSize, void (SlotMachine::*step)(),
             SlotMachine& slot) {
  // The member pointer is copied, while the captured reference binds to the component and not to
  // this function's parameter, so the listener stays valid after Step returns.
  return ui.Button(
      plate, name, rect, "ui_button_blue", caption, [&slot, step] { (slot.*step)(); }, fontSize);
}

// The batch: its title and the spins left, the size between its four steps,
// the buy and continue buttons, and what a batch costs.
void AutoSpins(UiFactory& ui, GameObject& panel, const Slot& v, SlotMachine& slot) {
  const Slot::Auto& a = v.autoSpin;
  // Only the plate needs shifting by the frame's origin; the rectangles of its children are
  // relative to the plate.
  GameObject& plate = ui.Image(panel, "autoSpin", Within(v.screen.frame, a.plate), "ui_card");
  BoldLabel(ui, plate, "title", a.title, "putaranotomatis", Text::Align::Left);
  slot.autoSpinText = &BoldLabel(ui, plate, "autoSpinText", a.autoSpinText, "", Text::Align::Right);
  Step(ui, plate, "KurangAutoSpin10", a.KurangAutoSpin10, "kurang10", a.stepFontSize,
       &SlotMachine::KurangAutoSpin10, slot);
  Step(ui, plate, "KurangAutoSpin5", a.KurangAutoSpin5, "kurang5", a.stepFontSize,
       &SlotMachine::KurangAutoSpin5, slot);
  slot.autoSpinDibeliText = &BoldLabel(ui, plate, "autoSpinDibeliText", a.autoSpinDibeliText, "");
  Step(ui, plate, "TambahAutoSpin5", a.TambahAutoSpin5, "tambah5", a.stepFontSize,
       &SlotMachine::TambahAutoSpin5, slot);
  Step(ui, plate, "TambahAutoSpin10", a.TambahAutoSpin10, "tambah10", a.stepFontSize,
       &SlotMachine::TambahAutoSpin10, slot);
  slot.autoSpinButton = &ui.Button(
      plate, "autoSpinButton", a.autoSpinButton, "ui_button_green", "beli",
      [&slot] { slot.AutoSpin(); }, a.buttonFontSize);
  // The batch's price is not on the button: its lock sits at the button's left end.
  float side = a.autoSpinButton.height * 0.6f;
  // The lock is a square of 60% of the button's height, centred vertically. For a button 50 high
  // the side is 30, the left margin 9 and the top margin 10.
  slot.gembokAutoSpin =
      &ButtonLock(ui, *slot.autoSpinButton, "autoSpinButtonGembok",
                  {side * 0.3f, (a.autoSpinButton.height - side) / 2.0f, side, side});
  slot.lanjutkanSpin = &ui.Button(
      plate, "lanjutkanSpin", a.lanjutkanSpin, "ui_button_blue", "lanjutkan",
      [&slot] { slot.LanjutAutoSpin(); }, a.buttonFontSize);
  ui.Label(plate, "hint", a.hint.rect, "slotpenjelasan", a.hint.fontSize, Text::Align::Left);
}

// Under the reels, so the winning row stays in sight, and over the spin
// button, which waits for the display anyway. No close control of its own:
// the display ends it.
void PrizeDisplay(UiFactory& ui, GameObject& panel, const Slot& v, SlotMachine& slot) {
  const Slot::Hadiah& h = v.panelHadiah;
  // The final argument makes the image block input, so a press on the display does not go through
  // to what it covers.
  GameObject& prize =
      ui.Image(panel, "panelHadiah", Within(v.screen.frame, h.frame), "ui_panel", {}, true);
  slot.panelHadiah = &prize;
  // The first picture only fills the image at build time, which needs gambar to hold at least one
  // name.
  slot.hadiahImage = ui.Image(prize, "hadiahImage", h.hadiahImage, v.gambar.front())
                         .GetComponent<platform::Image>();
  slot.textHadiah = &BoldLabel(ui, prize, "textHadiah", h.textHadiah, "");
  prize.SetActive(false);
}

}  // namespace

void BuildSlot(UiFactory& ui, GameObject& canvas, const MiniGameValues& values,
               MiniGameParts& parts, const SlotLinks& links) {
  const Slot& v = values.slot;
  GameObject& panel = MiniGameScreen(ui, canvas, "panelSlot", v.screen, "slottitle");
  // Added before any control is built, because the helpers write into this component and their
  // listeners capture it.
  auto& slot = panel.AddComponent<SlotMachine>();
  // The order of the names is kept, so an index into the component's pictures means the same as
  // one into v.gambar, from which the reels take their first pictures.
  for (const std::string& name : v.gambar) slot.gambar.push_back({name});
  for (const std::string& name : v.koleksiSprite) slot.koleksiSprite.push_back({name});
  slot.peluang = v.peluang;
  slot.spinDuration = v.spinDuration;
  slot.jumlahSpinDibeli = v.jumlahSpinDibeli;
  slot.bahanManager = links.bahanManager;
  slot.koleksiManager = links.koleksiManager;
  slot.audioManager = links.audioManager;
  Reels(ui, panel, v, slot);
  // The button and the menu entry below both take their price from kHargaSpin, so the two cannot
  // show different amounts.
  slot.spinButton = &MiniGameStartButton(ui, panel, "spinButton", v.screen.frame, v.spinButton,
                                         "putar", SlotMachine::kHargaSpin);
  slot.spinButton->AddListener([&slot] { slot.Spin(); });
  AutoSpins(ui, panel, v, slot);
  PrizeDisplay(ui, panel, v, slot);
  parts.panelSlot = &panel;
  parts.slotMachine = &slot;
  // Reading v.gambar[2] requires at least three pictures in the values.
  AddMiniGameEntry(ui, values, parts, 2, "bukaSlot", "slottitle", v.gambar[2],
                   PriceText(canvas.GetScene(), SlotMachine::kHargaSpin), panel);
  // Hidden only after everything is built and registered; the menu entry keeps a reference to the
  // panel.
  panel.SetActive(false);
}

}  // namespace scenes
