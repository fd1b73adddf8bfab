// The quests and the album as the main scene builds them: names and order,
// the HUD marker, the pages that close up after a claim, the claim's chime,
// the album's large view, and the bad data that stops the game at load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "Scripts/Others/SaveSchema.h"
#include "Scripts/Quest/HalamanQuest.h"
#include "Scripts/Quest/KoleksiManager.h"
#include "Scripts/Quest/MyQuest.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/QuestValues.h"
#include "scenes/SceneList.h"
#include "support/DataEdits.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using testing::HasSubstr;
using testing_support::TestWorld;
using testsupport::Replaced;
using testsupport::Shipped;

// Each test gets a fresh world and starts the scene itself. Values put in the store before
// StartMain are what the scene finds as it is built, like a loaded save; values set afterwards
// stand for changes during play and need a frame to show.
class QuestSceneTest : public ::testing::Test {
 protected:
  // The texts are loaded before the scene list starts because the tests compare labels with real
  // wording. The single frame lets the components run once before anything is checked.
  void StartMain() {
    world.GetStore().SetInt("Tutorial", 1);
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
    world.StartList(scenes::MakeSceneList(), 1);
    world.Frames(1);
  }
  GameObject* Find(const std::string& path) { return world.GetScene().Find(path); }
  // A press is a tap at the middle of the object's screen rectangle, not a direct call to its
  // handler, so the object has to exist and be reachable on screen: open its panel and turn to its
  // page first.
  void Press(const std::string& path) { world.Tap(Find(path)->ScreenRect().Centre()); }
  QuestPlayer& Player() { return *Find("questPlayer")->GetComponent<QuestPlayer>(); }
  // The index is the card's place in the panel's object names. It equals the quest's level, which
  // the first test below checks, so tests may use one number for both.
  MyQuest& Card(int i) {
    return *Find("panelQuest/isi/quest[" + std::to_string(i) + "]")->GetComponent<MyQuest>();
  }
  std::string Text(const std::string& path) {
    return Find(path)->GetComponent<platform::Text>()->text;
  }

  TestWorld world;
};

TEST_F(QuestSceneTest, TheTrackerIsAlwaysActiveAndMadeBeforeTheCardsThatShareItsRecords) {
  StartMain();
  GameObject* tracker = Find("questPlayer");
  ASSERT_NE(tracker, nullptr);
  EXPECT_EQ(tracker->Parent(), nullptr);
  EXPECT_TRUE(tracker->ActiveInHierarchy());
  EXPECT_FALSE(Find("panelQuest")->ActiveSelf());
  EXPECT_FALSE(Find("panelKoleksi")->ActiveSelf());
  const auto& objects = world.GetScene().Objects();
  // The result is a position in the scene's object list, so the comparison below is one of order.
  // A tracker absent from the list would come out as end() and fail it.
  auto at = [&](GameObject* object) { return std::find(objects.begin(), objects.end(), object); };
  EXPECT_LT(at(tracker), at(&Card(0).Object()));
  for (int i = 0; i < QuestPlayer::kJumlahQuest; ++i) {
    EXPECT_EQ(Card(i).levelQuest, i);
    // Addresses are compared, not contents: the card must point at the tracker's own record, so
    // that a goal reached in one is seen by the other.
    EXPECT_EQ(Card(i).quest, &Player().quest[i]);
    EXPECT_NE(Find("panelQuest/isi/quest[" + std::to_string(i) + "]/claimButton"), nullptr);
  }
  auto* album = Find("panelKoleksi")->GetComponent<KoleksiManager>();
  ASSERT_NE(album, nullptr);
  ASSERT_EQ(album->itemButtons.size(), 9u);
  EXPECT_EQ(&album->itemButtons[8]->Object(), Find("panelKoleksi/isi/itemButtons[8]"));
  EXPECT_EQ(Card(2).koleksiManager, album);
}

