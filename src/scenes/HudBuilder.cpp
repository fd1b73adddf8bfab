/*
 * Builds the HUD and its panels from the checked HudValues. BuildHud makes the CanvasManager
 * first, then the readouts, panels and buttons, and stores pointers to them in the manager and in
 * the returned HudParts. Button handlers capture components and panels by reference or pointer, so
 * those objects must live as long as their buttons. Rectangles of nested objects are relative to
 * the parent, which is why several invisible images serve purely as containers.
 */
#include "scenes/HudBuilder.h"

#include "Scripts/GameManager/BahasaManager.h"
#include "Scripts/GameManager/CanvasManager.h"
#include "Scripts/GameManager/HalamanTutorial.h"
#include "Scripts/GameManager/PanahRating.h"
#include "Scripts/GameManager/ScreenManager.h"
#include "Scripts/GameManager/TampilanUang.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/save/SaveFiles.h"
#include "scenes/AdsBuilder.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Text;

// An icon and a label on a pill-shaped plate.
Text& Readout(UiFactory& ui, GameObject& hud, const HudValues& values,
              const HudValues::Readout& readout, const std::string& name, const std::string& icon) {
  // The label takes what the plate has left: a plate 200 wide with labelX 60 and a right margin of
  // 10 gives a label 130 wide. An icon of 40 on a plate 60 high sits 10 from the top. The returned
  // label is a child of the plate, and callers reach the plate through its parent.
  const HudValues::ReadoutInsets& at = values.readoutInsets;
  Rect plate = readout.rect;
  GameObject& back = ui.Image(hud, name + "Plate", plate, "ui_hud_bar");
  ui.Image(back, "icon", {at.iconX, (plate.height - at.iconSize) / 2, at.iconSize, at.iconSize},
           icon);
  return ui.Label(back, name,
                  {at.labelX, 0, plate.width - at.labelX - at.labelRightMargin, plate.height}, "",
                  readout.fontSize, Text::Align::Left);
}

// The space between a row's picture and its words, and between columns.
constexpr float kRowGap = 24.0f;
// The starter pack's button as a row shows it, in icon sizes.
constexpr float kPackWidth = 2.6f;
// With an icon size of 100 the pack button is 260 wide and 80 high. Its caption is inset by 260 *
// 0.08 = 20.8 on both sides, which leaves 218.4 for the text.
constexpr float kPackHeight = 0.8f;
constexpr float kPackCaptionFont = 0.9f;
constexpr float kPackCaptionInset = 0.08f;

// A row of a tutorial page: its picture at the left, its words beside it.
void TutorialRow(UiFactory& ui, GameObject& page, const HudValues::Tutorial& layout,
                 const HudValues::TutorialRow& row, Rect cell, const std::string& name) {
  // An empty sprite with zero alpha: it draws nothing but gives the picture and the words a common
  // origin at the cell's corner.
  GameObject& place = ui.Image(page, name, cell, "", {0, 0, 0, 0});
  float size = layout.iconSize;
  float pictureWidth = size;
  if (row.look == "pack") {
    pictureWidth = size * kPackWidth;
    float height = size * kPackHeight;
    GameObject& pack =
        ui.Image(place, "icon", {0, (cell.height - height) / 2, pictureWidth, height}, row.icon);
    float inset = pictureWidth * kPackCaptionInset;
    ui.Label(pack, "caption", {inset, 0, pictureWidth - 2 * inset, height}, "starterPack",
             layout.fontSize * kPackCaptionFont, Text::Align::Centre, UiFactory::kLight)
        .bold = true;
  } else if (row.look == "round") {
    Rect button{0, (cell.height - size) / 2, size, size};
    GameObject& back = ui.Image(place, "button", button, "ui_round_button");
    ui.Image(back, "icon", UiFactory::Inset(button, 0.15f), row.icon);
  } else {
    // Any look other than "pack" or "round" ends here; ReadTutorial has already refused everything
    // but "plain".
    ui.Image(place, "icon", {0, (cell.height - size) / 2, size, size}, row.icon);
  }
  // The words start after the real picture width, so a pack row leaves them less room. The gap
  // counts twice, before the words and at the cell's right edge: a cell 500 wide with a picture of
  // 100 puts the words at 124 with a width of 352.
  float wordsX = pictureWidth + kRowGap;
  ui.Label(place, "words", {wordsX, 0, cell.width - wordsX - kRowGap, cell.height}, row.entry,
           layout.fontSize, Text::Align::Left);
}

