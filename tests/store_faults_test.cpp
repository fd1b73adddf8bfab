// The save never loses progress: damage that quick_check misses, missing saves, a full or
// read-only disk at start and during play, damage found during play, the two backup
// generations, and files of another shape or with values of another type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

#include "platform/save/PrefsDatabase.h"
#include "platform/save/Store.h"
#include "support/DamagedSaves.h"
#include "support/FaultyDisk.h"
#include "support/GameRun.h"
#include "support/SaveHistory.h"
#include "support/SaveProbe.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::SaveNotice;
using platform::Store;
using platform::StoreOptions;
using platform::StoreValue;
using testing::HasSubstr;
using testsupport::Damage;
using Shown = SaveNotice::Kind;

// The game's table as the save format has it, written out rather than taken from the code.
constexpr const char* kGameTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT";

std::vector<std::string> Describe(const std::vector<std::pair<std::string, StoreValue>>& entries) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : entries) {
    lines.push_back(
        key + (value.kind == StoreValue::Kind::Int
                   ? " int " + std::to_string(value.intValue)
                   : " float " + std::to_string(std::bit_cast<std::uint32_t>(value.floatValue))));
  }
  return lines;
}

// Files set aside with this ending: the save's own ("save.db.<stamp>.corrupt"), or with
// `backups` those of its backups ("save.db.bak.<stamp>.corrupt").
std::vector<fs::path> FilesEndingIn(const fs::path& folder, const std::string& ending,
                                    bool backups = false) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    bool ofBackup = entry.path().filename().string().starts_with("save.db.bak.");
    if (entry.path().extension() == ending && ofBackup == backups) found.push_back(entry.path());
  }
  return found;
}

std::vector<Shown> KindsOf(const std::vector<SaveNotice>& notices) {
  std::vector<Shown> kinds;
  for (const SaveNotice& notice : notices) kinds.push_back(notice.kind);
  return kinds;
}

using Entries = std::vector<std::pair<std::string, StoreValue>>;

// Names the first key that differs rather than printing hundreds.
std::string FirstDifference(const Entries& actual, const Entries& expected) {
  std::vector<std::string> a = Describe(actual);
  std::vector<std::string> e = Describe(expected);
  for (std::size_t i = 0; i < std::min(a.size(), e.size()); ++i) {
    if (a[i] != e[i]) return "has " + a[i] + ", expected " + e[i];
  }
  if (a.size() != e.size()) {
    return std::to_string(a.size()) + " keys, expected " + std::to_string(e.size());
  }
  return "";
}

using History = testsupport::SaveHistory;

// Damage from the generator, checked to be real damage; the kinds quick_check misses are
// checked to be missed by it, which is what made them lose progress.
void Spoil(const fs::path& file, Damage damage, std::uint32_t seed) {
  testsupport::DamageSave(file, damage, seed);
  EXPECT_NE(testsupport::CheckSave(file, false), "ok") << "not damage at all";
  if (testsupport::QuickCheckMisses(damage)) {
    EXPECT_EQ(testsupport::CheckSave(file, true), "ok") << "quick_check saw it after all";
  }
}

// FullAtStartShm: the disk cannot even make the -shm that reading the save needs. BlockedCopy:
// the backup cannot be copied beside the save (a folder stands at the copy's name).
enum class Fault {
  None,
  FullAtStart,
  FullAtStartShm,
  ReadOnlyAtStart,
  FullDuringPlay,
  BlockedCopy
};

struct Case {
  std::string name;
  std::function<void(History&)> arrange;
  Fault fault;
  int restored;              // the generation the store must hold
  bool saveSetAside;         // save.db goes aside as .corrupt, bytes unchanged
  std::string notice;        // a part of the log's line; empty: no line at all
  std::vector<Shown> shown;  // what the player sees, after the Saves of play
  int backupsSetAside;       // damaged backups kept as .corrupt, bytes unchanged
};

