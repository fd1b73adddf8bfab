// The quest tracker, the quest cards and the collection album on a small
// scene of their own: goals by position, flags read as set only at 1, the
// claim that writes every quest key, the rewards, and what survives a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Others/SaveSchema.h"
#include "Scripts/Quest/KoleksiManager.h"
#include "Scripts/Quest/MyQuest.h"
#include "Scripts/Quest/QuestPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneBuilder.h"
#include "platform/data/DataFile.h"
#include "support/TestWorld.h"

namespace {

using platform::Button;
using platform::GameObject;
using platform::Scene;
using testing_support::TestWorld;

// Position matters here: button i carries name i, and later tests rely on KoleksiBintang at 1,
// KoleksiSumpit at 8 and a length of nine. A new or moved key means changing those indexes and
// loops too.
const std::vector<std::string> kAlbum = {
    "KoleksiMangkok",   "KoleksiBintang",       "KoleksiUang",
    "KoleksiGerobak",   "KoleksiJampasir",      "KoleksiIklan",
    "KoleksiKegigihan", "KoleksiKeberuntungan", "KoleksiSumpit"};

// The shipped records, with every target set to 0: the goals that count are
// the tracker's own, so a fresh store must still complete nothing.
std::vector<Quest> Records() {
  // The place of a record in the file is its quest number. QuestWorld indexes the result without a
  // bounds check, so the file must hold at least kJumlahQuest records.
  platform::DataNode file = platform::LoadDataFile(NOODLECART_SOURCE_ASSETS, "scenes/quests.json");
  std::vector<Quest> records;
  for (const platform::DataNode& node : file.Array("quest")) {
    Quest quest;
    quest.keyName = node.String("keyName");
    quest.deskripsiKey = node.String("deskripsiKey");
    records.push_back(quest);
  }
  return records;
}

// Adapts a callable to the SceneBuilder interface, so that QuestWorld can fill a scene from its
// own private Build. The callable is kept because Restart builds the scene a second time.
class QuestScene : public platform::SceneBuilder {
 public:
  explicit QuestScene(std::function<void(Scene&)> build) : build(std::move(build)) {}
  void Build(Scene& scene) override { build(scene); }

 private:
  std::function<void(Scene&)> build;
};

// A tracker, an album of buttons named after `names` and one card per quest,
// built again from the same store by Restart.
class QuestWorld {
 public:
  // No scene starts here, so a test can first put saved values in the store and then call Start,
  // which creates the components that read them.
  explicit QuestWorld(std::vector<std::string> names = kAlbum) : names(std::move(names)) {
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
  }

  void Start() {
    std::vector<std::unique_ptr<platform::SceneBuilder>> list;
    // The builder holds `this` and is run again on a restart, so a started QuestWorld must stay at
    // the same address.
    list.push_back(std::make_unique<QuestScene>([this](Scene& scene) { Build(scene); }));
    world.StartList(std::move(list));
  }
  // The same store, a new scene: the switch happens at the end of one frame,
  // the new scene's first frame is the next.
  void Restart() {
    // Index 0 is the one scene that Start put in the list. Build then points player, album and
    // cards at the new scene's components, so pointers a test fetched earlier must be fetched
    // again.
    world.GetEngine().LoadScene(0);
    world.Frames(2);
  }

  platform::Store& Store() { return world.GetStore(); }
  // These accessors check nothing: Start must have run, and i must lie below kJumlahQuest, or
  // below the number of names for Item.
  Quest& Record(int i) { return player->quest[i]; }
  MyQuest& Card(int i) { return *cards[i]; }
  Button& Item(int i) { return *album->itemButtons[i]; }
  std::set<int> Completed() {
    // Reads the flags in the tracker's records, not the store, so a completion that was never
    // saved still shows up here.
    std::set<int> done;
    for (int i = 0; i < QuestPlayer::kJumlahQuest; ++i) {
      if (Record(i).isCompleted) done.insert(i);
    }
    return done;
  }
  // Integer keys and values; the album and quests store nothing else.
  std::map<std::string, int> Ints() {
    std::map<std::string, int> ints;
    for (const auto& [key, value] : Store().Entries()) ints[key] = value.intValue;
    return ints;
  }
  bool AnyQuestKey() {
    for (const auto& [key, value] : Store().Entries()) {
      if (key.starts_with("Quest_")) return true;
    }
    return false;
  }