// Its rows fill the body column by column, top to bottom.
GameObject& TutorialPage(UiFactory& ui, GameObject& panel, const HudValues::Tutorial& layout,
                         const HudValues::TutorialPage& values, int number) {
  GameObject& page =
      ui.Image(panel, "halaman[" + std::to_string(number) + "]", layout.body, "", {0, 0, 0, 0});
  int count = static_cast<int>(values.rows.size());
  // Division rounded up, so the last column may be shorter: 8 rows in 2 columns give (8 + 1) / 2 =
  // 4 per column, and 3 rows give 2, then 1. ReadTutorial keeps columns at 1 or more, which this
  // division needs.
  int perColumn = (count + values.columns - 1) / values.columns;
  float width = layout.body.width / static_cast<float>(values.columns);
  float height = layout.body.height / static_cast<float>(perColumn);
  for (int i = 0; i < count; ++i) {
    // The quotient picks the column and the remainder the row within it: with 4 per column, row 5
    // lands in column 1 at row 1.
    Rect cell{width * static_cast<float>(i / perColumn), height * static_cast<float>(i % perColumn),
              width, height};
    TutorialRow(ui, page, layout, values.rows[i], cell, "baris[" + std::to_string(i) + "]");
  }
  return page;
}

// The how-to-play panel sits below the HUD's top rows, with no dimmer over
// them, so the buttons it names (and the starter pack) stay in sight.
GameObject& TutorialPanel(UiFactory& ui, GameObject& canvas, const HudValues::Tutorial& layout,
                          CanvasManager& hud) {
  GameObject& panel = ui.Panel(canvas, "panelTutorial", layout.frame);
  panel.GetComponent<platform::Image>()->color = {0, 0, 0, 0};
  auto& pages = panel.AddComponent<HalamanTutorial>();
  ui.Label(panel, "title", layout.title, "carabermain", layout.titleFont).bold = true;
  pages.halamanTutorialText = &ui.Label(panel, "halamanTutorialText", layout.pageNumber, "",
                                        layout.pageNumberFont, Text::Align::Right);
  for (std::size_t i = 0; i < layout.pages.size(); ++i) {
    // Pages are added in file order, so the index in `halaman` matches the number in the page's
    // object name, counted from 0.
    pages.halaman.push_back(&TutorialPage(ui, panel, layout, layout.pages[i], static_cast<int>(i)));
  }
  // The component keeps the button's GameObject rather than the Button, hence the call to
  // Object().
  pages.tombolSebelumnya =
      &ui.Button(panel, "HalamanTutorialSebelumnya", layout.back, "ui_button_blue",
                 "tutorialkembali", [&pages] { pages.HalamanTutorialSebelumnya(); })
           .Object();
  pages.tombolBerikutnya =
      &ui.Button(panel, "HalamanTutorialBerikutnya", layout.next, "ui_button_blue",
                 "tutoriallanjut", [&pages] { pages.HalamanTutorialBerikutnya(); })
           .Object();
  // Finishing goes through the CanvasManager, unlike the "Tutup" buttons of the other panels,
  // which just deactivate their own panel.
  ui.Button(panel, "TutorialSelesai", layout.button, "ui_button_green", "ayomulai",
            [&hud] { hud.TutorialSelesai(); });
  return panel;
}

GameObject& QuitPanel(UiFactory& ui, GameObject& canvas, const HudValues::Quit& layout,
                      CanvasManager& hud) {
  GameObject& panel = ui.Panel(canvas, "panelQuit", layout.frame);
  ui.Label(panel, "title", layout.title, "keluartanya", layout.titleFont).bold = true;
  ui.Button(panel, "Quit", layout.quit, "ui_button_red", "keluar", [&hud] { hud.Quit(); });
  ui.Button(panel, "Tutup", layout.stay, "ui_button_green", "tetapmain",
            [&panel] { panel.SetActive(false); });
  // Hidden once built; the object stays in the scene, so showing it again takes no more than
  // SetActive(true).
  panel.SetActive(false);
  return panel;
}

// A language button with its flag, caption and the tick beside it.
platform::Button& LanguageChoice(UiFactory& ui, GameObject& panel, const HudValues::Setting& layout,
                                 const HudValues::Language& language, const std::string& name,
                                 const std::string& flag, const std::string& entry,
                                 const std::string& tickName, GameObject*& tick) {
  Rect rect = language.button;
  // Made without a handler, because SettingPanel adds the listener after both choices are stored
  // in the BahasaManager.
  platform::Button& button = ui.Button(panel, name, rect, "ui_button_blue", "", nullptr);
  ui.Image(button.Object(), "flag", layout.flag, flag);
  ui.Label(
        button.Object(), "caption",
        {layout.captionX, 0, rect.width - layout.captionX - layout.captionRightMargin, rect.height},
        entry, layout.captionFont, Text::Align::Left, UiFactory::kLight)
      .bold = true;
  // The tick is a child of the panel and not of the button, so its rectangle is relative to the
  // panel. It goes back through the reference parameter, as the return value is already the
  // button.
  tick = &ui.Image(panel, tickName, language.tick, "icon_tick");
  return button;
}

// Export and import of the save, where the platform offers them from inside the game.
void SaveFileButtons(UiFactory& ui, GameObject& panel, const HudValues::Setting& layout,
                     platform::SaveFiles& files) {
  const auto& row = layout.saveFiles;
  ui.Button(
      panel, "eksporSimpanan", row.exportButton, "ui_button_blue", "eksporsimpanan",
      [&files] { files.OfferExport(); }, row.font);
  ui.Button(
      panel, "imporSimpanan", row.importButton, "ui_button_blue", "imporsimpanan",
      [&files] { files.AskImport(); }, row.font);
}