std::vector<Case> Cases() {
  const std::vector<Shown> none;
  std::vector<Case> cases = {
      {"sound save", [](History&) {}, Fault::None, 2, false, "", none, 0},
      {"missing save",
       [](History& h) { fs::remove(h.save); },
       Fault::None,
       1,
       false,
       "was missing; restored the backup from ",
       {Shown::RestoredMissing},
       0},
      {"0-byte save",
       [](History& h) { fs::resize_file(h.save, 0); },
       Fault::None,
       1,
       true,
       "restored the backup from ",
       {Shown::Restored},
       0},
      {"damaged save and damaged backup",
       [](History& h) {
         Spoil(h.save, Damage::FlippedKeyBit, 7);
         Spoil(h.backup, Damage::CopiedIndexPage, 7);
       },
       Fault::None,
       0,
       true,
       "restored the older backup from ",
       {Shown::Restored},
       1},
      {"missing save and damaged backup",
       [](History& h) {
         fs::remove(h.save);
         Spoil(h.backup, Damage::ZeroedPage, 3);
       },
       Fault::None,
       0,
       false,
       "restored the older backup from ",
       {Shown::RestoredMissing},
       1},
      {"missing save and its only backup damaged",
       [](History& h) {
         fs::remove(h.save);
         fs::remove(h.older);
         Spoil(h.backup, Damage::GarbledHeader, 5);
       },
       Fault::None,
       History::kEmpty,
       false,
       "no usable backup, so play starts from an empty save",
       {Shown::StartedAfresh},
       1},
      {"damaged save and both backups damaged",
       [](History& h) {
         Spoil(h.save, Damage::ZeroedIndexLeaves, 2);
         Spoil(h.backup, Damage::Truncated, 2);
         Spoil(h.older, Damage::GarbledHeader, 2);
       },
       Fault::None,
       History::kEmpty,
       true,
       "no usable backup",
       {Shown::StartedAfresh},
       2},
      {"full disk at start",
       [](History&) {},
       Fault::FullAtStart,
       2,
       false,
       "",
       {Shown::NotSavingDiskFull},
       0},
      {"full disk at start that cannot make the -shm",
       [](History&) {},
       Fault::FullAtStartShm,
       2,
       false,
       "Progress is not being saved: the disk is full",
       {Shown::NotSavingDiskFull},
       0},
      {"read-only disk at start",
       [](History&) {},
       Fault::ReadOnlyAtStart,
       2,
       false,
       "Progress is not being saved",
       {Shown::NotSavingReadOnly},
       0},
      {"missing save on a full disk",
       [](History& h) { fs::remove(h.save); },
       Fault::FullAtStart,
       1,
       false,
       "Progress is not being saved: the disk is full",
       {Shown::RestoredMissing, Shown::NotSavingDiskFull},
       0},
      {"damaged save on a full disk",
       [](History& h) { Spoil(h.save, Damage::FlippedKeyBit, 11); },
       Fault::FullAtStart,
       1,
       true,
       "Progress is not being saved: the disk is full",
       {Shown::Restored, Shown::NotSavingDiskFull},
       0},
      {"damaged save on a read-only disk",
       [](History& h) { Spoil(h.save, Damage::CopiedIndexPage, 11); },
       Fault::ReadOnlyAtStart,
       1,
       true,
       "Progress is not being saved: the disk or the save's folder is read-only",
       {Shown::Restored, Shown::NotSavingReadOnly},
       0},
      {"missing save whose backup cannot be copied into place",
       [](History& h) {
         fs::remove(h.save);
         fs::create_directory(h.folder / "save.db.restore");
       },
       Fault::BlockedCopy,
       1,
       false,
       "was missing; playing from the backup from ",
       {Shown::RestoredMissing, Shown::NotSavingDiskFailing},
       0},
      {"disk fills during play",
       [](History&) {},
       Fault::FullDuringPlay,
       2,
       false,
       "",
       {Shown::NotSavingDiskFull},
       0},
  };
  for (Damage damage : testsupport::AllDamage()) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      cases.push_back({testsupport::DamageName(damage) + ", seed " + std::to_string(seed),
                       [=](History& h) { Spoil(h.save, damage, seed); },
                       Fault::None,
                       1,
                       true,
                       "restored the backup from ",
                       {Shown::Restored},
                       0});
    }
  }
  return cases;
}