TEST_F(QuestSceneTest, TheHudMarkerCountsRewardsWaitingWithThePanelClosed) {
  StartMain();
  EXPECT_FALSE(Find("bukaQuest/tanda")->ActiveInHierarchy());
  // 1000 bowls reach the goals of quest 0 (100) and quest 1 (1000) but not quest 2 (5000), hence a
  // marker of 2. Claiming quest 0 then leaves 1, and its 100000 is all the money in the store.
  world.GetStore().SetInt("Terjual", 1000);
  world.Frames(1);
  EXPECT_TRUE(Find("bukaQuest/tanda")->ActiveInHierarchy());
  EXPECT_EQ(Text("bukaQuest/tanda/jumlahText"), "2");
  Press("bukaQuest");
  Press("quest[0]/claimButton");
  world.Frames(1);
  EXPECT_EQ(Text("bukaQuest/tanda/jumlahText"), "1");
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 100000);
}

TEST_F(QuestSceneTest, AClaimChimesTheRewardAndTheListClosesUp) {
  world.GetStore().SetInt("Terjual", 100);
  StartMain();
  Press("bukaQuest");
  // With five cards a page, cards 0 to 4 fill page 1 and card 5 opens page 2. Once card 0 is
  // claimed, page 1 holds 1 to 5 and page 2 starts at 6, so the sixth card appears and the second
  // one is gone after turning the page. The 17 cards left still need 4 pages.
  GameObject& second = Card(1).Object();
  GameObject& sixth = Card(5).Object();
  EXPECT_FALSE(sixth.ActiveSelf()) << "on page 2";
  // The rectangle is copied before the claim, because the claim hides card 0 and moves the others
  // up.
  platform::Rect firstPlace = *Card(0).Object().UiRect();
  std::size_t before = world.GetAudio().Effects().size();
  Press("quest[0]/claimButton");
  std::vector<platform::RecordingAudio::Played> effects = world.GetAudio().Effects();
  // Exactly one new effect: the claim plays the reward chime in place of the usual button sound,
  // not on top of it. The pager press further down still gives the button sound.
  ASSERT_EQ(effects.size(), before + 1);
  EXPECT_EQ(effects.back().clip, "reward");
  EXPECT_FALSE(Card(0).Object().ActiveSelf());
  EXPECT_EQ(second.UiRect()->y, firstPlace.y) << "the next card takes the freed place";
  EXPECT_TRUE(sixth.ActiveSelf());
  EXPECT_EQ(Text("halamanText"), "1 / 4");
  Press("HalamanBerikutnya");
  EXPECT_EQ(world.GetAudio().Effects().back().clip, "button");
  EXPECT_EQ(Text("halamanText"), "2 / 4");
  EXPECT_FALSE(second.ActiveSelf());
}

// The coins of a claimed reward on their way, with their middles on the screen.
std::map<const GameObject*, platform::Vec2> CoinsInFlight(const GameObject& plate) {
  std::map<const GameObject*, platform::Vec2> coins;
  for (const GameObject* child : plate.Children()) {
    // A coin counts only while it is visible and not marked as removed, so one that has landed but
    // is still listed among the plate's children is left out.
    if (child->Name() == "koinHadiah" && child->ActiveInHierarchy() && !child->IsRemoved()) {
      coins[child] = child->ScreenRect().Centre();
    }
  }
  return coins;
}

