// The day clock: loading the time, the minute tick, night, closing, the
// day-change panel, the next day, and the roll for street visitors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/GameManager/WaktuManager.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Scene;
using testing_support::TestWorld;

// The night: the background's day grey 225 brought to the blue-grey (85, 95, 125).
void ExpectNightTint(const platform::Color& tint) {
  EXPECT_NEAR(tint.r, 85.0f / 225.0f, 1e-6f);
  EXPECT_NEAR(tint.g, 95.0f / 225.0f, 1e-6f);
  EXPECT_NEAR(tint.b, 125.0f / 225.0f, 1e-6f);
  EXPECT_EQ(tint.a, 1.0f);
}

// The clock alone, with one-second minutes and two visitor spawn points.
class ClockScene {
 public:
  ~ClockScene() { EXPECT_EQ(world.GetRandom().Failures(), ""); }

  void Start(bool templates = true) {
    world.Start([&](Scene& scene) {
      GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
      GameObject& objek = scene.CreateObject("waktuManager");
      jam = &objek.AddComponent<WaktuManager>();
      jam->jamText = &scene.CreateUi("jamText", &canvas, {}).AddComponent<platform::Text>();
      jam->menitText = &scene.CreateUi("menitText", &canvas, {}).AddComponent<platform::Text>();
      jam->background = &scene.CreateObject("background");
      background = &jam->background->AddComponent<platform::SpriteRenderer>();
      background->color = WaktuManager::kWarnaSiang;
      jam->panelGantiHari = &scene.CreateUi("panelGantiHari", &canvas, {});
      jam->panelGantiHari->SetActive(false);
      jam->PositionSpawn = {{-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}};
      if (templates) {
        jam->pengemisPrefab = platform::Template("pengemis", [](GameObject&) {});
        jam->tuyulPrefab = platform::Template("tuyul", [](GameObject&) {});
      }
    });
  }
  std::string Shown() const { return jam->jamText->text + ":" + jam->menitText->text; }
  int Count(const std::string& name) {
    int count = 0;
    for (GameObject* object : world.GetScene().Objects()) count += object->Name() == name;
    return count;
  }
  void Stored(int hour, int minute) {
    world.GetStore().SetInt("Jam", hour);
    world.GetStore().SetInt("Menit", minute);
  }
  void ExpectStored(int hour, int minute) {
    EXPECT_EQ(world.GetStore().GetInt("Jam", -1), hour);
    EXPECT_EQ(world.GetStore().GetInt("Menit", -1), minute);
  }

  TestWorld world;
  WaktuManager* jam = nullptr;
  platform::SpriteRenderer* background = nullptr;
};

// The first frame shows the loaded time; its tick, which runs at once, adds a
// minute and writes both keys.
TEST(DayClock, TheSavedTimeLoadsWithHoursBeforeSevenReadAsSeven) {
  struct Case {
    std::optional<int> jam;
    std::optional<int> menit;
    const char* shown;
    int jamAfter;
    int menitAfter;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, "07:00", 7, 1},
      {5, 30, "07:30", 7, 31},
      {3, std::nullopt, "07:00", 7, 1},
      {6, 10, "07:10", 7, 11},
      {7, 59, "07:59", 8, 0},
      {12, 45, "12:45", 12, 46},
  };
  for (const Case& c : cases) {
    ClockScene clock;
    if (c.jam) clock.world.GetStore().SetInt("Jam", *c.jam);
    if (c.menit) clock.world.GetStore().SetInt("Menit", *c.menit);
    clock.world.GetRandom().QueueInt(6);
    clock.Start();
    EXPECT_TRUE(clock.jam->tokoTerbuka);
    clock.world.Frames(1);
    EXPECT_EQ(clock.Shown(), c.shown);
    clock.ExpectStored(c.jamAfter, c.menitAfter);
    clock.world.Frames(1);
    char ticked[8];
    std::snprintf(ticked, sizeof ticked, "%02d:%02d", c.jamAfter, c.menitAfter);
    EXPECT_EQ(clock.Shown(), ticked);
  }
}