// Each case ends with the game playing the newest good state, nothing sound set aside, every
// damaged file kept as it was, and, once the disk takes writes, everything saved.
void RunCase(const Case& c) {
  History history;
  c.arrange(history);
  std::string damagedBytes = testsupport::Read(history.save);
  std::vector<std::string> damagedBackups;
  for (const fs::path& file : {history.backup, history.older}) {
    if (fs::exists(file) && testsupport::CheckSave(file, false) != "ok") {
      damagedBackups.push_back(testsupport::Read(file));
    }
  }
  std::string notice;
  {
    testsupport::FaultyDisk disk;
    if (c.fault == Fault::FullAtStart || c.fault == Fault::FullAtStartShm) disk.FillAfter(0);
    if (c.fault == Fault::FullAtStartShm) disk.FillSharedMemory();
    if (c.fault == Fault::ReadOnlyAtStart) disk.MakeReadOnly();
    std::unique_ptr<Store> store = Store::Open(history.save, notice);
    ASSERT_TRUE(store) << notice;
    if (c.notice.empty()) {
      EXPECT_EQ(notice, "");
    } else {
      EXPECT_THAT(notice, HasSubstr(c.notice));
    }
    // Playing from a backup that stays where it is restored nothing.
    if (notice.find("restored") != std::string::npos) {
      EXPECT_THAT(notice, testing::Not(HasSubstr("could not")));
    }
    // A full disk shows itself at open or at the first commit; either way the player is told
    // once.
    int toldNotSaving = notice.find("not being saved") != std::string::npos;
    EXPECT_EQ(FirstDifference(store->Entries(), history.generation[c.restored]), "");

    std::vector<fs::path> aside = FilesEndingIn(history.folder.Path(), ".corrupt");
    ASSERT_EQ(aside.size(), c.saveSetAside ? 1u : 0u);
    if (c.saveSetAside) {
      EXPECT_TRUE(testsupport::Read(aside[0]) == damagedBytes) << "the damaged file was changed";
      EXPECT_THAT(notice, HasSubstr(aside[0].string()));
    }
    std::vector<fs::path> backupsAside = FilesEndingIn(history.folder.Path(), ".corrupt", true);
    ASSERT_EQ(backupsAside.size(), static_cast<std::size_t>(c.backupsSetAside));
    for (const fs::path& file : backupsAside) {
      EXPECT_THAT(damagedBackups, testing::Contains(testsupport::Read(file)))
          << "a damaged backup was changed";
      EXPECT_THAT(notice, HasSubstr(file.string()));
    }
    EXPECT_TRUE(!fs::exists(history.save) || fs::file_size(history.save) > 0)
        << "an empty file stands in place of the save";

    if (c.fault == Fault::FullDuringPlay) disk.FillAfter(0);
    // Saves and a flush while the disk is bad: each tries again, none repeats the line.
    store->SetInt("Uang", 777);
    store->Save();
    store->Flush();
    store->SetInt("Uang", 778);
    store->Save();
    store->Flush();
    store->SetInt("Uang", 777);
    store->Save();
    for (const std::string& problem : store->TakeProblems()) {
      EXPECT_THAT(problem, HasSubstr("Progress is not being saved"));
      ++toldNotSaving;
    }
    EXPECT_EQ(toldNotSaving, c.fault == Fault::None ? 0 : 1);
    EXPECT_EQ(KindsOf(store->Notices()), c.shown);
    if (c.fault != Fault::None && c.fault != Fault::BlockedCopy && fs::exists(history.save)) {
      EXPECT_NE(testsupport::ProbeSave(history.save).rows["Uang"].intValue, 777);
    }
    if (c.fault == Fault::FullAtStart || c.fault == Fault::FullAtStartShm ||
        c.fault == Fault::FullDuringPlay) {
      EXPECT_GT(disk.RefusedWrites(), 0);
    }
    disk.Heal();
    store->Flush();
    EXPECT_THAT(store->TakeProblems(), testing::IsEmpty());
  }
  EXPECT_EQ(FilesEndingIn(history.folder.Path(), ".corrupt").size(), c.saveSetAside ? 1u : 0u);
  // No later backup replaced a damaged one.
  EXPECT_EQ(FilesEndingIn(history.folder.Path(), ".corrupt", true).size(),
            static_cast<std::size_t>(c.backupsSetAside));
  EXPECT_EQ(testsupport::CheckSave(history.save, false), "ok");
  Entries expected = history.generation[c.restored];
  for (auto& [key, value] : expected) {
    if (key == "Uang") value = StoreValue::Int(777);
  }
  if (c.restored == History::kEmpty) expected = {{"Uang", StoreValue::Int(777)}};
  std::unique_ptr<Store> reopened = Store::Open(history.save, notice);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(notice, "");
  EXPECT_EQ(FirstDifference(reopened->Entries(), expected), "");
}

