/*
 * Turns the measurements in scenes/loading.json into the loading screen. Prepare fills `values`;
 * Build calls it itself if that has not happened, places the background and the canvas items, and
 * then connects the slider, the ticks and the language panel to one LoadingScreen component. That
 * component must exist before the language buttons, because their callbacks call into it.
 */
#include "scenes/LoadingScene.h"

#include "Scripts/Others/LoadingScreen.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetsDir.h"
#include "scenes/LoadingValues.h"
#include "scenes/TextEntries.h"
#include "scenes/UiFactory.h"
#include "scenes/ValueReaders.h"
#include "scenes/WorldFactory.h"

namespace scenes {

namespace {

// The button, and the tick of its choice (hidden).
platform::GameObject& LanguageButton(UiFactory& ui, platform::GameObject& panel,
                                     const LoadingValues::Panel& layout,
                                     const LoadingValues::Language& language,
                                     const std::string& name, const std::string& entry,
                                     const std::string& flag, std::function<void()> choose) {
  platform::Rect rect = language.button;
  platform::Button& button = ui.Button(panel, name, rect, "ui_button", "", std::move(choose));
  ui.Image(button.Object(), "flag", language.flag, flag);
  // The caption's rectangle is relative to the button. With a button 200 wide, captionX 60 and
  // captionRightMargin 10, the text gets 200 - 60 - 10 = 130 units, starting at 60.
  ui.Label(
        button.Object(), "caption",
        {layout.captionX, 0, rect.width - layout.captionX - layout.captionRightMargin, rect.height},
        entry, layout.fontSize, platform::Text::Align::Centre, UiFactory::kLight)
      .bold = true;
  platform::GameObject& tick = ui.Image(button.Object(), "ceklis", language.tick, "icon_tick");
  tick.SetActive(false);
  return tick;
}

}  // namespace

// Defined here rather than in the header, where LoadingValues is only declared: the unique_ptr
// needs the complete type to delete it.
LoadingScene::LoadingScene() = default;
LoadingScene::~LoadingScene() = default;

// The first scene to be prepared checks the text tables for every screen after it.
void LoadingScene::Prepare() {
  CheckTextEntries(platform::AssetsDir());
  values = std::make_unique<LoadingValues>(
      ReadLoadingValues(platform::LoadDataFile(platform::AssetsDir(), "scenes/loading.json")));
}

void LoadingScene::Build(platform::Scene& scene) {
  if (!values) Prepare();
  const LoadingValues& v = *values;
  scene.GetEngine().SetReadableLayout(kReadableLayout);
  UiFactory ui(scene);
  platform::GameObject& canvas = ui.Canvas();
  // The street as the camera sees it, so every screen shape shows it whole.
  platform::GameObject& background = PlaceObject(scene, "background", nullptr, {0, 0, 0});
  AddSprite(background, v.backgroundSprite, v.backgroundSize, kOrderBackground).color =
      v.backgroundTint;
  ui.Image(canvas, "logo", v.logo, "ui_logo");
  ui.Image(canvas, "titlePlate", v.titlePlate, "ui_hud_bar");
  ui.Label(canvas, "title", v.title.rect, "judul", v.title.fontSize).bold = true;
  ui.Label(canvas, "barLabel", v.barLabel.rect, "memuat", v.barLabel.fontSize);

  platform::GameObject& screenObject = scene.CreateObject("LoadingScreen");
  auto& loading = screenObject.AddComponent<LoadingScreen>();
  loading.sceneName = "Main";
  // The slider spans 0 to 1 and starts empty. It only displays progress, so dragging is turned off
  // on the next line.
  loading.loadingSlider = &ui.Slider(canvas, "loadingSlider", v.bar, 0, 1, 0);
  loading.loadingSlider->interactable = false;

  const LoadingValues::Panel& layout = v.panelBahasa;
  platform::GameObject& panel = ui.Panel(canvas, "panelBahasa", layout.frame);
  ui.Label(panel, "title", layout.title.rect, "pilihbahasa", layout.title.fontSize).bold = true;
  // Slot 0 of ceklis holds the English tick and slot 1 the Indonesian one. Each callback refers to
  // the component itself, not to a local of Build, so it works for as long as the component lives.
  loading.ceklis[0] =
      &LanguageButton(ui, panel, layout, layout.english, "UbahBahasaEnglish", "english",
                      "ui_flag_en", [&loading] { loading.UbahBahasaEnglish(); });
  loading.ceklis[1] =
      &LanguageButton(ui, panel, layout, layout.indonesia, "UbahBahasaIndonesia", "indonesia",
                      "ui_flag_id", [&loading] { loading.UbahBahasaIndonesia(); });
  loading.panelBahasa = &panel;
}

}  // namespace scenes
