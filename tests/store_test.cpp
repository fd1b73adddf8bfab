// The save store: the six operations, what reaches the file, backups, damage recovery and a
// full disk.
#include "platform/save/Store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <mutex>
#include <optional>

#include "support/GameRun.h"
#include "support/SaveProbe.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::Store;
using platform::StoreOptions;
using platform::StoreValue;
using testing::HasSubstr;

// Truncation leaves exactly these bytes in the file, and binary mode keeps them untranslated. The
// temporary stream closes at the end of the statement, so the next line can already read or open
// the file.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// For opens that should have nothing to tell: any notice fails the test. Tests that expect a
// notice call Store::Open themselves.
std::unique_ptr<Store> OpenQuietly(const fs::path& path, const StoreOptions& options = {}) {
  std::string notice;
  std::unique_ptr<Store> store = Store::Open(path, notice, options);
  EXPECT_TRUE(store) << notice;
  EXPECT_EQ(notice, "");
  return store;
}

// Entries as plain text so a failure shows which key differs.
std::vector<std::string> Describe(const std::vector<std::pair<std::string, StoreValue>>& entries) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : entries) {
    // Floats are printed as their bit pattern, because std::to_string stops at six decimals and
    // would show two nearby values as the same text. The kind is part of the line, so an int that
    // came back as a float also differs.
    lines.push_back(
        key + (value.kind == StoreValue::Kind::Int
                   ? " int " + std::to_string(value.intValue)
                   : " float " + std::to_string(std::bit_cast<std::uint32_t>(value.floatValue))));
  }
  return lines;
}

std::vector<fs::path> CorruptFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // extension() takes the part from the last dot, so a set-aside "-wal" or "-shm" file, which
    // ends in ".corrupt-wal" or ".corrupt-shm", is not counted. Directory order is unspecified, so
    // callers must not rely on the order of the result.
    if (entry.path().extension() == ".corrupt") found.push_back(entry.path());
  }
  return found;
}

TEST(StoreOperations, MissingKeysAndKeysOfTheOtherKindReadAsTheDefault) {
  std::unique_ptr<Store> store = Store::InMemory();
  EXPECT_EQ(store->GetInt("Uang", 5), 5);
  EXPECT_EQ(store->GetFloat("Rating", 1.5f), 1.5f);
  EXPECT_FALSE(store->HasKey("Uang"));

  store->SetInt("Uang", 300);
  store->SetFloat("Rating", 4.25f);
  EXPECT_EQ(store->GetInt("Uang", 5), 300);
  // The stored 300 is not converted to 300.0f; a key of the other kind counts as missing for this
  // getter, although HasKey still finds it.
  EXPECT_EQ(store->GetFloat("Uang", 1.5f), 1.5f);
  EXPECT_EQ(store->GetFloat("Rating"), 4.25f);
  EXPECT_EQ(store->GetInt("Rating", 7), 7);
  EXPECT_TRUE(store->HasKey("Uang"));
  EXPECT_TRUE(store->HasKey("Rating"));

  // A later write of the other kind replaces the value and its kind.
  store->SetFloat("Uang", 0.5f);
  // The default -1 can be neither the old int 300 nor 0.5 cut down to 0, so getting it back proves
  // that the int is gone.
  EXPECT_EQ(store->GetInt("Uang", -1), -1);
  EXPECT_EQ(store->GetFloat("Uang"), 0.5f);
}