float Distance(platform::Vec2 a, platform::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A money reward is in the store the moment it is claimed; the panel's plate
// shows it as a few coins bring it from the card in about a second, rising as
// they land and never falling.
TEST_F(QuestSceneTest, AClaimStoresTheRewardAtOnceAndItsCoinsCarryItToTheMoneyPlate) {
  world.GetStore().SetInt("Terjual", 100);
  world.GetStore().SetInt("Uang", 20000);
  StartMain();
  Press("bukaQuest");
  GameObject& plate = *Find("panelQuest/uangTextPlate");
  const platform::Vec2 card = Card(0).Object().ScreenRect().Centre();
  const platform::Vec2 icon = plate.FindChild("icon")->ScreenRect().Centre();
  auto shownMoney = [&] { return Text("panelQuest/uangTextPlate/uangText"); };
  Press("quest[0]/claimButton");
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 120000) << "stored at the claim";
  // The store and the plate differ on purpose here: the full 120000 is already stored, while the
  // plate still shows the amount from before the claim until coins land.
  EXPECT_EQ(shownMoney(), "20.0 thousand");

  std::vector<std::string> shown{shownMoney()};
  std::map<const GameObject*, platform::Vec2> first;
  std::map<const GameObject*, platform::Vec2> last;
  double flight = 0.0;
  // The limit of 120 frames is two seconds, twice the expected flight, so coins that never land
  // end the loop and fail the checks below instead of hanging the test.
  for (int frame = 0; frame < 120; ++frame) {
    world.Frames(1);
    flight += TestWorld::kFrame;
    const std::map<const GameObject*, platform::Vec2> coins = CoinsInFlight(plate);
    for (const auto& [coin, at] : coins) {
      // emplace keeps the first position seen for a coin, while the assignment below overwrites
      // the last one, so the two maps end up with where each coin set out and where it was last
      // seen.
      first.emplace(coin, at);
      last[coin] = at;
    }
    if (shown.back() != shownMoney()) shown.push_back(shownMoney());
    // An empty map ends the loop only after some coin has been seen; otherwise a start without
    // coins would look like the landing. The measured time thus runs from the claim to the last
    // coin's disappearance.
    if (coins.empty() && !first.empty()) break;
  }
  // One more frame picks up a change of the amount that shows only after the last coin has gone.
  world.Frames(1);
  if (shown.back() != shownMoney()) shown.push_back(shownMoney());
  EXPECT_GE(first.size(), 3u) << "a few coins";
  for (const auto& [coin, at] : first) {
    EXPECT_LT(Distance(at, card), 60.0f) << "a coin leaves from the card";
    EXPECT_LT(Distance(last[coin], icon), 40.0f) << "and lands on the plate's money";
  }
  EXPECT_NEAR(flight, 1.0, 0.15) << "in about a second";
  EXPECT_GE(shown.size(), 3u) << "the amount rises as they land";
  EXPECT_EQ(shown.back(), "120.0 thousand");
  for (std::size_t i = 1; i < shown.size(); ++i) {
    // stof reads just the leading number, which is enough because all amounts from 20.0 to 120.0
    // carry the same unit, thousand. Equal neighbours cannot occur, since an amount is recorded
    // only when it differs from the one before.
    EXPECT_LT(std::stof(shown[i - 1]), std::stof(shown[i])) << "never falls";
  }
}

// The panel closed mid-flight lands what is on its way: opened again, it shows
// the whole store and no coin. A game that quits then has the reward already.
TEST_F(QuestSceneTest, ClosingThePanelMidFlightLandsTheCoinsAtOnce) {
  world.GetStore().SetInt("Terjual", 1000);
  StartMain();
  Press("bukaQuest");
  Press("quest[0]/claimButton");
  // Twenty frames are a third of a second, well inside a flight of about one second, so coins are
  // still in the air and the plate has not reached the full sum when the panel closes.
  world.Frames(20);
  GameObject& plate = *Find("panelQuest/uangTextPlate");
  ASSERT_FALSE(CoinsInFlight(plate).empty());
  EXPECT_NE(Text("panelQuest/uangTextPlate/uangText"), "100.0 thousand");
  Press("panelQuest/Tutup");
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 100000);
  Press("bukaQuest");
  EXPECT_TRUE(CoinsInFlight(plate).empty());
  EXPECT_EQ(Text("panelQuest/uangTextPlate/uangText"), "100.0 thousand");
  // The next claim, left in flight as the test ends, finds nothing left over.
  Press("quest[0]/claimButton");
  world.Frames(10);
  EXPECT_EQ(world.GetStore().GetInt("Uang"), 600000);
}