  TestWorld world;
  // Null until Build has run. The scene owns the components; these only point to them.
  QuestPlayer* player = nullptr;
  KoleksiManager* album = nullptr;
  std::vector<MyQuest*> cards;

 private:
  // The tracker and the album come first because each card is handed pointers to both.
  void Build(Scene& scene) {
    GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
    player = &scene.CreateObject("questPlayer").AddComponent<QuestPlayer>();
    // Loading fresh records on each build means no flag survives in memory, so whatever is set
    // after a restart came from the store.
    player->quest = Records();
    GameObject& panel = scene.CreateUi("panelKoleksi", &canvas, {0, 0, 1920, 1080});
    album = &panel.AddComponent<KoleksiManager>();
    album->itemNames = names;
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::string name = "itemButtons[" + std::to_string(i) + "]";
      album->itemButtons.push_back(
          &scene.CreateUi(name, &panel, {0, 0, 10, 10}).AddComponent<Button>());
    }
    // A restart runs Build again; without this, Card(0) would still return the card of the
    // previous scene.
    cards.clear();
    for (int i = 0; i < QuestPlayer::kJumlahQuest; ++i) {
      GameObject& object = scene.CreateUi("quest[" + std::to_string(i) + "]", &canvas, {});
      auto& card = object.AddComponent<MyQuest>();
      card.questPlayer = player;
      card.koleksiManager = album;
      // This number ties card i to record i and to the Quest_i_ keys in the store.
      card.levelQuest = i;
      card.claimButton = &scene.CreateUi("claimButton", &object, {}).AddComponent<Button>();
      // The captured reference names the component itself, not a local of this loop, so the
      // listener still works after Build has returned.
      card.claimButton->AddListener([&card] { card.ClaimReward(); });
      card.namaQuestText =
          &scene.CreateUi("namaQuestText", &object, {}).AddComponent<platform::Text>();
      card.deskripsiText =
          &scene.CreateUi("deskripsiText", &object, {}).AddComponent<platform::Text>();
      cards.push_back(&card);
    }
  }

  std::vector<std::string> names;
};

// One stored value and the quests it should complete. A float can carry the integer rows too: the
// largest, 10000000, is below 2^24, so the cast back to int is exact.
struct Goal {
  const char* key;
  bool isFloat;
  float value;
  std::set<int> completed;
};

// Rows sit on both sides of a threshold: 99 sold completes nothing, 100 completes quest 0. A
// rating of 4.995 must not round up to 5, and NaN must reach no goal. Each result set also shows
// that one family's value leaves the others alone.
TEST(QuestPlayer, EachFamilyCompletesTheGoalsItsValueReachesInOneFrame) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Goal goals[] = {
      {"Terjual", false, 99, {}},
      {"Terjual", false, 100, {0}},
      {"Terjual", false, 999, {0}},
      {"Terjual", false, 1000, {0, 1}},
      {"Terjual", false, 5000, {0, 1, 2}},
      {"Terjual", false, 70000, {0, 1, 2}},
      {"Rating", true, 0.99f, {}},
      {"Rating", true, 1.0f, {3}},
      {"Rating", true, 3.0f, {3, 4}},
      {"Rating", true, 4.995f, {3, 4}},
      {"Rating", true, 5.0f, {3, 4, 5}},
      {"Rating", true, nan, {}},
      {"Uang", false, 999999, {}},
      {"Uang", false, 1000000, {6}},
      {"Uang", false, 5000000, {6, 7}},
      {"Uang", false, 10000000, {6, 7, 8}},
      {"LevelGerobak_", false, 4, {}},
      {"LevelGerobak_", false, 5, {9}},
      {"LevelGerobak_", false, 14, {9, 10}},
      {"LevelGerobak_", false, 15, {9, 10, 11}},
      {"LevelSpawn", false, 1, {}},
      {"LevelSpawn", false, 2, {12}},
      {"LevelSpawn", false, 4, {12, 13}},
      {"LevelSpawn", false, 5, {12, 13, 14}},
      {"IklanDitonton", false, 9, {}},
      {"IklanDitonton", false, 10, {15}},
      {"IklanDitonton", false, 25, {15, 16}},
      {"IklanDitonton", false, 50, {15, 16, 17}},
  };
  for (const Goal& goal : goals) {
    SCOPED_TRACE(std::string(goal.key) + " " + std::to_string(goal.value));
    // A new world for each row, since a completion holds once reached and would leak into the next
    // row.
    QuestWorld quests;
    if (goal.isFloat) {
      quests.Store().SetFloat(goal.key, goal.value);
    } else {
      quests.Store().SetInt(goal.key, static_cast<int>(goal.value));
    }
    quests.Start();
    EXPECT_TRUE(quests.Completed().empty()) << "checks run from the first frame, not at creation";
    quests.world.Frames(1);
    EXPECT_EQ(quests.Completed(), goal.completed);
    EXPECT_FALSE(quests.AnyQuestKey()) << "only a claim writes the flags";
  }
}