TEST(StoreOperations, AddIntSaturatesAtBothBounds) {
  struct Case {
    // Empty means that the key is not written before the add, which must then count from 0.
    std::optional<int> start;
    int amount;
    int expected;
  };
  // INT_MAX - 1 plus 5 would pass the upper bound by 4 and must stop at INT_MAX. INT_MIN plus
  // INT_MAX is exactly -1: operands of opposite sign cannot overflow, so those sums must come out
  // unclamped. 0 plus INT_MIN lands on the bound without crossing it.
  const Case cases[] = {
      {std::nullopt, 5, 5},   {100, -250, -150},           {INT_MAX - 1, 5, INT_MAX},
      {INT_MAX, 1, INT_MAX},  {INT_MAX, INT_MAX, INT_MAX}, {INT_MIN + 1, -5, INT_MIN},
      {INT_MIN, -1, INT_MIN}, {INT_MIN, INT_MIN, INT_MIN}, {INT_MIN, INT_MAX, -1},
      {INT_MAX, INT_MIN, -1}, {0, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) {
    std::unique_ptr<Store> store = Store::InMemory();
    if (c.start) store->SetInt("Uang", *c.start);
    SCOPED_TRACE(testing::Message() << "start " << c.start.value_or(0) << " + " << c.amount);
    EXPECT_EQ(store->AddIntSaturating("Uang", c.amount), c.expected);
    // The returned sum and the stored value are checked apart, since clamping just one of them
    // would leave the caller and the save disagreeing.
    EXPECT_EQ(store->GetInt("Uang"), c.expected);
  }
}

TEST(StoreOperations, AddIntToAFloatKeyStartsFromZero) {
  std::unique_ptr<Store> store = Store::InMemory();
  store->SetFloat("Terjual", 2.5f);
  // The old 2.5 is dropped, not cut down to 2, so the result is 3 and not 5. The key holds an int
  // from then on.
  EXPECT_EQ(store->AddIntSaturating("Terjual", 3), 3);
  EXPECT_EQ(store->GetInt("Terjual"), 3);
}

TEST(StoreOperations, EntriesAreSortedByKeyBytes) {
  std::unique_ptr<Store> store = Store::InMemory();
  // Written out of order on purpose. By bytes, "Quest_10" comes before "Quest_2" because '1' is
  // less than '2', and "_x" comes last because the underscore follows the capital letters.
  for (const char* key : {"Uang", "Quest_2_Claimed", "Rating", "Quest_10_Claimed", "_x", "Meja1"}) {
    store->SetInt(key, 1);
  }
  // Changing the kind of an existing key must neither add a second entry nor move it: Rating stays
  // at index 3.
  store->SetFloat("Rating", 2.0f);
  std::vector<std::string> keys;
  for (const auto& [key, value] : store->Entries()) keys.push_back(key);
  EXPECT_THAT(keys, testing::ElementsAre("Meja1", "Quest_10_Claimed", "Quest_2_Claimed", "Rating",
                                         "Uang", "_x"));
  EXPECT_EQ(store->Entries()[3].second.kind, StoreValue::Kind::Float);
}

// GoogleTest builds a new fixture object for each test, so tests do not see each other's saves.
// The folder is declared before the path because the path is built from it.
class StoreFile : public testing::Test {
 protected:
  testsupport::TempFolder folder;
  fs::path path = folder / "save.db";
};

TEST_F(StoreFile, ValuesSurviveReopenWithAndWithoutSave) {
  for (bool explicitSave : {true, false}) {
    SCOPED_TRACE(explicitSave ? "with Save" : "without Save");
    // Both rounds share one folder. Removing the save and its backup makes sure that what the
    // second round reads back was written in the second round.
    fs::remove(path);
    fs::remove(fs::path(path.string() + ".bak"));
    std::vector<std::pair<std::string, StoreValue>> written;
    {
      // The inner scope ends the store's life before the file is opened again, so the destructor's
      // flush has finished by then.
      std::unique_ptr<Store> store = OpenQuietly(path);
      store->SetInt("Uang", 50000);
      store->SetInt("Uang", 50001);
      store->SetInt("Meja1", INT_MIN);
      store->SetInt("Terjual", INT_MAX);
      store->SetFloat("Rating", 4.25f);
      store->SetFloat("musicVolume", 0.0f);
      if (explicitSave) store->Save();
      // Written after the last Save: only the destructor's flush saves these.
      store->SetFloat("Rating", 4.255f);
      store->SetInt("Jam", 13);
      // Taken from the live store, so the check after the reopen compares what was in memory with
      // what came back from the file.
      written = store->Entries();
    }
    std::unique_ptr<Store> reopened = OpenQuietly(path);
    EXPECT_EQ(Describe(reopened->Entries()), Describe(written));
  }
}

TEST_F(StoreFile, FileHoldsOneStrictTableWithTypedValues) {
  {
    std::unique_ptr<Store> store = OpenQuietly(path);
    store->SetInt("Uang", 7);
    store->SetFloat("Rating", 5.0f);
  }
  testsupport::SaveProbe probe = testsupport::ProbeSave(path);
  ASSERT_EQ(probe.quickCheck, "ok");
  EXPECT_EQ(probe.journalMode, "wal");
  // In a STRICT table an ANY column keeps the type each value was bound with. Without STRICT,
  // SQLite would give the column numeric affinity and turn 5.0 into the integer 5. The text is
  // compared exactly, so even a change of spacing in the statement fails here.
  EXPECT_EQ(probe.schema,
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT");
  // Checked before the lookups below, because rows[...] adds an empty row for a key that is not
  // there.
  ASSERT_EQ(probe.rows.size(), 2u);
  EXPECT_EQ(probe.rows["Uang"].type, "integer");
  EXPECT_EQ(probe.rows["Uang"].intValue, 7);
  // A whole-number float must stay a real, or it would read back as an int.
  EXPECT_EQ(probe.rows["Rating"].type, "real");
  EXPECT_EQ(probe.rows["Rating"].realValue, 5.0);
}

// A run that died while making a fresh save leaves the file it was making, with its WAL,
// beside the save; the next start makes the save anew rather than replaying that WAL.
TEST_F(StoreFile, AFreshSaveIgnoresWhatAnEarlierStartLeftHalfMade) {
  const fs::path staged = folder / "save.db.new";
  {
    // A WAL holding a row, copied out while its connection still holds it uncheckpointed.
    const fs::path other = folder / "other.db";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    // With automatic checkpoints off, the inserted row stays in the WAL and is not moved into the
    // main file. The value 999999 would give itself away if the new save took it over.
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL)"
                           " STRICT; INSERT INTO prefs VALUES('Uang', 999999);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Both files must be copied before sqlite3_close: closing the last connection checkpoints the
    // WAL into the database and deletes it, which would leave no WAL to copy.
    fs::copy_file(other, staged);
    fs::copy_file(fs::path(other.string() + "-wal"), fs::path(staged.string() + "-wal"));
    sqlite3_close(db);
  }
  {
    std::unique_ptr<Store> store = OpenQuietly(path);
    ASSERT_NE(store, nullptr);
    // 0 is what a missing key reads as; 999999 here would mean that the leftover WAL had been
    // replayed.
    EXPECT_EQ(store->GetInt("Uang"), 0);
    store->SetInt("Terjual", 3);
  }
  testsupport::SaveProbe probe = testsupport::ProbeSave(path);
  ASSERT_EQ(probe.quickCheck, "ok");
  EXPECT_EQ(probe.journalMode, "wal");
  EXPECT_EQ(probe.rows.count("Uang"), 0u);
  EXPECT_EQ(probe.rows["Terjual"].intValue, 3);
  for (const char* suffix : {"", "-wal", "-journal"}) {
    EXPECT_FALSE(fs::exists(staged.string() + suffix)) << suffix;
  }
}

TEST_F(StoreFile, FloatsRoundTripBitExactly) {
  // These are values that a detour through decimal text or a sloppy conversion could change:
  // rounded sums, a signed zero, the smallest denormal, the extremes and both infinities. A float
  // widens to SQLite's 8-byte real and back without loss.
  const float values[] = {0.005f,
                          4.998f + 0.005f,
                          1.0f / 3.0f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  {
    std::unique_ptr<Store> store = OpenQuietly(path);
    for (std::size_t i = 0; i < std::size(values); ++i) {
      store->SetFloat("f" + std::to_string(i), values[i]);
    }
  }
  std::unique_ptr<Store> reopened = OpenQuietly(path);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // Bits are compared because -0.0f == 0.0f is true and would hide a lost sign. The default
    // 99.0f is not among the values, so a missing key fails as well.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reopened->GetFloat("f" + std::to_string(i), 99.0f)),
              std::bit_cast<std::uint32_t>(values[i]))
        << "value " << values[i];
  }
}

