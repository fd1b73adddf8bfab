// The day's summary: its counts follow the sales and the lost customers of the
// open day, survive a restart within the day, and the day change writes the
// next day number ("Hari") and starts them from zero.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Scripts/GameManager/RingkasanHari.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/save/Store.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

struct Played {
  int status = 0;
  std::string errors;
};

Played Play(const std::filesystem::path& dir, const std::string& name, const std::string& script) {
  std::ofstream(dir / name) << script;
  Played run;
  run.status = testsupport::RunScript(dir, dir / name, "--seed 5");
  run.errors = testsupport::Read(dir / "err.txt");
  return run;
}

std::unique_ptr<platform::Store> OpenSave(const std::filesystem::path& dir) {
  std::string notice;
  auto store = platform::Store::Open(dir / "save.db", notice);
  EXPECT_NE(store, nullptr) << notice;
  return store;
}

// An evening of a fresh save, quit before closing, then played on to the day
// change: the counts the first run left are there at the second start, the
// panel shows them, and the next day starts from zero as day 2.
TEST(DaySummary, CountsSurviveARestartAndTheDayChangeWritesTheNextDay) {
  testsupport::TempFolder dir;
  {
    auto store = OpenSave(dir.Path());
    ASSERT_NE(store, nullptr);
    store->SetInt("PertamaKali", 1);
    store->SetInt("Tutorial", 1);
    store->SetInt("Jam", 19);
    store->SetInt("Menit", 0);
    store->SetFloat("Rating", 1.0f);
    store->Flush();
  }
  // Every half minute a tap on the dirty bowl of the chair by the cart.
  std::string evening = "waitfor StarterPack\npress StarterPack\n";
  for (int i = 0; i < 4; ++i) evening += "wait 30\ntapworld 6.35 -0.3\n";
  evening += "quit\n";
  Played first = Play(dir.Path(), "evening.txt", evening);
  ASSERT_EQ(first.status, 0) << first.errors;

  int sold = 0;
  int taken = 0;
  {
    auto store = OpenSave(dir.Path());
    ASSERT_NE(store, nullptr);
    sold = store->GetInt(keys::HariTerjual.Name(), -1);
    taken = store->GetInt(keys::HariUang.Name(), -1);
    // A fresh save sold everything it ever sold today.
    EXPECT_EQ(sold, store->GetInt("Terjual", -2));
    EXPECT_GT(sold, 0);
    EXPECT_GT(taken, 0);
    EXPECT_FALSE(store->HasKey(keys::Hari.Name()));
    EXPECT_FLOAT_EQ(store->GetFloat(keys::HariRatingBuka.Name(), -1.0f), 1.0f);
  }

  std::string close = "frames 1\nexpect store HariTerjual " + std::to_string(sold) +
                      "\nexpect store HariUang " + std::to_string(taken) +
                      "\nwaitfor panelGantiHari 400\nexpect text hariText Day 1\n"
                      "dump\npress GantiHari\nframes 1\n"
                      "expect store Hari 2\nexpect store HariTerjual 0\nexpect store HariUang 0\n"
                      "expect store HariHilangStok 0\nexpect store HariHilangSabar 0\n"
                      "frames 1\nquit\n";
  Played second = Play(dir.Path(), "close.txt", close);
  ASSERT_EQ(second.status, 0) << second.errors;

  auto store = OpenSave(dir.Path());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetInt(keys::Hari.Name(), -1), 2);
  EXPECT_EQ(store->GetInt("Jam", -1), 7);
  EXPECT_FLOAT_EQ(store->GetFloat(keys::HariRatingBuka.Name(), -1.0f),
                  store->GetFloat("Rating", -2.0f));
}

}  // namespace