TEST(DayClock, AWholeDayRunsFromSevenThroughNightToClosingAtTen) {
  ClockScene clock;
  for (int roll = 0; roll < 8; ++roll) clock.world.GetRandom().QueueInt(6);
  clock.Start();
  // Ticks are due every second from 0: the tick reaching 18:00 (the 660th) is
  // due at 659 s, in frame 39540.
  clock.world.Frames(39539);
  EXPECT_EQ(clock.jam->jam, 17);
  EXPECT_EQ(clock.jam->menit, 59);
  EXPECT_EQ(clock.world.GetScene().worldTint, platform::Color{});
  clock.world.Frames(1);
  EXPECT_EQ(clock.jam->jam, 18);
  ExpectNightTint(clock.world.GetScene().worldTint);
  clock.world.FramesUntil([&] { return !clock.jam->tokoTerbuka; }, 20000);
  EXPECT_EQ(clock.world.GetEngine().Frame(), 60 * 899);
  clock.ExpectStored(22, 0);
  // Closed, the clock stands still and the visitor roll draws nothing.
  clock.world.Frames(7200);
  EXPECT_EQ(clock.Shown(), "22:00");
  clock.ExpectStored(22, 0);
  EXPECT_EQ(clock.world.GetRandom().PendingInts(), 0u);
}

TEST(DayClock, TheDayChangePanelWaitsForTheLastCustomerAndGantiHariOpensAgain) {
  ClockScene clock;
  clock.Stored(21, 59);
  clock.world.GetRandom().QueueInt(0);
  clock.Start();
  GameObject& customer = clock.world.GetScene().CreateObject("pembeli");
  customer.SetTag("Pembeli");
  clock.world.Frames(1);
  EXPECT_FALSE(clock.jam->tokoTerbuka);
  clock.ExpectStored(22, 0);
  clock.world.Frames(120);
  EXPECT_FALSE(clock.jam->panelGantiHari->ActiveSelf());
  EXPECT_EQ(clock.jam->pembeli.size(), 1u);
  clock.world.GetScene().Remove(customer);
  clock.world.Frames(1);
  EXPECT_FALSE(clock.jam->panelGantiHari->ActiveSelf());
  clock.world.Frames(1);
  EXPECT_TRUE(clock.jam->panelGantiHari->ActiveSelf());

  clock.jam->GantiHari();
  EXPECT_TRUE(clock.jam->tokoTerbuka);
  EXPECT_FALSE(clock.jam->panelGantiHari->ActiveSelf());
  EXPECT_EQ(clock.world.GetScene().worldTint, platform::Color{});
  // The new day is in the store at once, so a quit before the next tick keeps it.
  clock.ExpectStored(7, 0);
  clock.world.Frames(1);
  EXPECT_EQ(clock.Shown(), "07:00");
  EXPECT_FALSE(clock.jam->panelGantiHari->ActiveSelf());
  // The tick that is due next (ticks keep their rhythm) writes 07:01.
  clock.world.FramesUntil([&] { return clock.jam->menit == 1; }, 61);
  clock.ExpectStored(7, 1);
}

// The day change writes the next day number (a save without one is on day 1)
// and starts the summary's counts from zero, with the rating it opens on.
TEST(DayClock, TheDayChangeWritesTheNextDayAndStartsTheSummaryAgain) {
  struct Case {
    std::optional<int> hari;
    int after;
  };
  const Case cases[] = {{std::nullopt, 2}, {1, 2}, {5, 6}, {0, 2}, {2147483647, 2147483647}};
  for (const Case& c : cases) {
    ClockScene clock;
    platform::Store& store = clock.world.GetStore();
    if (c.hari) store.SetInt("Hari", *c.hari);
    store.SetFloat("Rating", 2.0f);
    for (const char* kunci : {"HariTerjual", "HariUang", "HariHilangStok", "HariHilangSabar"}) {
      store.SetInt(kunci, 7);
    }
    clock.Stored(22, 0);
    clock.Start();
    clock.world.Frames(1);
    // The opening rating a save without one takes at start.
    EXPECT_FLOAT_EQ(store.GetFloat("HariRatingBuka", -1.0f), 2.0f);
    EXPECT_EQ(store.HasKey("Hari"), c.hari.has_value());
    store.SetFloat("Rating", 2.5f);
    clock.jam->GantiHari();
    EXPECT_EQ(store.GetInt("Hari", -1), c.after);
    for (const char* kunci : {"HariTerjual", "HariUang", "HariHilangStok", "HariHilangSabar"}) {
      EXPECT_EQ(store.GetInt(kunci, -1), 0) << kunci;
    }
    EXPECT_FLOAT_EQ(store.GetFloat("HariRatingBuka", -1.0f), 2.5f);
  }
}