TEST_F(StoreFile, BatchesQueuedFasterThanTheDiskKeepTheLatestValue) {
  {
    std::unique_ptr<Store> store = OpenQuietly(path);
    for (int n = 1; n <= 2000; ++n) {
      store->SetInt("Uang", n);
      store->SetInt("Terjual", n % 7);
      // Written in one round out of 2000, so later rounds never repeat it. It would be lost if a
      // newer batch replaced a waiting one and was not merged with it.
      if (n == 500) store->SetInt("Meja1", 1);
      store->Save();
    }
  }
  testsupport::SaveProbe probe = testsupport::ProbeSave(path);
  EXPECT_EQ(probe.rows["Uang"].intValue, 2000);
  // 2000 is 7 * 285 + 5, so the last round wrote 5.
  EXPECT_EQ(probe.rows["Terjual"].intValue, 2000 % 7);
  EXPECT_EQ(probe.rows["Meja1"].intValue, 1);
}

TEST_F(StoreFile, CreatesMissingFolders) {
  fs::path nested = folder / "a" / "b" / "save.db";
  {
    std::unique_ptr<Store> store = OpenQuietly(nested);
    store->SetInt("Uang", 1);
  }
  EXPECT_EQ(testsupport::ProbeSave(nested).rows["Uang"].intValue, 1);
}