GameObject& SettingPanel(UiFactory& ui, GameObject& canvas, const HudValues& values,
                         HudParts& parts) {
  const HudValues::Setting& layout = values.panelSetting;
  // Null where the platform offers no export or import from inside the game. The panel then gets
  // no save buttons and the sound area keeps its full height.
  platform::SaveFiles* files = canvas.GetScene().GetEngine().GetSaveFiles();
  GameObject& panel = ui.Panel(canvas, "panelSetting", layout.frame);
  ui.Label(panel, "title", layout.title, "pengaturan", layout.titleFont).bold = true;
  ui.Label(panel, "bahasaLabel", layout.languageLabel, "bahasa", layout.labelFont,
           Text::Align::Left);
  auto& bahasa = panel.AddComponent<BahasaManager>();
  bahasa.buttonEnglish =
      &LanguageChoice(ui, panel, layout, layout.english, "buttonEnglish", "ui_flag_en", "english",
                      "ceklisInggris", bahasa.ceklisInggris);
  bahasa.buttonIndonesia =
      &LanguageChoice(ui, panel, layout, layout.indonesia, "buttonIndonesia", "ui_flag_id",
                      "indonesia", "ceklisIndo", bahasa.ceklisIndo);
  bahasa.buttonEnglish->AddListener([&bahasa] { bahasa.UbahBahasaEnglish(); });
  bahasa.buttonIndonesia->AddListener([&bahasa] { bahasa.UbahBahasaIndonesia(); });
  // A copy, so that the shorter height for the save buttons leaves the shared layout values
  // untouched.
  Rect sound = layout.sound;
  if (files) sound.height = layout.saveFiles.soundHeight;
  parts.soundArea = &ui.Image(panel, "suara", sound, "", {1, 1, 1, 0});
  if (files) SaveFileButtons(ui, panel, layout, *files);
  ui.IconButton(panel, "Tutup", layout.close, "icon_close", values.closeIcon,
                [&panel] { panel.SetActive(false); });
  parts.bahasaManager = &bahasa;
  panel.SetActive(false);
  return panel;
}

}  // namespace

void BuildMoneyPlate(UiFactory& ui, GameObject& screen, const HudValues& values) {
  auto& plate = screen.AddComponent<TampilanUang>();
  plate.uangText = &Readout(ui, screen, values, values.uangText, "uangText", "icon_money");
  // The label's parent is the plate from Readout, so the icon and the number follow the HUD
  // together.
  plate.uangText->Object().Parent()->SetFollowsHud(true);
}

HudParts BuildHud(UiFactory& ui, GameObject& canvas, const HudValues& values,
                  HargaMieAyam* hargaMieAyam) {
  HudParts parts;
  GameObject& hud = ui.Image(canvas, "hud", platform::Camera::kReferenceCanvas, "", {1, 1, 1, 0});
  // The street stays in view: the HUD grows on a small screen only as far as it fits.
  hud.SetFitsScreenWidth(true);
  // Needed before the tutorial and quit panels are built, since their buttons capture a reference
  // to it.
  auto& manager = hud.AddComponent<CanvasManager>();
  hud.AddComponent<ScreenManager>();
  manager.hargaMieAyam = hargaMieAyam;
  manager.uangText = &Readout(ui, hud, values, values.uangText, "uangText", "icon_money");
  manager.ratingText = &Readout(ui, hud, values, values.ratingText, "ratingText", "icon_rating");
  GameObject& ratingPlate = *manager.ratingText->Object().Parent();
  auto& panah = ratingPlate.AddComponent<PanahRating>();
  // Both arrows take the same rectangle on the rating plate, so they overlap if both are active.
  panah.panahNaik = &ui.Image(ratingPlate, "panahNaik", values.ratingArrow, "arrow_up");
  panah.panahTurun = &ui.Image(ratingPlate, "panahTurun", values.ratingArrow, "arrow_down");
  manager.terjual = &Readout(ui, hud, values, values.terjual, "terjual", "icon_sold");
  // The panels are made under the canvas, beside the HUD object and not inside it, so hiding the
  // HUD object does not deactivate them.
  parts.panelSetting = &SettingPanel(ui, canvas, values, parts);
  // The handler below copies this local pointer. Capturing `parts` by reference would leave it
  // pointing at a local that is gone once BuildHud returns.
  GameObject* setting = parts.panelSetting;
  ui.IconButton(hud, "bukaSetting", values.settingButton, "icon_settings", values.settingIcon,
                [setting] { setting->SetActive(true); });
  parts.iklanButton = &BuildAdButton(ui, hud, values.iklanButton);
  manager.panelTutorial = &TutorialPanel(ui, canvas, values.panelTutorial, manager);
  manager.panelQuit = &QuitPanel(ui, canvas, values.panelQuit, manager);
  parts.canvasManager = &manager;
  parts.hud = &hud;
  return parts;
}

}  // namespace scenes