TEST_F(QuestSceneTest, EveryRewardTakenLeavesOnePageSayingSo) {
  // A quest that is completed but not claimed would still wait for its reward, so both keys are
  // set for each quest. The empty list then counts as one page, not zero, and the marker stays
  // hidden.
  for (int i = 0; i < QuestPlayer::kJumlahQuest; ++i) {
    world.GetStore().SetInt(keys::QuestCompleted(i).Name(), 1);
    world.GetStore().SetInt(keys::QuestClaimed(i).Name(), 1);
  }
  StartMain();
  Press("bukaQuest");
  EXPECT_TRUE(Find("semuaSelesai")->ActiveInHierarchy());
  EXPECT_EQ(Text("halamanText"), "1 / 1");
  EXPECT_FALSE(Find("HalamanBerikutnya")->GetComponent<platform::Button>()->interactable);
  EXPECT_FALSE(Find("bukaQuest/tanda")->ActiveInHierarchy());
}

TEST_F(QuestSceneTest, ACollectedItemShowsItsPictureLargeAndAGreyOneNothing) {
  world.GetStore().SetInt("KoleksiUang", 1);
  StartMain();
  Press("bukaKoleksi");
  Press("itemButtons[0]");
  // Item 0 is not in the save, so pressing it opens nothing. Item 2 is the one that KoleksiUang
  // unlocks.
  EXPECT_FALSE(Find("detailKoleksi")->ActiveInHierarchy());
  Press("itemButtons[2]");
  ASSERT_TRUE(Find("detailKoleksi")->ActiveInHierarchy());
  EXPECT_EQ(Find("detailKoleksi/gambar")->GetComponent<platform::Image>()->sprite.name,
            "album_uang");
  EXPECT_EQ(Text("detailKoleksi/nama"), "Cash Bundle");
  EXPECT_EQ(Text("detailKoleksi/keterangan"), world.GetLocalization().Get("UI", "koleksiUang_isi"));
  Press("detailKoleksi/Tutup");
  EXPECT_FALSE(Find("detailKoleksi")->ActiveInHierarchy());
  EXPECT_TRUE(Find("panelKoleksi")->ActiveInHierarchy());
}

TEST_F(QuestSceneTest, ThePanelOpensAtTheFirstWaitingRewardAndThePagerPointsToTheOthers) {
  // Five cards a page: quest 6 is on page 2, quest 16 on page 4.
  for (int i : {6, 16}) world.GetStore().SetInt(keys::QuestCompleted(i).Name(), 1);
  StartMain();
  Press("bukaQuest");
  world.Frames(1);
  // The pair is (previous, next): whether a reward waits on some page before or after the one
  // shown. On page 3, between the two waiting quests, both are lit.
  auto dots = [&] {
    return std::pair{Find("HalamanSebelumnya/tanda")->ActiveInHierarchy(),
                     Find("HalamanBerikutnya/tanda")->ActiveInHierarchy()};
  };
  EXPECT_EQ(Text("halamanText"), "2 / 4");
  EXPECT_TRUE(Card(6).Object().ActiveInHierarchy());
  EXPECT_EQ(dots(), std::pair(false, true)) << "page 4 waits; page 1 has nothing";
  Press("HalamanBerikutnya");
  world.Frames(1);
  EXPECT_EQ(dots(), std::pair(true, true));
  Press("HalamanBerikutnya");
  world.Frames(1);
  EXPECT_EQ(Text("halamanText"), "4 / 4");
  EXPECT_EQ(dots(), std::pair(true, false));
  Press("quest[16]/claimButton");
  // Closing and opening again makes the panel choose its page anew. With quest 16 paid, quest 6 is
  // the only one waiting, so it moves from page 4 back to page 2, where neither dot has anything
  // to point to.
  Press("panelQuest/Tutup");
  world.Frames(1);
  Press("bukaQuest");
  world.Frames(1);
  EXPECT_EQ(Text("halamanText"), "2 / 4") << "opened again at the one still waiting";
  EXPECT_EQ(dots(), std::pair(false, false));
}

