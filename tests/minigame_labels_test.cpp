// Every label of the mini-games' screens fits its box in both languages, with
// the longest texts the games write into it, measured in the game's font at
// the size it is drawn on the reference canvas and fitted as the window fits it.
#ifdef NOODLECART_HAS_WINDOW

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/data/Localization.h"
#include "platform/ui/Text.h"
#include "support/LabelMeasure.h"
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

TEST(MiniGameLabels, EveryLabelFitsItsBoxInBothLanguages) {
  testing_support::LabelMeasure measure;
  ASSERT_TRUE(measure.Ready()) << measure.Problem();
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
        if (!label->Entry().empty()) texts = {words.Get("UI", label->Entry())};
        if (auto it = written.find(object->Name()); it != written.end()) {
          texts = it->second;
          seen.insert(object->Name());
        }
        for (const std::string& text : texts) {
          SCOPED_TRACE(object->Path() + " in " + words.Locales()[locale] + ": \"" + text + "\"");
          EXPECT_FALSE(text.empty());
          EXPECT_EQ(measure.Misfit(*label, text, object->ScreenRect()), "");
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