TEST(StoreFaults, EveryCaseKeepsTheNewestGoodStateAndLosesNothing) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    RunCase(c);
  }
}

// A file damaged under the running game: its page cache still looks fine, so a write by
// another program makes the game read the pages again.
TEST(StoreFaults, DamageFoundDuringPlayIsSetAsideAndEverythingWrittenAnew) {
  History history;
  std::string notice;
  std::unique_ptr<Store> store = Store::Open(history.save, notice);
  ASSERT_TRUE(store) << notice;
  store->Flush();
  testsupport::DamageSave(history.save, Damage::ZeroedIndexLeaves, 1);
  std::string damagedBytes = testsupport::Read(history.save);
  EXPECT_NE(testsupport::CheckSave(history.save, true), "ok");
  testsupport::ExecOnSave(history.save, "UPDATE prefs SET value = -1 WHERE rowid = 1");

  for (int i = 0; i < 20; ++i) store->SetInt("Baru_" + std::to_string(i), i);
  store->Save();
  store->Flush();
  std::vector<std::string> problems = store->TakeProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("damaged and has been set aside as"));
  EXPECT_THAT(problems[0], HasSubstr("everything the game holds was written to a new save"));
  std::vector<fs::path> aside = FilesEndingIn(history.folder.Path(), ".corrupt");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(testsupport::Read(aside[0]) == damagedBytes);

  Entries everything = store->Entries();
  store.reset();
  EXPECT_EQ(testsupport::CheckSave(history.save, false), "ok");
  std::unique_ptr<Store> reopened = Store::Open(history.save, notice);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(notice, "");
  EXPECT_EQ(FirstDifference(reopened->Entries(), everything), "");
}

TEST(StoreFaults, ABackupIsWrittenOnlyFromACheckedFileAndKeepsTwoGenerations) {
  History history;
  Spoil(history.save, Damage::FlippedKeyBit, 4);
  StoreOptions often;
  often.backupInterval = std::chrono::seconds(0);
  std::string notice;
  std::unique_ptr<Store> store = Store::Open(history.save, notice, often);
  ASSERT_TRUE(store) << notice;
  store->Flush();
  // The damaged file never became a backup: both generations are sound and hold what was
  // restored.
  for (const fs::path& file : {history.backup, history.older}) {
    EXPECT_EQ(testsupport::CheckSave(file, false), "ok") << file;
  }
  EXPECT_EQ(testsupport::ProbeSave(history.backup).rows["Uang"].intValue, 200);

  store->SetInt("Uang", 999);
  store->Flush();
  EXPECT_EQ(testsupport::ProbeSave(history.backup).rows["Uang"].intValue, 999);
  EXPECT_EQ(testsupport::ProbeSave(history.older).rows["Uang"].intValue, 200);
}

// A backup that fails its check when the next one is written is kept, never renamed over:
// save.db.bak would otherwise be replaced, and save.db.bak.1 replaced by the rotation.
TEST(StoreFaults, ABackupThatFailsItsCheckIsSetAsideNotReplaced) {
  for (bool older : {false, true}) {
    SCOPED_TRACE(older ? "save.db.bak.1" : "save.db.bak");
    History history;
    const fs::path& spoilt = older ? history.older : history.backup;
    Spoil(spoilt, Damage::GarbledHeader, 8);
    const std::string damagedBytes = testsupport::Read(spoilt);
    StoreOptions often;
    often.backupInterval = std::chrono::seconds(0);
    std::string notice;
    std::unique_ptr<Store> store = Store::Open(history.save, notice, often);
    ASSERT_TRUE(store) << notice;
    EXPECT_EQ(notice, "") << "the save itself is sound";
    store->Flush();
    std::vector<fs::path> kept = FilesEndingIn(history.folder.Path(), ".corrupt", true);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(testsupport::Read(kept[0]) == damagedBytes);
    std::vector<std::string> problems = store->TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], HasSubstr(kept[0].string()));
    EXPECT_THAT(problems[0], HasSubstr("failed its check"));
    EXPECT_EQ(testsupport::ProbeSave(history.backup).rows["Uang"].intValue, 300);
    EXPECT_EQ(testsupport::CheckSave(history.older, false), "ok");
  }
}