TEST_F(StoreFile, UnusableFolderGivesNoStoreAndSaysWhy) {
  WriteBytes(folder / "plain-file", "not a folder");
  // In the first case the parent is a plain file, so no folder can be made there. In the second
  // the save path is itself a folder.
  fs::path cases[] = {folder / "plain-file" / "save.db", folder.Path()};
  for (const fs::path& unusable : cases) {
    std::string notice;
    EXPECT_EQ(Store::Open(unusable, notice), nullptr) << unusable;
    EXPECT_THAT(notice, HasSubstr("Cannot use the save"));
  }
}

TEST_F(StoreFile, BackupOnFirstFlushThenOnlyAfterTheInterval) {
  fs::path backup = path.string() + ".bak";
  std::unique_ptr<Store> store = OpenQuietly(path);
  store->SetInt("Uang", 1);
  // Setting a value makes no backup by itself; the flush below does.
  EXPECT_FALSE(fs::exists(backup));
  store->Flush();
  testsupport::SaveProbe first = testsupport::ProbeSave(backup);
  ASSERT_EQ(first.quickCheck, "ok");
  // A backup is one file that opens on its own, with no WAL beside it.
  EXPECT_EQ(first.journalMode, "delete");
  EXPECT_EQ(first.rows["Uang"].intValue, 1);

  store->SetInt("Uang", 2);
  store->Flush();
  // The second flush comes well within the default interval, so the backup keeps 1 although the
  // store has moved on to 2.
  EXPECT_EQ(testsupport::ProbeSave(backup).rows["Uang"].intValue, 1);
  store.reset();

  StoreOptions often;
  // With an interval of zero no flush comes too early, so the next one must replace the backup.
  often.backupInterval = std::chrono::seconds(0);
  store = OpenQuietly(path, often);
  store->SetInt("Uang", 3);
  store->Flush();
  EXPECT_EQ(testsupport::ProbeSave(backup).rows["Uang"].intValue, 3);
  EXPECT_FALSE(fs::exists(backup.string() + ".new"));
}

TEST_F(StoreFile, AStoreThatKeepsNoBackupsFlushesWithoutOne) {
  StoreOptions none;
  none.backups = false;
  {
    std::unique_ptr<Store> store = OpenQuietly(path, none);
    store->SetInt("Uang", 1);
    store->Flush();
    // Left for the destructor to write, so closing the store is also checked for making no backup.
    store->SetInt("Uang", 2);
  }
  EXPECT_EQ(testsupport::ProbeSave(path).rows["Uang"].intValue, 2);
  for (const char* suffix : {".bak", ".bak.new", ".bak.1"}) {
    EXPECT_FALSE(fs::exists(path.string() + suffix)) << suffix;
  }
}

