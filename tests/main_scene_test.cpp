// The main scene as built from assets/scenes/main.json: the objects and names
// that scripts and other components rely on, a first sale, and the checks that
// stop a bad scene file before play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/GameManager/GameManager.h"
#include "Scripts/GameManager/MejaManager.h"
#include "Scripts/GameManager/PembeliManager.h"
#include "Scripts/GameManager/PesanSimpanan.h"
#include "Scripts/GameManager/WaktuManager.h"
#include "Scripts/Others/HargaMieAyam.h"
#include "Scripts/Others/KabarUang.h"
#include "Scripts/Others/Kursi.h"
#include "Scripts/Others/Pembeli.h"
#include "Scripts/Others/UangPopUp.h"
#include "Scripts/Others/WaktuMakanPembeli.h"
#include "platform/core/Camera.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataFile.h"
#include "platform/save/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/MainSceneValues.h"
#include "scenes/SceneList.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using testing::HasSubstr;
using testing_support::TestWorld;

class MainSceneTest : public ::testing::Test {
 protected:
  // The first turn of the spawner makes a passer-by (template 0, point 0), and
  // the clock's first visitor roll brings nobody.
  void StartMain() {
    world.GetStore().SetInt("Tutorial", 1);
    for (int value : {0, 0, 99, 9, 6}) world.GetRandom().QueueInt(value);
    world.StartList(scenes::MakeSceneList(), 1);
  }
  GameObject* Find(const char* path) { return world.GetScene().Find(path); }
  void Press(const char* path) { world.Tap(Find(path)->ScreenRect().Centre()); }

  TestWorld world;
};

TEST_F(MainSceneTest, ObjectsCarryTheNamesTagsAndReferencesTheGameUses) {
  StartMain();
  GameObject* gameManager = Find("gameManager");
  ASSERT_NE(gameManager, nullptr);
  EXPECT_EQ(gameManager->Tag(), "Game Manager");
  EXPECT_NE(gameManager->GetComponent<HargaMieAyam>(), nullptr);
  EXPECT_NE(gameManager->GetComponent<WaktuMakanPembeli>(), nullptr);
  ASSERT_NE(gameManager->GetComponent<GameManager>(), nullptr);
  EXPECT_NE(gameManager->GetComponent<GameManager>()->pembeliManager, nullptr);
  EXPECT_EQ(Find("triggerBeli")->Tag(), "Trigger Beli");
  for (const char* path : {"Canvas/hud/stok_mie/stokMieText", "Canvas/hud/stok_sawi/stokSawiText",
                           "Canvas/hud/jam/jamText", "Canvas/hud/jam/menitText", "background",
                           "Canvas/hud/uangTextPlate/uangText", "Canvas/tapArea"}) {
    EXPECT_NE(Find(path), nullptr) << path;
  }
  EXPECT_NE(Find("Canvas/hud/StarterPack")->GetComponent<platform::Button>(), nullptr);
  EXPECT_FALSE(Find("Canvas/panelGantiHari")->ActiveSelf());
  EXPECT_NE(Find("panelGantiHari/GantiHari")->GetComponent<platform::Button>(), nullptr);

  // One chair in play before any table is bought; four hidden tables of two.
  EXPECT_EQ(world.GetScene().FindAllWithTag("Kursi").size(), 1u);
  for (int i = 0; i < 4; ++i) {
    std::string table = "mejaObj[" + std::to_string(i) + "]";
    EXPECT_FALSE(Find(table.c_str())->ActiveSelf());
    for (int seat = 1 + 2 * i; seat <= 2 + 2 * i; ++seat) {
      std::string path = table + "/tempat[" + std::to_string(seat) + "]/";
      Kursi* kursi = Find((path + "kursi").c_str())->GetComponent<Kursi>();
      ASSERT_NE(kursi, nullptr) << path;
      EXPECT_EQ(kursi->mangkokKotor, Find((path + "mangkokKotor").c_str()));
      EXPECT_EQ(kursi->Object().Children().size(), 0u);
    }
  }

  // At least three customer looks that differ in speed and patience.
  PembeliManager& spawner = *world.GetScene().FindComponent<PembeliManager>();
  ASSERT_GE(spawner.PembeliPrefab.size(), 3u);
  GameObject& first = *world.GetScene().FindAllWithTag("Pembeli").at(0);
  EXPECT_EQ(first.Name(), spawner.PembeliPrefab[0].Name());
  EXPECT_NE(first.FindChild("bungkusan"), nullptr);
  EXPECT_NE(first.FindChild("emotMarah"), nullptr);
  EXPECT_FALSE(first.GetComponent<Pembeli>()->uangPrefab.Empty());
  EXPECT_EQ(world.GetRandom().Failures(), "");
}