// A restored backup is the state play goes on from, so the first backup after the restore
// replaces it rather than pushing it over the older generation: the two stay distinct good
// copies until a newer checked one moves down.
TEST(StoreFaults, ARestoreKeepsTheOlderGenerationUntilANewerBackupMovesDown) {
  const std::pair<const char*, std::function<void(History&)>> restores[] = {
      {"damaged save", [](History& h) { Spoil(h.save, Damage::ZeroedPage, 6); }},
      {"missing save", [](History& h) { fs::remove(h.save); }},
  };
  for (const auto& [name, arrange] : restores) {
    SCOPED_TRACE(name);
    History history;
    arrange(history);
    auto age = [&] {
      for (const fs::path& file : {history.backup, history.older}) {
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(10));
      }
    };
    age();
    std::string notice;
    std::unique_ptr<Store> store = Store::Open(history.save, notice);
    ASSERT_TRUE(store) << notice;
    ASSERT_EQ(store->GetInt("Uang"), 200) << "not restored from save.db.bak";
    store->SetInt("Uang", 555);
    store->Flush();
    EXPECT_EQ(testsupport::ProbeSave(history.backup).rows["Uang"].intValue, 555);
    EXPECT_EQ(testsupport::ProbeSave(history.older).rows["Uang"].intValue, 100)
        << "the older good backup was replaced by the restored state";

    age();
    store->SetInt("Uang", 556);
    store->Flush();
    EXPECT_EQ(testsupport::ProbeSave(history.backup).rows["Uang"].intValue, 556);
    EXPECT_EQ(testsupport::ProbeSave(history.older).rows["Uang"].intValue, 555);
  }
}

// Foreign shapes: rows are read (the last row of a key wins), the original is kept, and the
// save gets the game's own shape.
TEST(StoreFaults, AFileOfAnotherShapeIsMovedIntoTheGamesShapeAndKept) {
  const std::string own = kGameTable;
  // The table, and objects of the file's own made once its rows are in: only the game's table
  // may be in a save, since a trigger, view or index would run or answer in its place.
  const std::pair<std::string, std::string> shapes[] = {
      {"CREATE TABLE prefs(key TEXT, value)", ""},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value ANY, note TEXT) STRICT", ""},
      {"CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)", ""},
      {own, "CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END"},
      {own, "CREATE TRIGGER grow AFTER INSERT ON prefs BEGIN UPDATE prefs SET value = 0; END"},
      {own, "CREATE VIEW rich AS SELECT * FROM prefs WHERE value > 1000"},
      {own, "CREATE INDEX byValue ON prefs(value)"},
      {own, "CREATE TABLE notes(text)"},
  };
  for (const auto& [shape, extra] : shapes) {
    SCOPED_TRACE(shape + "; " + extra);
    testsupport::TempFolder folder;
    fs::path save = folder / "save.db";
    // A good backup beside it must not be what the player gets: the file itself is readable.
    testsupport::ExecOnSave(folder / "save.db.bak",
                            std::string(kGameTable) + "; INSERT INTO prefs VALUES('Uang', 1)",
                            true);
    testsupport::ExecOnSave(
        save, shape + "; INSERT INTO prefs(key, value) VALUES('Uang', 5000), ('Terjual', 7)", true);
    // Only the table without a primary key can hold a key twice.
    bool keyed = shape.find("PRIMARY KEY") != std::string::npos;
    testsupport::ExecOnSave(save, keyed ? "UPDATE prefs SET value = 6000 WHERE key = 'Uang'"
                                        : "INSERT INTO prefs(key, value) VALUES('Uang', 6000)");
    if (!extra.empty()) testsupport::ExecOnSave(save, extra);
    std::string original = testsupport::Read(save);
    std::string notice;
    std::unique_ptr<Store> store = Store::Open(save, notice);
    ASSERT_TRUE(store) << notice;
    std::vector<fs::path> kept = FilesEndingIn(folder.Path(), ".foreign");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(testsupport::Read(kept[0]) == original);
    EXPECT_THAT(notice, HasSubstr(kept[0].string()));
    EXPECT_TRUE(FilesEndingIn(folder.Path(), ".corrupt").empty());
    EXPECT_EQ(store->GetInt("Uang"), 6000);
    EXPECT_EQ(store->GetInt("Terjual"), 7);
    store->SetInt("Terjual", 8);
    store->SetInt("Baru", 1);
    store.reset();
    testsupport::SaveProbe probe = testsupport::ProbeSave(save);
    EXPECT_EQ(probe.schema, kGameTable);
    EXPECT_EQ(probe.objects, 2) << "the table and its key index, nothing else";
    EXPECT_EQ(probe.rows["Uang"].intValue, 6000);
    EXPECT_EQ(probe.rows["Terjual"].intValue, 8);
    EXPECT_EQ(probe.rows["Baru"].intValue, 1);
  }
}