// The browser copies the save to lasting storage when told that a write reached the file; a
// call before the file holds the write would copy the old state.
TEST_F(StoreFile, AfterWriteComesOnceTheFileHoldsTheWrite) {
  // The lock lets the callback run on a thread other than the test's. The mutex, the list and the
  // options are declared before the store and so outlive it, which matters because closing the
  // store may call back once more.
  std::mutex mutex;
  std::vector<std::int64_t> seen;
  StoreOptions options;
  options.afterWrite = [&] {
    // Reads the file and not the store, whose memory would hold the new value whether or not it
    // had been written.
    std::int64_t uang = testsupport::ProbeSave(path).rows["Uang"].intValue;
    std::lock_guard lock(mutex);
    seen.push_back(uang);
  };
  std::unique_ptr<Store> store = OpenQuietly(path, options);
  store->SetInt("Uang", 1);
  store->Save();
  // The list is read right after this, so Flush may return only once the callback for the write
  // has run.
  store->Flush();
  {
    std::lock_guard lock(mutex);
    ASSERT_FALSE(seen.empty());
    EXPECT_THAT(seen, testing::Each(1));
  }
  // Written without a Save: the flush commits it, then tells.
  store->SetInt("Uang", 2);
  store->Flush();
  // Declared after the store, so this lock is released before the store's destructor runs. Held
  // any longer, it could leave a callback made during closing waiting for the mutex.
  std::lock_guard lock(mutex);
  EXPECT_EQ(seen.back(), 2);
}

TEST(StorePath, DefaultFollowsTheEnvironment) {
  // A null pointer stands for a variable that is not set, which is a different case from one set
  // to an empty string.
  struct Case {
    const char* save;
    const char* dataHome;
    const char* home;
    const char* expected;
  };
  // The save variable wins when it has text; an empty one counts as not set. A relative data
  // folder is passed over in favour of the home folder, as the XDG rules ask.
  const Case cases[] = {
      {"/games/mine.db", "/data", "/home/a", "/games/mine.db"},
      {"", "/data", "/home/a", "/data/noodlecart/save.db"},
      {nullptr, "relative/data", "/home/a", "/home/a/.local/share/noodlecart/save.db"},
      {nullptr, nullptr, "/home/a", "/home/a/.local/share/noodlecart/save.db"},
  };
  // The order must match that of the values array in the loop below, since both are read with the
  // same index.
  const char* names[] = {"NOODLECART_SAVE", "XDG_DATA_HOME", "HOME"};
  std::optional<std::string> saved[3];
  for (int i = 0; i < 3; ++i) {
    // Copied into a string, because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    if (const char* value = std::getenv(names[i])) saved[i] = value;
  }
  for (const Case& c : cases) {
    const char* values[] = {c.save, c.dataHome, c.home};
    for (int i = 0; i < 3; ++i) {
      values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
    }
    EXPECT_EQ(Store::DefaultPath(), fs::path(c.expected));
  }
  // Puts the environment back for later tests in this process. The checks above are EXPECT and not
  // ASSERT, so a failed case still gets here.
  for (int i = 0; i < 3; ++i) {
    saved[i] ? setenv(names[i], saved[i]->c_str(), 1) : unsetenv(names[i]);
  }
}

// Damage recovery. Each case gets its own folder. The backup holds an older state than the
// file, so a restore shows which one the store came back with.
struct DamageScene {
  testsupport::TempFolder folder;
  fs::path path = folder / "save.db";
  fs::path backup = folder / "save.db.bak";
  std::vector<std::pair<std::string, StoreValue>> backupEntries;

  // The first flush makes the backup from generation 1. Generation 2 is written when the store
  // closes, within the backup interval, so it reaches the save alone. Quest_5_Completed is then
  // 1005 in the backup and 2005 in the save. The store is closed on return, so tests can damage
  // the file freely.
  DamageScene() {
    std::unique_ptr<Store> store = OpenQuietly(path);
    // Enough keys for the file to span many pages, so cutting it loses real data.
    WriteState(*store, 1);
    store->Flush();
    backupEntries = store->Entries();
    WriteState(*store, 2);
  }

  static void WriteState(Store& store, int generation) {
    for (int i = 0; i < 300; ++i) {
      store.SetInt("Quest_" + std::to_string(i) + "_Completed", generation * 1000 + i);
    }
    store.SetFloat("Rating", 0.5f * static_cast<float>(generation));
  }
};