// LevelSpawn at 1 stays just under the first spawn goal of 2. The language is switched while the
// scene runs, so the card has to pick up the new text within a frame, not only at creation.
TEST(QuestPlayer, AFreshGameCompletesNothingAndShowsTheTextsOfTheSelectedLanguage) {
  QuestWorld quests;
  quests.Store().SetInt("LevelSpawn", 1);
  quests.Start();
  quests.world.Frames(2);
  EXPECT_TRUE(quests.Completed().empty());
  EXPECT_EQ(quests.Record(0).namaQuest, "Rookie Seller");
  EXPECT_EQ(quests.Card(0).deskripsiText->text, "Sell 100 bowls of chicken noodles");
  quests.world.GetLocalization().SelectLocale(1);
  quests.world.Frames(1);
  EXPECT_EQ(quests.Card(0).namaQuestText->text, "Penjual Pemula");
}

TEST(QuestPlayer, ACompletionHoldsAfterTheValueFallsButIsNotStoredUntilAClaim) {
  QuestWorld quests;
  quests.Store().SetInt("Uang", 1000000);
  quests.Start();
  quests.world.Frames(1);
  quests.Store().SetInt("Uang", 10);
  quests.world.Frames(5);
  EXPECT_EQ(quests.Completed(), std::set<int>{6});
  EXPECT_TRUE(quests.Card(6).claimButton->interactable);
  // The store now holds 10 and no quest flag, so the new scene finds nothing that would complete
  // quest 6.
  quests.Restart();
  EXPECT_TRUE(quests.Completed().empty()) << "an unclaimed completion is checked again";
}

// The two saved integers of one quest and the flags they should load as.
struct Stored {
  int completed;
  int claimed;
  bool isCompleted;
  bool isClaimed;
};

// No frame runs after Start, so the flags must already be loaded at creation. The 0/1 row shows
// that the claimed flag is read on its own, without requiring a completed one.
TEST(QuestPlayer, AStoredFlagCountsOnlyWhenItIsExactlyOne) {
  const Stored cases[] = {{1, 0, true, false},
                          {2, 0, false, false},
                          {1, 1, true, true},
                          {0, 1, false, true},
                          {-1, 2, false, false}};
  for (const Stored& c : cases) {
    SCOPED_TRACE(std::to_string(c.completed) + "/" + std::to_string(c.claimed));
    QuestWorld quests;
    quests.Store().SetInt("Quest_3_Completed", c.completed);
    quests.Store().SetInt("Quest_3_Claimed", c.claimed);
    quests.Start();
    EXPECT_EQ(quests.Record(3).isCompleted, c.isCompleted);
    EXPECT_EQ(quests.Record(3).isClaimed, c.isClaimed);
  }
}

// Compares addresses, because a card with an equal copy would set isClaimed where the tracker
// never sees it.
TEST(MyQuest, ACardSharesItsRecordWithTheTracker) {
  QuestWorld quests;
  quests.Start();
  for (int i = 0; i < QuestPlayer::kJumlahQuest; ++i) {
    EXPECT_EQ(quests.Card(i).quest, &quests.Record(i)) << i;
  }
}

