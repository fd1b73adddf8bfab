// Every label of the quest panel, the album, its large view and the HUD's
// quest marker fits its box in both languages, measured with the window's own
// fonts the way the window wraps them.
#ifdef NOODLECART_HAS_WINDOW

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Quest/HalamanQuest.h"
#include "Scripts/Quest/KoleksiManager.h"
#include "platform/core/Engine.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/FontLookup.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Text;
using testing_support::TestWorld;

// Keys that complete all eighteen quests, so the marker shows its widest count.
const std::vector<std::pair<const char*, int>> kEveryGoal = {{"Terjual", 5000},
                                                             {"Uang", 10000000},
                                                             {"LevelGerobak_", 15},
                                                             {"LevelSpawn", 5},
                                                             {"IklanDitonton", 50}};

class QuestLabels : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::optional<platform::sdl::FontFiles> files = platform::sdl::FindFonts();
    ASSERT_TRUE(files.has_value()) << platform::sdl::kNoFontMessage;
    fonts = std::make_unique<platform::sdl::FontCache>(*files);
  }
  void TearDown() override {
    fonts.reset();
    TTF_Quit();
  }

  void StartMain() {
    platform::Store& store = world.GetStore();
    store.SetInt("Tutorial", 1);
    store.SetInt("PertamaKali", 1);
    store.SetInt("Bahasa", GetParam());
    store.SetFloat("Rating", 5.0f);
    for (const auto& [key, value] : kEveryGoal) store.SetInt(key, value);
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
    world.GetLocalization().SelectLocale(GetParam());
    world.StartList(scenes::MakeSceneList(), 1);
    world.Frames(2);
  }

  // What the label shows: its text, or for a hidden fixed word its entry.
  std::string Shown(const Text& text) {
    if (!text.text.empty() || text.entry.empty()) return text.text;
    return world.GetLocalization().Get("UI", text.entry);
  }

  // As the window draws it: one line when it fits the width, else wrapped at the width.
  bool Fits(const std::string& shown, const Text& text, const platform::Rect& box) {
    TTF_Font* font = fonts->Get(static_cast<int>(std::lround(text.fontSize)), text.bold);
    if (!font) return false;
    int width = 0;
    TTF_SizeUTF8(font, shown.c_str(), &width, nullptr);
    if (width <= box.width) return TTF_FontHeight(font) <= box.height;
    SDL_Surface* wrapped = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), {0, 0, 0, 255},
                                                          static_cast<Uint32>(box.width));
    if (!wrapped) return false;
    bool fits = wrapped->w <= box.width && wrapped->h <= box.height;
    SDL_FreeSurface(wrapped);
    return fits;
  }

  void ExpectAllFit(const GameObject& root) {
    if (const Text* text = root.GetComponent<Text>()) {
      std::string shown = Shown(*text);
      if (!shown.empty()) {
        ++measured;
        EXPECT_TRUE(Fits(shown, *text, root.ScreenRect()))
            << root.Path() << ": \"" << shown << "\" in " << root.ScreenRect().width << " x "
            << root.ScreenRect().height;
      }
    }
    for (const GameObject* child : root.Children()) ExpectAllFit(*child);
  }

  GameObject& Find(const char* path) { return *world.GetScene().Find(path); }

  TestWorld world;
  std::unique_ptr<platform::sdl::FontCache> fonts;
  int measured = 0;
};

TEST_P(QuestLabels, EveryCardPageTheAlbumAndEachItemsLargeView) {
  StartMain();
  GameObject& panel = Find("panelQuest");
  panel.SetActive(true);
  auto& pages = *world.GetScene().FindComponent<HalamanQuest>();
  for (int page = 0; page < 4; ++page) {
    world.Frames(1);
    ExpectAllFit(panel);
    pages.HalamanBerikutnya();
  }
  panel.SetActive(false);
  ExpectAllFit(Find("bukaQuest"));

  auto& album = *Find("panelKoleksi").GetComponent<KoleksiManager>();
  for (const std::string& item : album.itemNames) album.UnlockItem(item);
  Find("panelKoleksi").SetActive(true);
  world.Frames(1);
  for (platform::Button* item : album.itemButtons) {
    item->Click();
    world.Frames(1);
    ExpectAllFit(Find("panelKoleksi"));
  }
  EXPECT_GT(measured, 18 * 4) << "the cards were measured";
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestLabels, ::testing::Values(0, 1), [](const auto& info) {
  return info.param == 0 ? "English" : "Indonesian";
});

}  // namespace

#endif  // NOODLECART_HAS_WINDOW