TEST_F(MainSceneTest, TheStarterPackButtonGivesOnceAndATakeAwayBuyerPays) {
  StartMain();
  world.Frames(1);
  Press("StarterPack");
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 50000);
  EXPECT_EQ(world.GetStore().GetInt("StokMie"), 100);
  EXPECT_FALSE(Find("StarterPack")->ActiveSelf());

  // Template 1 from the left point, buys recipe 3 to take away; the spawner's
  // next turn, 4 s after the first, brings a passer-by.
  for (int value : {1, 0, 0, 0, 2, 0, 0, 99, 9}) world.GetRandom().QueueInt(value);
  world.GetScene().FindComponent<PembeliManager>()->SpawnPembeli();
  world.FramesUntil([&] { return world.GetStore().GetInt("Terjual") == 1; }, 600);
  // Recipe 3 at level 1 of every ingredient.
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 53900);
  EXPECT_EQ(world.GetStore().GetInt("StokMie"), 98);
  // The pop-up where it paid says how much, on a label that follows it.
  world.Frames(1);
  GameObject* popUp = Find("uangPopUp");
  ASSERT_NE(popUp, nullptr);
  const UangPopUp& uang = *popUp->GetComponent<UangPopUp>();
  EXPECT_EQ(uang.jumlah, 3900);
  ASSERT_NE(uang.jumlahText, nullptr);
  EXPECT_EQ(uang.jumlahText->text, "+3.9ribu");
  EXPECT_TRUE(uang.jumlahText->Object().ActiveInHierarchy());
  EXPECT_EQ(world.GetRandom().Failures(), "");
}

// The shop and upgrade screens cover the HUD; each keeps the money in sight on
// a copy of the money plate, over the screen and its not-enough-money panel.
TEST_F(MainSceneTest, TheMoneyPlateStaysInSightOverEveryScreenThatTakesOrPaysMoney) {
  world.GetStore().SetInt("Uang", 1500);
  StartMain();
  world.Frames(1);
  GameObject* hudPlate = Find("Canvas/hud/uangTextPlate");
  struct Screen {
    std::vector<const char*> open;
    const char* panel;
  };
  const Screen screens[] = {
      {{"bukaTokoBahan"}, "panelTokoBahan"},
      {{"bukaTokoMeja"}, "panelTokoMeja"},
      {{"bukaUpgrade"}, "panelUpgrade"},
      {{"bukaMiniGame", "bukaMemory"}, "panelMemory"},
      {{"bukaMiniGame", "bukaSuit"}, "panelSuit"},
      {{"bukaMiniGame", "bukaSlot"}, "panelSlot"},
      {{"bukaQuest"}, "panelQuest"},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.panel);
    for (const char* open : screen.open) {
      Press(open);
      world.Frames(1);
    }
    GameObject* panel = Find(screen.panel);
    ASSERT_TRUE(panel->ActiveSelf());
    GameObject* plate = panel->FindChild("uangTextPlate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate, panel->Children().back()) << "drawn last, over the screen";
    EXPECT_EQ(plate->ScreenRect().x, hudPlate->ScreenRect().x);
    EXPECT_EQ(plate->ScreenRect().y, hudPlate->ScreenRect().y);
    const platform::Text& shown = *plate->FindChild("uangText")->GetComponent<platform::Text>();
    EXPECT_EQ(shown.text, "1.5ribu");
    world.GetStore().SetInt("Uang", 2500);
    world.Frames(1);
    EXPECT_EQ(shown.text, "2.5ribu");
    world.GetStore().SetInt("Uang", 1500);
    panel->SetActive(false);
  }
}