TEST_F(QuestSceneTest, ALockedItemNamesTheQuestThatPaysItInEitherLanguage) {
  world.GetStore().SetInt("KoleksiUang", 1);
  StartMain();
  Press("bukaKoleksi");
  world.Frames(1);
  const platform::Localization& texts = world.GetLocalization();
  EXPECT_EQ(Text("itemButtons[0]/asal/asalText"),
            texts.Get("UI", "koleksidari") + " " + texts.Get("Quest", "jual5000"));
  EXPECT_FALSE(Find("itemButtons[2]/asal")->ActiveInHierarchy()) << "collected";
  EXPECT_EQ(Find("itemButtons[6]/asal"), nullptr) << "no quest pays the spin's items";
  // One minus the current locale switches between 0 and 1. Since texts refers to the world's own
  // table, the same expected expression now yields the other language, and the label must have
  // followed.
  world.GetLocalization().SelectLocale(1 - texts.SelectedLocale());
  world.Frames(2);
  EXPECT_EQ(Text("itemButtons[0]/asal/asalText"),
            texts.Get("UI", "koleksidari") + " " + texts.Get("Quest", "jual5000"));
  EXPECT_THAT(Text("itemButtons[5]/asal/asalText"), HasSubstr(texts.Get("Quest", "iklan50")));
  // 5000 bowls complete quest 2, whose reward is album item 0. Nothing has been claimed yet, so
  // its card is still on the panel's first page.
  world.GetStore().SetInt("Terjual", 5000);
  world.Frames(1);
  Press("panelKoleksi/Tutup");
  Press("bukaQuest");
  Press("quest[2]/claimButton");
  Press("panelQuest/Tutup");
  Press("bukaKoleksi");
  EXPECT_FALSE(Find("itemButtons[0]/asal")->ActiveSelf()) << "paid out, so no longer locked";
}

// Each case breaks one file; the message names the file, the place and what was expected.
TEST(QuestValues, BadDataStopsTheLoadWithItsPlace) {
  struct Case {
    const char* file;
    std::string from;
    std::string to;
    const char* message;
  };
  // The leading comma belongs to the match: taking it out with the record keeps the JSON well
  // formed, so the failure comes from the count, 17 instead of 18, and not from parsing.
  const std::string lastRecord =
      ",\n    { \"keyName\": \"iklan50\", \"deskripsiKey\": \"iklan50_desc\", \"target\": 50 }";
  const Case cases[] = {
      {"quests.json", lastRecord, "",
       "quests.json: at /quest: expected at least 18 quest records, found 17"},
      {"quests.json", "\"keyName\": \"rating3\"", "\"keyName\": \"rating4\"",
       "quests.json: at /quest/4/keyName: expected an entry of the \"Quest\" table"},
      {"quests.json", "\"deskripsiKey\": \"gerobak5_desc\"", "\"deskripsiKey\": \"\"",
       "at /quest/9/deskripsiKey"},
      {"questpanels.json", "15, 16, 17]", "15, 16, 18]",
       "questpanels.json: at /cards/17: expected each quest position from 0 to 17 once, found 18"},
      {"questpanels.json", "[0, 1,", "[-1, 1,", "at /cards/0: expected each quest position"},
      {"questpanels.json", "[0, 1,", "[1, 1,", "at /cards/1: expected each quest position"},
      {"questpanels.json", ", \"KoleksiSumpit\"", "",
       "questpanels.json: at /album/itemNames: expected an array of 9 elements, found 8"},
  };
  const platform::DataNode hud = platform::LoadDataFile(platform::AssetsDir(), "scenes/hud.json");
  const platform::DataNode table = platform::LoadDataFile(platform::AssetsDir(), "text/Quest.json");
  auto read = [&](const std::string& quests, const std::string& panels) {
    return scenes::ReadQuestValues(platform::ParseDataText(quests, "quests.json"),
                                   platform::ParseDataText(panels, "questpanels.json"), hud, table);
  };
  const std::string quests = Shipped("scenes/quests.json");
  const std::string panels = Shipped("scenes/questpanels.json");
  // The unbroken pair has to load first; otherwise an error in the shipped data could be mistaken
  // for the effect of a case's edit.
  EXPECT_NO_THROW(read(quests, panels));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    bool questFile = std::string(c.file) == "quests.json";
    std::string broken = Replaced(questFile ? quests : panels, c.from, c.to);
    try {
      read(questFile ? broken : quests, questFile ? panels : broken);
      // Reached only when the broken data loads without an exception.
      ADD_FAILURE() << "accepted";
    } catch (const platform::DataError& error) {
      EXPECT_THAT(error.Message(), HasSubstr(c.message));
    }
  }
}