TEST(MyQuest, AClaimAt20000Leaves120000AndWritesAllThirtySixKeys) {
  QuestWorld quests;
  quests.Store().SetInt("Uang", 20000);
  quests.Store().SetInt("Terjual", 100);
  quests.Start();
  quests.world.Frames(1);
  // Goes through the button's listener, and no frame follows, so the money and the keys must be
  // written within the click itself.
  quests.Card(0).claimButton->Click();
  EXPECT_EQ(quests.Store().GetInt("Uang"), 120000);
  for (int i = 0; i < QuestPlayer::kJumlahQuest; ++i) {
    SCOPED_TRACE(i);
    // Checked before the values, as a missing key could otherwise read as the expected 0.
    ASSERT_TRUE(quests.Store().HasKey(keys::QuestCompleted(i).Name()));
    ASSERT_TRUE(quests.Store().HasKey(keys::QuestClaimed(i).Name()));
    EXPECT_EQ(quests.Store().GetInt(keys::QuestCompleted(i).Name()), i == 0 ? 1 : 0);
    EXPECT_EQ(quests.Store().GetInt(keys::QuestClaimed(i).Name()), i == 0 ? 1 : 0);
  }
}

// What claiming one quest should give: an amount of money, or an album key with the money at 0.
struct Reward {
  int levelQuest;
  int money;
  const char* item;  // album key, or nullptr
};

// The rewards repeat in threes: 100000, then 500000, then an item. For quest 8, 8 % 3 is 2, so it
// gives an item, and 8 / 3 is 2, which is KoleksiUang in kAlbum.
TEST(MyQuest, EachRewardKindPaysMoneyOrAnAlbumItem) {
  const Reward rewards[] = {
      {0, 100000, nullptr},  {1, 500000, nullptr},  {2, 0, "KoleksiMangkok"},
      {3, 100000, nullptr},  {4, 500000, nullptr},  {5, 0, "KoleksiBintang"},
      {6, 100000, nullptr},  {7, 500000, nullptr},  {8, 0, "KoleksiUang"},
      {9, 100000, nullptr},  {10, 500000, nullptr}, {11, 0, "KoleksiGerobak"},
      {12, 100000, nullptr}, {13, 500000, nullptr}, {14, 0, "KoleksiJampasir"},
      {15, 100000, nullptr}, {16, 500000, nullptr}, {17, 0, "KoleksiIklan"},
  };
  for (const Reward& reward : rewards) {
    SCOPED_TRACE(reward.levelQuest);
    QuestWorld quests;
    // A small non-zero start shows that money is added to the balance rather than replacing it,
    // and that an item reward leaves it at 7.
    quests.Store().SetInt("Uang", 7);
    quests.Start();
    // Set by hand on the record the card shares, so no goal has to be met and no frame has to run
    // before the claim.
    quests.Record(reward.levelQuest).isCompleted = true;
    quests.Card(reward.levelQuest).ClaimReward();
    EXPECT_EQ(quests.Store().GetInt("Uang"), 7 + reward.money);
    EXPECT_TRUE(quests.Record(reward.levelQuest).isClaimed);
    for (std::size_t i = 0; i < kAlbum.size(); ++i) {
      // The null test must come first, since comparing a std::string with a null pointer is
      // undefined.
      bool given = reward.item && kAlbum[i] == reward.item;
      EXPECT_EQ(quests.Store().GetInt(kAlbum[i]), given ? 1 : 0) << kAlbum[i];
      EXPECT_EQ(quests.Item(static_cast<int>(i)).interactable, given) << kAlbum[i];
    }
  }
}

// Quest 1 pays 500000 with only 10 left below the int limit, so a plain sum would overflow. The
// balance stops at the limit and the quest still counts as claimed.
TEST(MyQuest, AMoneyRewardStopsAtTheLargestAmountInsteadOfWrapping) {
  QuestWorld quests;
  quests.Store().SetInt("Uang", std::numeric_limits<int>::max() - 10);
  quests.Start();
  quests.Record(1).isCompleted = true;
  quests.Card(1).ClaimReward();
  EXPECT_EQ(quests.Store().GetInt("Uang"), std::numeric_limits<int>::max());
  EXPECT_TRUE(quests.Record(1).isClaimed);
}