TEST(StoreDamage, DamagedFileIsSetAsideAndTheBackupRestored) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
  };
  // SQLite would open the last two without complaint: an empty file is a valid empty database, and
  // another program's database is sound in itself. The store has to recognise these by what they
  // lack.
  const Case cases[] = {
      {"truncated to half",
       [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"zero-filled",
       [](const fs::path& file) { WriteBytes(file, std::string(fs::file_size(file), '\0')); }},
      {"header bytes flipped",
       [](const fs::path& file) {
         std::string bytes = testsupport::Read(file);
         // A SQLite file starts with a fixed 16-byte signature. Flipping it makes the file
         // unrecognisable while the pages behind it stay whole.
         for (int i = 0; i < 16; ++i) bytes[i] = static_cast<char>(~bytes[i]);
         WriteBytes(file, bytes);
       }},
      {"a text file", [](const fs::path& file) { WriteBytes(file, "Uang=50000\nRating=5\n"); }},
      {"an empty file", [](const fs::path& file) { fs::resize_file(file, 0); }},
      {"a database of another program",
       [](const fs::path& file) {
         fs::remove(file);
         testsupport::ExecOnSave(file, "CREATE TABLE notes(text); INSERT INTO notes VALUES('x')",
                                 true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DamageScene scene;
    std::string backupBytes = testsupport::Read(scene.backup);
    c.damage(scene.path);
    // Read after the damage and before the open, to show later that the set-aside file is the
    // damaged one byte for byte.
    std::string damagedBytes = testsupport::Read(scene.path);

    std::string notice;
    std::unique_ptr<Store> store = Store::Open(scene.path, notice);
    ASSERT_TRUE(store) << notice;
    std::vector<fs::path> aside = CorruptFiles(scene.folder.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_THAT(aside[0].filename().string(),
                testing::MatchesRegex(R"(save\.db\.[0-9]{8}-[0-9]{6}\.corrupt)"));
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
    // binary files.
    EXPECT_TRUE(testsupport::Read(aside[0]) == damagedBytes) << "the damaged file was changed";
    EXPECT_THAT(notice, HasSubstr("damaged"));
    EXPECT_THAT(notice, HasSubstr(aside[0].string()));
    EXPECT_THAT(notice, HasSubstr("restored the backup from "));
    EXPECT_EQ(Describe(store->Entries()), Describe(scene.backupEntries));
    EXPECT_TRUE(testsupport::Read(scene.backup) == backupBytes) << "the backup was changed";

    store.reset();
    // A second open must be quiet and find the same entries: the restored state is in the file
    // itself, and the damage is not reported again.
    EXPECT_EQ(Describe(OpenQuietly(scene.path)->Entries()), Describe(scene.backupEntries));
  }
}

TEST(StoreDamage, WalAndShmGoAsideWithTheDamagedFile) {
  DamageScene scene;
  WriteBytes(scene.path, "not a database");
  // SQLite matches a WAL to its database by name, so one left behind would be taken as belonging
  // to the restored save. It may also hold commits that the damaged file lacks, so it is kept with
  // that file.
  WriteBytes(scene.path.string() + "-wal", "wal bytes");
  WriteBytes(scene.path.string() + "-shm", "shm bytes");
  std::string notice;
  std::unique_ptr<Store> store = Store::Open(scene.path, notice);
  ASSERT_TRUE(store) << notice;
  std::vector<fs::path> aside = CorruptFiles(scene.folder.Path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(testsupport::Read(aside[0].string() + "-wal"), "wal bytes");
  // The -shm is only an index that SQLite rebuilds from the WAL, so its bytes may change.
  EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
  EXPECT_EQ(Describe(store->Entries()), Describe(scene.backupEntries));
}

TEST(StoreDamage, SecondDamageInTheSameSecondGetsItsOwnName) {
  DamageScene scene;
  // The store from each open is destroyed at once, so the second round damages the save that the
  // first one restored. Both rounds normally fall within one second and would ask for the same
  // name; the differing texts show that neither file replaced the other.
  for (int round = 0; round < 2; ++round) {
    WriteBytes(scene.path, "damaged " + std::to_string(round));
    std::string notice;
    ASSERT_TRUE(Store::Open(scene.path, notice)) << notice;
  }
  std::vector<std::string> kept;
  for (const fs::path& file : CorruptFiles(scene.folder.Path()))
    kept.push_back(testsupport::Read(file));
  EXPECT_THAT(kept, testing::UnorderedElementsAre("damaged 0", "damaged 1"));
}

TEST(StoreDamage, WithoutUsableBackupPlayStartsEmptyAndSaysSo) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoilBackup;
  };
  const Case cases[] = {
      {"no backup", [](const fs::path& file) { fs::remove(file); }},
      {"damaged backup", [](const fs::path& file) { WriteBytes(file, "not a database either"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DamageScene scene;
    c.spoilBackup(scene.backup);
    WriteBytes(scene.path, "not a database");

    // Read before the open, which moves a damaged backup away. It stays empty when there is no
    // backup, and the checks below choose their case by that.
    std::string backupBytes = fs::exists(scene.backup) ? testsupport::Read(scene.backup) : "";

    std::string notice;
    std::unique_ptr<Store> store = Store::Open(scene.path, notice);
    ASSERT_TRUE(store) << notice;
    // The damaged backup is kept beside the damaged save, each under its own name.
    std::vector<std::string> kept;
    for (const fs::path& file : CorruptFiles(scene.folder.Path())) {
      kept.push_back(testsupport::Read(file));
      EXPECT_THAT(notice, HasSubstr(file.string()));
    }
    if (backupBytes.empty()) {
      EXPECT_THAT(kept, testing::ElementsAre("not a database"));
    } else {
      EXPECT_THAT(kept, testing::UnorderedElementsAre("not a database", backupBytes));
    }
    EXPECT_THAT(notice, HasSubstr("no usable backup"));
    EXPECT_THAT(notice, HasSubstr("empty save"));
    EXPECT_TRUE(store->Entries().empty());

    // The next flush writes a backup at once.
    store->SetInt("Uang", 9);
    store->Flush();
    EXPECT_EQ(testsupport::ProbeSave(scene.backup).rows["Uang"].intValue, 9);
  }
}

TEST_F(StoreFile, EmptyFileWithoutBackupIsAFreshStart) {
  // The same empty file counts as damage when a backup lies beside it. Without one nothing can
  // have been lost, so there is no notice and nothing is set aside.
  WriteBytes(path, "");
  std::unique_ptr<Store> store = OpenQuietly(path);
  EXPECT_TRUE(store->Entries().empty());
  EXPECT_TRUE(CorruptFiles(folder.Path()).empty());
}

// A database capped at its current size fails every commit that needs a new page, the way a
// full disk does.
class StoreFullDisk : public StoreFile {
 protected:
  // Runs without a cap and closes the store, so the file has reached its size before Capped
  // measures it.
  void SetUp() override {
    std::unique_ptr<Store> store = OpenQuietly(path);
    store->SetInt("Uang", 7);
    // Long keys fill many pages; deleting them later is the disk getting space back.
    for (int i = 0; i < 30; ++i) store->SetInt(Filler(i), i);
  }

  static std::string Filler(int i) {
    // Thirty keys of about 1500 bytes make some 45,000 bytes, and SQLite stores them a second time
    // in the index behind the text primary key.
    return "filler-" + std::to_string(i) + std::string(1500, 'x');
  }
  // Forty of these need more than 8,000 bytes in the table and as much again in the index, too
  // much for the gaps in the existing pages.
  static std::string NewKey(int i) { return "new-" + std::to_string(i) + std::string(200, 'y'); }

  // The page count is taken at the time of the call, so the cap leaves no room to grow beyond what
  // SetUp wrote.
  StoreOptions Capped() const {
    StoreOptions options;
    options.maxPageCount = static_cast<std::uint32_t>(testsupport::PageCount(path));
    return options;
  }
};

TEST_F(StoreFullDisk, FailedCommitKeepsTheOldFileReportsOnceAndRetriesLater) {
  std::unique_ptr<Store> store = OpenQuietly(path, Capped());
  store->SetInt("Uang", 8);
  for (int i = 0; i < 40; ++i) store->SetInt(NewKey(i), i);
  store->Save();
  store->Flush();
  std::vector<std::string> problems = store->TakeProblems();
  // Both the Save and the Flush run into the full disk, yet the player is told once.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("full"));

  testsupport::SaveProbe onDisk = testsupport::ProbeSave(path);
  EXPECT_EQ(onDisk.quickCheck, "ok");
  // Changing 7 to 8 needs no new page, but it shares a commit with the new keys and is rolled back
  // with them. Memory keeps the 8.
  EXPECT_EQ(onDisk.rows["Uang"].intValue, 7);
  EXPECT_FALSE(onDisk.rows.contains(NewKey(0)));
  EXPECT_EQ(store->GetInt("Uang"), 8);

  // Still full: the same streak, so nothing new to report.
  store->SetInt("Uang", 9);
  store->Save();
  store->Flush();
  EXPECT_TRUE(store->TakeProblems().empty());

  // The deleted rows' pages go to SQLite's free list, where the store can reuse them without
  // passing the cap.
  testsupport::ExecOnSave(path, "DELETE FROM prefs WHERE key LIKE 'filler-%'");
  store->SetInt("Terjual", 1);
  store->Flush();
  EXPECT_THAT(store->TakeProblems(), testing::IsEmpty());
  store.reset();

  onDisk = testsupport::ProbeSave(path);
  EXPECT_EQ(onDisk.rows["Uang"].intValue, 9);
  EXPECT_EQ(onDisk.rows["Terjual"].intValue, 1);
  // None of these keys was set again after the failure, so they can be here only because the store
  // kept the failed batch and retried it.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(onDisk.rows[NewKey(i)].intValue, i);
}

// The browser's copy of the save failing reaches the player as a full disk does: a line in
// the log that starts as the disk's does, and the notice that progress is not being saved
// (full when the browser's space ran out).
TEST_F(StoreFullDisk, AFailedCopyElsewhereIsToldAsAFailedCommit) {
  using Kind = platform::SaveNotice::Kind;
  std::unique_ptr<Store> store = OpenQuietly(path, Capped());
  for (int i = 0; i < 40; ++i) store->SetInt(NewKey(i), i);
  store->Flush();
  std::vector<std::string> disk = store->TakeProblems();
  ASSERT_EQ(disk.size(), 1u);
  // Counted first, because the disk failure above may already have added notices of its own.
  const std::size_t shownBefore = store->Notices().size();
  store->ReportNotSaving("the browser's storage did not answer", false);
  // The second argument picks the kind of notice: true for storage that is full, false for storage
  // that fails in another way. Both reports are kept although a disk failure has already been
  // told.
  store->ReportNotSaving("the browser's storage is full", true);
  std::vector<std::string> copy = store->TakeProblems();
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_THAT(copy[0], HasSubstr("the browser's storage did not answer"));
  const std::string opening = "Progress is not being saved: ";
  EXPECT_EQ(disk[0].substr(0, opening.size()), opening);
  EXPECT_EQ(copy[0].substr(0, opening.size()), opening);
  ASSERT_EQ(store->Notices().size(), shownBefore + 2);
  EXPECT_EQ(store->Notices()[shownBefore].kind, Kind::NotSavingDiskFailing);
  EXPECT_EQ(store->Notices()[shownBefore + 1].kind, Kind::NotSavingDiskFull);
}

TEST_F(StoreFile, NotANumberStaysInMemoryAndDoesNotBlockOtherKeys) {
  {
    std::unique_ptr<Store> store = OpenQuietly(path);
    // SQLite turns a NaN into NULL, which the NOT NULL column refuses. Passed on as it is, this
    // value would make the commit fail for Uang too.
    store->SetFloat("Rating", std::nanf(""));
    store->SetInt("Uang", 5);
    store->Flush();
    EXPECT_TRUE(std::isnan(store->GetFloat("Rating")));
    std::vector<std::string> problems = store->TakeProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0], HasSubstr("Rating"));
    // Goes into a later batch, to show that the NaN still held in memory does not stop that one
    // either.
    store->SetInt("Uang", 6);
  }
  std::unique_ptr<Store> reopened = OpenQuietly(path);
  EXPECT_FALSE(reopened->HasKey("Rating"));
  EXPECT_EQ(reopened->GetInt("Uang"), 6);
  EXPECT_TRUE(reopened->TakeProblems().empty());
}

}  // namespace