// A prize won on a screen is told on it, just under its money plate (the
// street's pop-ups lie under the screens), and goes after two seconds.
TEST_F(MainSceneTest, MoneyPaidOnAScreenIsToldUnderItsMoneyPlate) {
  StartMain();
  world.Frames(1);
  for (const char* name : {"panelMemory", "panelSuit", "panelSlot", "panelQuest"}) {
    SCOPED_TRACE(name);
    GameObject* panel = Find(name);
    panel->SetActive(true);
    KabarUang::KabarkanDiPanel(*panel->Children().front(), 25000);
    world.Frames(1);
    GameObject* plate = panel->FindChild("uangTextPlate");
    GameObject* popUp = plate->FindChild("uangPopUpPanel");
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(plate, panel->Children().back()) << "over the screen";
    EXPECT_EQ(popUp->FindChild("jumlahText")->GetComponent<platform::Text>()->text, "+25.0ribu");
    platform::Rect plateRect = plate->ScreenRect();
    platform::Rect told = popUp->ScreenRect();
    EXPECT_GT(told.y, plateRect.y + plateRect.height / 2) << "under the plate";
    EXPECT_LT(told.y, plateRect.y + plateRect.height * 2);
    world.Frames(130);
    EXPECT_EQ(plate->FindChild("uangPopUpPanel"), nullptr);
    panel->SetActive(false);
  }
}

// A pop-up on the street is drawn under a screen opened over it: the day's
// summary dims the street, pop-ups too.
TEST_F(MainSceneTest, StreetPopUpsAreDrawnUnderTheDaySummary) {
  StartMain();
  world.Frames(1);
  world.GetScene().FindComponent<KabarUang>()->Tampilkan(5000, {0, 0, 0});
  GameObject* summary = Find("panelGantiHari");
  ASSERT_NE(summary, nullptr);
  summary->SetActive(true);
  world.Frames(1);
  const std::vector<GameObject*> order = world.GetScene().UiDrawOrder();
  auto at = [&](const GameObject* object) {
    return std::find(order.begin(), order.end(), object) - order.begin();
  };
  GameObject* told = Find("uangPopUpText");
  ASSERT_NE(told, nullptr);
  EXPECT_LT(at(told), at(summary));
}