// The "Closed" sign hangs on the cart exactly while the shop is closed: from
// the frame after the tick that reaches 22:00 until the next day.
TEST(DayClock, TheClosedSignShowsFromTenUntilTheNextDay) {
  ClockScene clock;
  clock.Stored(21, 58);
  clock.world.GetRandom().QueueInt(6);
  clock.Start();
  GameObject& sign = clock.world.GetScene().CreateUi("papanTutup", nullptr, {});
  clock.jam->papanTutup = &sign;
  GameObject& customer = clock.world.GetScene().CreateObject("pembeli");
  customer.SetTag("Pembeli");
  // The first frame's tick gives 21:59: still open.
  clock.world.Frames(2);
  EXPECT_FALSE(sign.ActiveSelf());
  clock.world.FramesUntil([&] { return clock.jam->jam == 22; }, 61);
  clock.world.Frames(1);
  EXPECT_TRUE(sign.ActiveSelf());
  clock.world.Frames(60);
  EXPECT_TRUE(sign.ActiveSelf());
  clock.jam->GantiHari();
  clock.world.Frames(1);
  EXPECT_FALSE(sign.ActiveSelf());
}

// Every 120 seconds while open, a roll of 0 to 6: from 19:00 to 20:59 a 0 or 1
// brings the thief spirit, up to 17:59 a 2 brings the beggar; 18:xx and from
// 21:00 nobody. A chosen visitor also draws its spawn point.
TEST(DayClock, TheVisitorRollDependsOnTheHour) {
  struct Case {
    int jam;
    int roll;
    const char* visitor;
  };
  const Case cases[] = {
      {7, 2, "pengemis"}, {10, 2, "pengemis"}, {17, 2, "pengemis"}, {10, 0, nullptr},
      {17, 1, nullptr},   {18, 2, nullptr},    {18, 0, nullptr},    {19, 0, "tuyul"},
      {20, 1, "tuyul"},   {19, 2, nullptr},    {20, 6, nullptr},    {21, 0, nullptr},
      {21, 2, nullptr},
  };
  for (const Case& c : cases) {
    ClockScene clock;
    clock.Stored(c.jam, 0);
    clock.world.GetRandom().QueueInt(c.roll);
    if (c.visitor) clock.world.GetRandom().QueueInt(1);
    clock.Start();
    clock.world.Frames(1);
    SCOPED_TRACE(testing::Message() << c.jam << " roll " << c.roll);
    EXPECT_EQ(clock.world.GetRandom().PendingInts(), 0u);
    EXPECT_EQ(clock.Count("pengemis"), c.visitor && std::string(c.visitor) == "pengemis");
    EXPECT_EQ(clock.Count("tuyul"), c.visitor && std::string(c.visitor) == "tuyul");
    if (c.visitor) {
      EXPECT_EQ(clock.world.GetScene().Find(c.visitor)->Position().x, 8.0f);
    }
  }
}

// A day saved at or after closing loads closed: the clock stands, the night
// tint shows, nothing is written, and the day-change panel follows at once on
// an empty street.
TEST(DayClock, ATimeAtOrAfterClosingLoadsClosedAndAnEmptyTemplateMakesNobody) {
  struct Case {
    int jam;
    int menit;
    std::string shown;
  };
  for (const Case& c : {Case{22, 0, "22:00"}, Case{22, 30, "22:30"}, Case{23, 0, "23:00"}}) {
    ClockScene closed;
    closed.Stored(c.jam, c.menit);
    closed.Start();
    EXPECT_FALSE(closed.jam->tokoTerbuka) << c.shown;
    SCOPED_TRACE(c.shown);
    ExpectNightTint(closed.world.GetScene().worldTint);
    closed.world.Frames(180);
    EXPECT_EQ(closed.Shown(), c.shown);
    closed.ExpectStored(c.jam, c.menit);
    EXPECT_TRUE(closed.jam->panelGantiHari->ActiveSelf()) << c.shown;
    closed.jam->GantiHari();
    closed.world.Frames(61);
    EXPECT_TRUE(closed.jam->tokoTerbuka) << c.shown;
    EXPECT_EQ(closed.jam->jam, 7) << c.shown;
  }

  ClockScene empty;
  empty.Stored(10, 0);
  empty.world.GetRandom().QueueInt(2);
  empty.world.GetRandom().QueueInt(0);
  empty.Start(false);
  empty.world.Frames(1);
  EXPECT_EQ(empty.world.GetRandom().PendingInts(), 0u);
  EXPECT_EQ(empty.world.GetScene().Objects().size(), 6u);
}

// The roll due with the closing tick finds the shop closed: nobody comes and
// no number is drawn (the scripted source would report a draw from nothing).
TEST(DayClock, AClosedShopRollsForNobodyAndDrawsNothing) {
  ClockScene clock;
  clock.Stored(21, 59);
  clock.Start();
  clock.world.Frames(60 * 121);
  EXPECT_FALSE(clock.jam->tokoTerbuka);
  EXPECT_EQ(clock.Count("pengemis") + clock.Count("tuyul"), 0);
}

}  // namespace
