#include "scenes/HudBuilder.h"

#include "Scripts/GameManager/BahasaManager.h"
#include "Scripts/GameManager/CanvasManager.h"
#include "Scripts/GameManager/ScreenManager.h"
#include "scenes/AdsBuilder.h"

namespace scenes {

namespace {

using platform::DataNode;
using platform::GameObject;
using platform::Text;

// An icon and a label on a pill-shaped plate.
Text& Readout(UiFactory& ui, GameObject& hud, const DataNode& layout, const std::string& name,
              const std::string& icon) {
  platform::Rect plate = ReadRect(layout, "rect");
  GameObject& back = ui.Image(hud, name + "Plate", plate, "ui_hud_bar");
  ui.Image(back, "icon", {12, (plate.height - 84) / 2, 84, 84}, icon);
  return ui.Label(back, name, {110, 0, plate.width - 130, plate.height}, "",
                  layout.Float("fontSize"), Text::Align::Left);
}

GameObject& TutorialPanel(UiFactory& ui, GameObject& canvas, const DataNode& layout,
                          CanvasManager& hud) {
  GameObject& panel = ui.Panel(canvas, "panelTutorial", ReadRect(layout, "frame"));
  ui.Label(panel, "title", ReadRect(layout, "title"), "carabermain", 60).bold = true;
  ui.Label(panel, "body", ReadRect(layout, "body"), "tutorial", layout.Float("fontSize"),
           Text::Align::Left);
  ui.Button(panel, "TutorialSelesai", ReadRect(layout, "button"), "ui_button_green", "ayomulai",
            [&hud] { hud.TutorialSelesai(); });
  return panel;
}

GameObject& QuitPanel(UiFactory& ui, GameObject& canvas, const DataNode& layout,
                      CanvasManager& hud) {
  GameObject& panel = ui.Panel(canvas, "panelQuit", ReadRect(layout, "frame"));
  ui.Label(panel, "title", ReadRect(layout, "title"), "keluartanya", 56).bold = true;
  ui.Button(panel, "Quit", ReadRect(layout, "quit"), "ui_button_red", "keluar",
            [&hud] { hud.Quit(); });
  ui.Button(panel, "Tutup", ReadRect(layout, "stay"), "ui_button_green", "tetapmain",
            [&panel] { panel.SetActive(false); });
  panel.SetActive(false);
  return panel;
}

// A language button with its flag, caption and the tick beside it.
platform::Button& LanguageChoice(UiFactory& ui, GameObject& panel, const DataNode& layout,
                                 const std::string& name, const std::string& flag,
                                 const std::string& entry, const std::string& tickName,
                                 GameObject*& tick) {
  platform::Rect rect = ReadRect(layout, "button");
  platform::Button& button = ui.Button(panel, name, rect, "ui_button_blue", "", nullptr);
  ui.Image(button.Object(), "flag", {20, (rect.height - 80) / 2, 116, 80}, flag);
  ui.Label(button.Object(), "caption", {150, 0, rect.width - 160, rect.height}, entry, 40,
           Text::Align::Left, UiFactory::kLight)
      .bold = true;
  tick = &ui.Image(panel, tickName, ReadRect(layout, "tick"), "icon_tick");
  return button;
}

GameObject& SettingPanel(UiFactory& ui, GameObject& canvas, const DataNode& layout,
                         HudParts& parts) {
  GameObject& panel = ui.Panel(canvas, "panelSetting", ReadRect(layout, "frame"));
  ui.Label(panel, "title", ReadRect(layout, "title"), "pengaturan", 60).bold = true;
  ui.Label(panel, "bahasaLabel", ReadRect(layout, "languageLabel"), "bahasa", 40,
           Text::Align::Left);
  auto& bahasa = panel.AddComponent<BahasaManager>();
  bahasa.buttonEnglish =
      &LanguageChoice(ui, panel, layout.Child("english"), "buttonEnglish", "ui_flag_en", "english",
                      "ceklisInggris", bahasa.ceklisInggris);
  bahasa.buttonIndonesia =
      &LanguageChoice(ui, panel, layout.Child("indonesia"), "buttonIndonesia", "ui_flag_id",
                      "indonesia", "ceklisIndo", bahasa.ceklisIndo);
  bahasa.buttonEnglish->AddListener([&bahasa] { bahasa.UbahBahasaEnglish(); });
  bahasa.buttonIndonesia->AddListener([&bahasa] { bahasa.UbahBahasaIndonesia(); });
  parts.soundArea = &ui.Image(panel, "suara", ReadRect(layout, "sound"), "", {1, 1, 1, 0});
  ui.Button(panel, "Tutup", ReadRect(layout, "close"), "ui_round_button", "", [&panel] {
      panel.SetActive(false);
    }).Object();
  ui.Image(*panel.FindChild("Tutup"), "icon", {20, 20, 80, 80}, "icon_close");
  parts.bahasaManager = &bahasa;
  panel.SetActive(false);
  return panel;
}

}  // namespace

HudParts BuildHud(UiFactory& ui, GameObject& canvas, const DataNode& layout,
                  HargaMieAyam* hargaMieAyam) {
  HudParts parts;
  GameObject& hud = ui.Image(canvas, "hud", {0, 0, 1920, 1080}, "", {1, 1, 1, 0});
  auto& manager = hud.AddComponent<CanvasManager>();
  hud.AddComponent<ScreenManager>();
  manager.hargaMieAyam = hargaMieAyam;
  manager.uangText = &Readout(ui, hud, layout.Child("uang"), "uangText", "icon_money");
  manager.ratingText = &Readout(ui, hud, layout.Child("rating"), "ratingText", "icon_rating");
  manager.terjual = &Readout(ui, hud, layout.Child("terjual"), "terjual", "icon_sold");
  parts.panelSetting = &SettingPanel(ui, canvas, layout.Child("panelSetting"), parts);
  platform::Button& open = ui.Button(hud, "bukaSetting", ReadRect(layout, "settingButton"),
                                     "ui_round_button", "", nullptr);
  GameObject* setting = parts.panelSetting;
  open.AddListener([setting] { setting->SetActive(true); });
  ui.Image(open.Object(), "icon", {16, 16, 88, 88}, "icon_settings");
  parts.iklanButton = &BuildAdButton(ui, hud, layout.Child("iklanButton"));
  manager.panelTutorial = &TutorialPanel(ui, canvas, layout.Child("panelTutorial"), manager);
  manager.panelQuit = &QuitPanel(ui, canvas, layout.Child("panelQuit"), manager);
  parts.canvasManager = &manager;
  parts.hud = &hud;
  return parts;
}

}  // namespace scenes
