#include "scenes/LoadingScene.h"

#include "Scripts/Others/LoadingScreen.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetsDir.h"
#include "scenes/UiFactory.h"

namespace scenes {

namespace {

void LanguageButton(UiFactory& ui, platform::GameObject& panel, const platform::DataNode& layout,
                    const std::string& name, const std::string& entry, const std::string& flag,
                    std::function<void()> choose) {
  platform::Button& button =
      ui.Button(panel, name, ReadRect(layout, "button"), "ui_button", "", std::move(choose));
  ui.Image(button.Object(), "flag", ReadRect(layout, "flag"), flag);
  platform::Rect buttonRect = ReadRect(layout, "button");
  ui.Label(button.Object(), "caption", {200, 0, buttonRect.width - 220, buttonRect.height}, entry,
           48, platform::Text::Align::Centre, UiFactory::kLight)
      .bold = true;
}

}  // namespace

void LoadingScene::Prepare() {
  values = platform::LoadDataFile(platform::AssetsDir(), "scenes/loading.json");
}

void LoadingScene::Build(platform::Scene& scene) {
  const platform::DataNode& values = *this->values;
  UiFactory ui(scene);
  platform::GameObject& canvas = ui.Canvas();
  ui.Image(canvas, "background", {0, 0, 1920, 1080}, values.String("background/sprite"),
           ReadColor(values, "background/tint"));
  ui.Image(canvas, "logo", ReadRect(values, "logo"), "ui_logo");
  ui.Label(canvas, "title", ReadRect(values, "title/rect"), "judul", values.Float("title/fontSize"))
      .bold = true;
  ui.Label(canvas, "barLabel", ReadRect(values, "barLabel/rect"), "memuat",
           values.Float("barLabel/fontSize"));

  platform::GameObject& screenObject = scene.CreateObject("LoadingScreen");
  auto& loading = screenObject.AddComponent<LoadingScreen>();
  loading.sceneName = "Main";
  loading.loadingSlider = &ui.Slider(canvas, "loadingSlider", ReadRect(values, "bar"), 0, 1, 0);
  loading.loadingSlider->interactable = false;

  platform::DataNode panelLayout = values.Child("panelBahasa");
  platform::GameObject& panel = ui.Panel(canvas, "panelBahasa", ReadRect(panelLayout, "frame"));
  ui.Label(panel, "title", ReadRect(panelLayout, "title/rect"), "pilihbahasa",
           panelLayout.Float("title/fontSize"))
      .bold = true;
  LanguageButton(ui, panel, panelLayout.Child("english"), "UbahBahasaEnglish", "english",
                 "ui_flag_en", [&loading] { loading.UbahBahasaEnglish(); });
  LanguageButton(ui, panel, panelLayout.Child("indonesia"), "UbahBahasaIndonesia", "indonesia",
                 "ui_flag_id", [&loading] { loading.UbahBahasaIndonesia(); });
  loading.panelBahasa = &panel;
}

}  // namespace scenes