// A frame runs after each change because the card takes on its new look in its update, not at the
// moment the value or flag changes.
TEST(MyQuest, TheCardGoesFromGreyToLiveToHiddenAndStaysHiddenAfterARestart) {
  QuestWorld quests;
  quests.Store().SetInt("Terjual", 99);
  quests.Start();
  quests.world.Frames(1);
  Button* claim = quests.Card(0).claimButton;
  EXPECT_FALSE(claim->interactable) << "open";
  quests.Store().SetInt("Terjual", 100);
  quests.world.Frames(1);
  EXPECT_TRUE(claim->interactable) << "completed";
  EXPECT_TRUE(quests.Card(0).Object().ActiveSelf());
  claim->Click();
  quests.world.Frames(1);
  EXPECT_FALSE(quests.Card(0).Object().ActiveSelf()) << "claimed";
  EXPECT_TRUE(quests.Card(1).Object().ActiveSelf());

  // Terjual is still 100, so the goal is met again in the new scene; the stored claim is what
  // keeps the card hidden and the money at 100000.
  quests.Restart();
  EXPECT_TRUE(quests.Record(0).isClaimed);
  EXPECT_FALSE(quests.Card(0).Object().ActiveSelf());
  EXPECT_EQ(quests.Store().GetInt("Uang"), 100000) << "paid once";
}

TEST(MyQuest, AClaimedButNotCompletedRecordLeavesTheCardAsItIs) {
  QuestWorld quests;
  quests.Store().SetInt("Quest_4_Claimed", 1);
  quests.Start();
  // Lit by hand so that a change would show: treating the record as open would grey the button,
  // and treating it as claimed would hide the card.
  quests.Card(4).claimButton->interactable = true;
  quests.world.Frames(1);
  EXPECT_TRUE(quests.Card(4).claimButton->interactable);
  EXPECT_TRUE(quests.Card(4).Object().ActiveSelf());
}

// The stored 2 for KoleksiUang must leave its button grey both before and after the restart, as
// only a 1 counts as collected.
TEST(KoleksiManager, AFreshAlbumIsGreyAndCollectedItemsAreLitAfterARestart) {
  QuestWorld quests;
  quests.Store().SetInt("KoleksiUang", 2);
  quests.Start();
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(quests.Item(i).interactable) << kAlbum[i];
  quests.album->UnlockItem("KoleksiSumpit");
  EXPECT_EQ(quests.Store().GetInt("KoleksiSumpit"), 1);
  EXPECT_TRUE(quests.Item(8).interactable);
  quests.Restart();
  for (int i = 0; i < 9; ++i) EXPECT_EQ(quests.Item(i).interactable, i == 8) << kAlbum[i];
}

// The snapshot of the whole store after the first unlock catches any extra or altered key on the
// second, not just a change to KoleksiBintang.
TEST(KoleksiManager, UnlockingTwiceOrAnUnlistedKeyChangesNothingElse) {
  QuestWorld quests;
  quests.Start();
  quests.album->UnlockItem("KoleksiBintang");
  std::map<std::string, int> once = quests.Ints();
  quests.album->UnlockItem("KoleksiBintang");
  EXPECT_EQ(quests.Ints(), once);
  quests.album->UnlockItem("KoleksiLain");
  EXPECT_FALSE(quests.Store().HasKey("KoleksiLain")) << "no key outside the save's schema";
  for (int i = 0; i < 9; ++i) EXPECT_EQ(quests.Item(i).interactable, i == 1) << kAlbum[i];
}

// Both buttons share one stored key. Unlocking stops at the first matching name, so button 2 stays
// grey for now, while creation checks each button against the store and lights 0 and 2.
TEST(KoleksiManager, ADuplicateKeyLightsTheFirstOnUnlockAndBothAtCreation) {
  QuestWorld quests({"KoleksiSumpit", "KoleksiUang", "KoleksiSumpit"});
  quests.Start();
  quests.album->UnlockItem("KoleksiSumpit");
  EXPECT_TRUE(quests.Item(0).interactable);
  EXPECT_FALSE(quests.Item(1).interactable);
  EXPECT_FALSE(quests.Item(2).interactable);
  quests.Restart();
  EXPECT_TRUE(quests.Item(0).interactable);
  EXPECT_TRUE(quests.Item(2).interactable);
}

}  // namespace
