// Every label of the mini-games' screens fits its box in both languages, with
// the longest texts the games write into it, measured in the game's font at
// the size it is drawn on the reference canvas.
#ifdef NOODLECART_HAS_WINDOW

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/data/Localization.h"
#include "platform/sdl/FontLookup.h"
#include "platform/ui/Text.h"
#include "support/MiniGameFixture.h"

namespace {

using platform::GameObject;

// The texts a game writes into a label that has no fixed word.
std::map<std::string, std::vector<std::string>> WrittenTexts(const platform::Localization& words) {
  std::string ribu = words.Get("Text", "ribu");
  auto menu = [&](const char* key) { return words.Get("Main Menu", key); };
  auto text = [&](const char* key) { return words.Get("Text", key); };
  return {
      {"waktu", {"20"}},
      {"skor", {"6"}},
      {"textJudul", {menu("gameover"), menu("menangmemory")}},
      {"jumlahReward", {"100" + ribu, "30" + ribu, "0" + ribu}},
      {"textSkorPlayer", {"6"}},
      {"textSkorAI", {"6"}},
      {"rondeText", {menu("ronde") + "6"}},
      {"textResultRonde", {menu("menangronde"), menu("kalahronde"), menu("rondeimbang")}},
      {"textAkhir", {menu("kamumenang"), menu("kamukalah"), menu("imbang")}},
      {"rewardText", {"100" + ribu, "50" + ribu, "0"}},
      // The most a batch can hold, owed or to buy.
      {"autoSpinText", {menu("sisaspin") + "429496"}},
      {"autoSpinDibeliText", {"429496"}},
      {"textHadiah",
       {text("dapatuangijo"), text("dapatbahan"), text("dapatuangemas"), text("dapatkegigihan"),
        text("dapatkeberuntungan"), text("dapatsumpit")}},
  };
}

class Fonts {
 public:
  Fonts() : files(platform::sdl::FindFonts()) { TTF_Init(); }
  ~Fonts() {
    for (auto& [key, font] : open) TTF_CloseFont(font);
    TTF_Quit();
  }
  bool Found() const { return files.has_value(); }
  TTF_Font* Get(float fontSize, bool bold) {
    int size = static_cast<int>(std::lround(fontSize));
    TTF_Font*& font = open[{size, bold}];
    if (!font) font = TTF_OpenFont((bold ? files->bold : files->regular).c_str(), size);
    return font;
  }

 private:
  std::optional<platform::sdl::FontFiles> files;
  std::map<std::pair<int, bool>, TTF_Font*> open;
};

// A label whose box holds two lines may wrap; any other must fit on one line.
std::string Misfit(Fonts& fonts, const platform::Text& label, const std::string& text,
                   const platform::Rect& box) {
  TTF_Font* font = fonts.Get(label.fontSize, label.bold);
  if (!font) return "no font";
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, &height);
  bool mayWrap = box.height >= 2.0f * TTF_FontLineSkip(font);
  if (mayWrap) {
    SDL_Surface* wrapped = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {0, 0, 0, 255},
                                                          static_cast<Uint32>(box.width));
    if (!wrapped) return "not rendered";
    height = wrapped->h;
    SDL_FreeSurface(wrapped);
    if (height <= box.height) return "";
    return "wraps to " + std::to_string(height) + " px in a box " + std::to_string(box.height) +
           " high";
  }
  if (width <= box.width && height <= box.height) return "";
  return std::to_string(width) + " x " + std::to_string(height) + " px in a box " +
         std::to_string(static_cast<int>(box.width)) + " x " +
         std::to_string(static_cast<int>(box.height));
}

TEST(MiniGameLabels, EveryLabelFitsItsBoxInBothLanguages) {
  Fonts fonts;
  if (!fonts.Found()) GTEST_SKIP() << platform::sdl::kNoFontMessage;
  for (int locale : {0, 1}) {
    testing_support::MiniGameFixture game;
    game.Start(locale);
    const platform::Localization& words = game.world.GetLocalization();
    std::map<std::string, std::vector<std::string>> written = WrittenTexts(words);
    std::set<std::string> seen;
    int checked = 0;
    for (GameObject* screen : {game.parts.panelMiniGame, game.parts.panelMemory,
                               game.parts.panelSuit, game.parts.panelSlot}) {
      for (GameObject* object : game.world.GetScene().Objects()) {
        if (!object->Path().starts_with(screen->Path() + "/")) continue;
        auto* label = object->GetComponent<platform::Text>();
        if (!label) continue;
        std::vector<std::string> texts = {label->text};
        if (!label->entry.empty()) texts = {words.Get("UI", label->entry)};
        if (auto it = written.find(object->Name()); it != written.end()) {
          texts = it->second;
          seen.insert(object->Name());
        }
        for (const std::string& text : texts) {
          SCOPED_TRACE(object->Path() + " in " + words.Locales()[locale] + ": \"" + text + "\"");
          EXPECT_FALSE(text.empty());
          EXPECT_EQ(Misfit(fonts, *label, text, object->ScreenRect()), "");
          ++checked;
        }
      }
    }
    EXPECT_EQ(seen.size(), written.size()) << "a written label is missing";
    EXPECT_GT(checked, 30);
  }
}

}  // namespace

#endif