// Values of another kind than the game reads: converted when they survive it, else the
// default with one line naming the key, the stored value and the value used.
TEST(StoreFaults, ValuesOfAnotherTypeConvertWhenTheySurviveElseOneLine) {
  testsupport::TempFolder folder;
  fs::path save = folder / "save.db";
  testsupport::ExecOnSave(save,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                          "INSERT INTO prefs VALUES('Uang', '424242'), ('Rating', 3),"
                          "('Terjual', 424242.0), ('Jam', 1.5), ('musicVolume', 16777217),"
                          "('StokMie', x'00ff')",
                          true);
  std::string notice;
  std::unique_ptr<Store> store = Store::Open(save, notice);
  ASSERT_TRUE(store) << notice;
  EXPECT_EQ(store->GetFloat("Rating"), 3.0f);
  EXPECT_EQ(store->GetInt("Terjual"), 424242);
  struct Unusable {
    std::function<bool()> readsDefault;
    const char* line;
  };
  const Unusable unusable[] = {
      {[&] { return store->GetInt("Uang") == 0; },
       "\"Uang\" holds text '424242', which the game cannot use; using integer 0."},
      {[&] { return store->GetInt("Jam", 7) == 7; },
       "\"Jam\" holds float 1.5, which the game cannot use; using integer 7."},
      {[&] { return store->GetFloat("musicVolume", 0.5f) == 0.5f; },
       "\"musicVolume\" holds integer 16777217, which the game cannot use; using float 0.5."},
      {[&] { return store->GetInt("StokMie", 3) == 3; },
       "\"StokMie\" holds a blob of 2 bytes, which the game cannot use; using integer 3."},
  };
  for (const Unusable& u : unusable) {
    SCOPED_TRACE(u.line);
    EXPECT_TRUE(u.readsDefault());
    EXPECT_TRUE(u.readsDefault());
    std::vector<std::string> problems = store->TakeProblems();
    ASSERT_EQ(problems.size(), 1u) << "one line per key, however often it is read";
    EXPECT_THAT(problems[0], HasSubstr(u.line));
  }
  // What the game writes replaces the stored value, kind and all.
  store->SetFloat("Rating", 3.5f);
  store->SetInt("Uang", 10);
  EXPECT_EQ(store->GetFloat("Rating"), 3.5f);
  EXPECT_EQ(store->GetInt("Uang"), 10);
  store.reset();
  testsupport::SaveProbe probe = testsupport::ProbeSave(save);
  EXPECT_EQ(probe.rows["Rating"].type, "real");
  EXPECT_EQ(probe.rows["Uang"].type, "integer");
}

// SQLite keeps 64-bit integers; the game's are 32-bit. Such a value is kept at the nearest
// 32-bit one, and said, rather than cut in silence.
TEST(StoreFaults, AnIntegerBeyond32BitsIsKeptAtTheLimitWithOneLine) {
  testsupport::TempFolder folder;
  fs::path save = folder / "save.db";
  testsupport::ExecOnSave(save,
                          std::string(kGameTable) +
                              ";INSERT INTO prefs VALUES('Uang', 99999999999), "
                              "('Terjual', -5000000000), ('Hari', 12)",
                          true);
  std::string notice;
  std::unique_ptr<Store> store = Store::Open(save, notice);
  ASSERT_TRUE(store) << notice;
  EXPECT_EQ(store->GetInt("Uang"), 2147483647);
  EXPECT_EQ(store->GetInt("Terjual"), -2147483648);
  EXPECT_EQ(store->GetInt("Hari"), 12);
  EXPECT_THAT(store->TakeProblems(),
              testing::ElementsAre(HasSubstr("\"Uang\" holds integer 99999999999, beyond 32 bits; "
                                             "using integer 2147483647."),
                                   HasSubstr("\"Terjual\" holds integer -5000000000")));
}

}  // namespace