// The real game with a broken quest file: exit status 2, and no save is made.
TEST(QuestValues, TheGameRefusesBadQuestDataBeforeOpeningTheSave) {
  testsupport::TempFolder folder;
  namespace fs = std::filesystem;
  fs::path assets = folder / "assets";
  fs::create_directory(assets);
  // Scenes and texts are copied so that one file can be overwritten without touching the source
  // assets; the sprites stay unchanged, so a link is enough.
  fs::copy(NOODLECART_SOURCE_ASSETS "/scenes", assets / "scenes");
  fs::copy(NOODLECART_SOURCE_ASSETS "/text", assets / "text");
  fs::create_directory_symlink(fs::path(NOODLECART_SOURCE_ASSETS) / "sprites", assets / "sprites");
  std::string panels = Replaced(Shipped("scenes/questpanels.json"), "15, 16, 17]", "15, 16, 99]");
  std::ofstream(assets / "scenes/questpanels.json") << panels;
  std::ofstream(folder / "script.txt") << "frames 1\n";
  std::string command = "NOODLECART_ASSETS=" + assets.string() + " " + NOODLECART_BINARY +
                        " --headless --script " + (folder / "script.txt").string() + " --save " +
                        (folder / "save.db").string() + " 2>" + (folder / "err.txt").string();
  // system() returns a wait status, from which the exit code has to be extracted before it can be
  // compared with 2.
  int status = WEXITSTATUS(std::system(command.c_str()));
  EXPECT_EQ(status, 2);
  std::ifstream err(folder / "err.txt");
  std::string message((std::istreambuf_iterator<char>(err)), {});
  EXPECT_THAT(message, HasSubstr("scenes/questpanels.json: at /cards/17"));
  EXPECT_FALSE(fs::exists(folder / "save.db"));
}

// Each card says how far its goal has come, in the language chosen, held at the
// goal once reached.
TEST_F(QuestSceneTest, EachCardShowsHowFarItsGoalHasCome) {
  platform::Store& store = world.GetStore();
  // The values fall on both sides of their goals: 150 bowls against 100 show as 100 / 100 but
  // against 1000 as 150 / 1000, and a rating of 4.2 shows as 3.0 / 3.0 and as 4.2 / 5.0.
  store.SetInt("Terjual", 150);
  store.SetFloat("Rating", 4.2f);
  store.SetInt("Uang", 1300000);
  store.SetInt("LevelGerobak_", 3);
  store.SetInt("IklanDitonton", 7);
  StartMain();
  struct Case {
    int level;
    int locale;
    const char* shown;
  };
  const Case cases[] = {
      {0, 0, "100 / 100 bowls"},   {1, 0, "150 / 1000 bowls"}, {1, 1, "150 / 1000 mangkok"},
      {4, 0, "3.0 / 3.0"},         {5, 0, "4.2 / 5.0"},        {7, 0, "1.3 million / 5 million"},
      {7, 1, "1.3 juta / 5 juta"}, {9, 0, "Level 3 / 5"},      {16, 0, "7 / 25 ads"},
      {16, 1, "7 / 25 iklan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    world.GetLocalization().SelectLocale(c.locale);
    // The text is asked for right after the language changes, with no frame between, so it has to
    // be put together from the current language at each call.
    EXPECT_EQ(Player().Kemajuan(c.level), c.shown);
  }
  // The last case leaves locale 1 selected, while the card's label below is expected in the
  // language of locale 0.
  world.GetLocalization().SelectLocale(0);
  Find("panelQuest")->SetActive(true);
  world.Frames(1);
  EXPECT_EQ(Text("panelQuest/isi/quest[1]/kemajuanText"), "150 / 1000 bowls");
}

}  // namespace
