// Scene 1, the street: the kitchen, the cart and its buying point, the chairs
// and tables, the spawner and its customer templates, the day clock, the HUD,
// the stock labels, the starter pack, the tap effect, the day-change panel and
// the mini-games. Values come from assets/scenes/main.json, hud.json, shops.json
// and minigames.json.
#pragma once

#include <memory>

#include "platform/core/SceneBuilder.h"

namespace scenes {

struct AudioValues;
struct HudValues;
struct MainSceneValues;
struct MiniGameValues;
struct QuestValues;
struct ShopValues;

class MainScene : public platform::SceneBuilder {
 public:
  MainScene();
  ~MainScene() override;

  // Reads and checks main.json, hud.json, audio.json and shops.json; throws
  // platform::DataError.
  void Prepare() override;
  void Build(platform::Scene& scene) override;

 private:
  std::unique_ptr<MainSceneValues> values;
  std::unique_ptr<HudValues> hud;
  std::unique_ptr<AudioValues> audio;
  std::unique_ptr<ShopValues> shops;
  std::unique_ptr<QuestValues> quests;
  std::unique_ptr<MiniGameValues> miniGames;
};

}  // namespace scenes