std::string ShippedText() {
  std::ifstream file(platform::AssetsDir() / "scenes/main.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Each change breaks one rule of the shipped file; the message names the place.
TEST(MainSceneValues, BadValuesStopTheLoadWithTheirPlace) {
  struct Case {
    const char* from;
    const char* to;
    const char* where;
  };
  const Case cases[] = {
      {"\"waktu\": 1.0", "\"waktu\": 0", "/clock/waktu"},
      {"\"maxLevel\": 6", "\"maxLevel\": 8", "/street/spawnSpeed/maxLevel"},
      {"\"hargaUpgradePerLevel\": 1000000", "\"hargaUpgradePerLevel\": 400000000",
       "/street/spawnSpeed/hargaUpgradePerLevel: expected a price per level that stays below "
       "2147483648 up to level 6"},
      {"\"hargaUpgradePerLevel\": 100000", "\"hargaUpgradePerLevel\": -1",
       "/kitchen/bahan/0/hargaUpgradePerLevel"},
      {"\"entry\": \"bumbu\"", "\"entry\": \"garam\"", "/kitchen/bahan/1/entry"},
      {"\"waktuMakanDikurangiPerLevel\": 1.0", "\"waktuMakanDikurangiPerLevel\": 4.0",
       "/kitchen/peralatan"},
      {"\"speed\": 2.0", "\"speed\": 0.5", "/customers/1/speed"},
      {"\"jarakAntrian\": 1.3", "\"jarakAntrian\": -1", "/street/jarakAntrian"},
      {"\"buyPoint\": {\"x\": 0.0, \"y\": 0.0, \"w\": 0.8",
       "\"buyPoint\": {\"x\": 0.0, \"y\": 0.3, \"w\": 3.0", "/street/queueOrigin"},
  };
  const std::string shipped = ShippedText();
  EXPECT_NO_THROW(scenes::MainSceneValues::Read(platform::ParseDataText(shipped, "main.json")));
  for (const Case& c : cases) {
    std::string text = shipped;
    std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    try {
      scenes::MainSceneValues::Read(platform::ParseDataText(text, "main.json"));
      ADD_FAILURE() << "accepted " << c.to;
    } catch (const platform::DataError& error) {
      EXPECT_THAT(error.Message(), HasSubstr(c.where)) << c.to;
    }
  }
}

// What the store has to tell about the save reaches the screen: a restored backup, over the
// street in the player's language with the backup's time and without the file's path (which
// the log keeps), until tapped; then the next notice, until tapped too.
TEST(SaveNotice, ShowsEachOfTheStoresNoticesUntilTapped) {
  for (int locale : {0, 1}) {
    SCOPED_TRACE(locale == 0 ? "English" : "Indonesian");
    testsupport::TempFolder folder;
    const std::filesystem::path save = folder / "save.db";
    // The first flush of a save writes its backup.
    ASSERT_TRUE(testsupport::PrepareSave(save, {{"Tutorial", 1}, {"Uang", 5}}));
    std::ofstream(save, std::ios::binary | std::ios::trunc) << "not a database";
    std::string line;
    std::unique_ptr<platform::Store> store = platform::Store::Open(save, line);
    ASSERT_TRUE(store) << line;
    EXPECT_THAT(line, HasSubstr(folder.Path().string()));
    const std::string from = "restored the backup from ";
    ASSERT_NE(line.find(from), std::string::npos) << line;
    const std::string time = line.substr(line.find(from) + from.size(), 16);
    store->Notify({platform::SaveNotice::Kind::NotSavingDiskFull, {}});

    TestWorld world;
    world.UseStore(std::move(store));
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
    world.GetLocalization().SelectLocale(locale);
    world.StartList(scenes::MakeSceneList(), 1);
    world.Frames(30);
    GameObject* notice = world.GetScene().Find("Canvas/saveNotice");
    ASSERT_NE(notice, nullptr);
    const platform::Text& label =
        *world.GetScene().Find("saveNotice/label")->GetComponent<platform::Text>();
    EXPECT_TRUE(notice->ActiveInHierarchy());
    EXPECT_THAT(label.text, HasSubstr(time));
    EXPECT_THAT(label.text, testing::Not(HasSubstr(folder.Path().string())));
    EXPECT_THAT(label.text, testing::Not(testing::ContainsRegex("[{}/]")));
    const std::string restored = label.text;
    // The back key's quit panel still comes over it, and takes its own taps.
    world.Back();
    world.Frames(2);
    GameObject* quit = world.GetScene().Find("Canvas/panelQuit");
    ASSERT_TRUE(quit->ActiveInHierarchy());
    world.Tap(world.GetScene().Find("panelQuit/Tutup")->ScreenRect().Centre());
    world.Frames(2);
    EXPECT_FALSE(quit->ActiveInHierarchy());
    EXPECT_EQ(label.text, restored) << "the tap on the quit panel reached the notice";

    world.Tap(notice->ScreenRect().Centre());
    world.Frames(2);
    EXPECT_TRUE(notice->ActiveInHierarchy()) << "the second notice went with the first";
    EXPECT_NE(label.text, restored);
    EXPECT_EQ(label.text, world.GetLocalization().Get("UI", "simpananDiskPenuh"));
    world.Tap(notice->ScreenRect().Centre());
    world.Frames(2);
    EXPECT_FALSE(notice->ActiveInHierarchy());
    EXPECT_TRUE(world.GetStore().Notices().empty());
    EXPECT_EQ(world.GetStore().GetInt("Uang"), 5) << "the backup's state is the one played";
  }
}

// docs/store.md quotes each notice as the English player reads it, and names its entry, so
// the table of cases stays what the game shows.
TEST(SaveNotice, TheStoreDocumentQuotesEachNoticeAsThePlayerReadsIt) {
  platform::Localization words;
  words.Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
  const std::string doc =
      testsupport::Read(std::filesystem::path(NOODLECART_SOURCE_ASSETS) / "../docs/store.md");
  ASSERT_FALSE(doc.empty());
  using Kind = platform::SaveNotice::Kind;
  for (Kind kind : {Kind::Restored, Kind::RestoredMissing, Kind::StartedAfresh,
                    Kind::NotSavingDiskFull, Kind::NotSavingReadOnly, Kind::NotSavingDiskFailing}) {
    const std::string entry = PesanSimpanan::Entri(kind);
    SCOPED_TRACE(entry);
    for (int locale : {0, 1}) {
      ASSERT_TRUE(words.Find("UI", entry, locale)) << "locale " << locale;
    }
    EXPECT_THAT(doc, HasSubstr("| `" + entry + "` | \"" + words.Get("UI", entry) + "\" |"));
  }
  // What the checks cannot see is said, not left for a player to find.
  EXPECT_THAT(doc, HasSubstr("## What the file format cannot detect"));
  EXPECT_THAT(doc, HasSubstr("A `-wal` copied from another save"));
  EXPECT_THAT(doc, HasSubstr("A bit flipped inside a value"));
}

}  // namespace
