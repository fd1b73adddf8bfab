// Killing the game at any moment leaves the save as of one whole Save, never a mix of two,
// and the backup whole too; a second running copy is turned away while the first lives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "platform/save/Store.h"
#include "support/GameRun.h"
#include "support/SaveProbe.h"
#include "support/TempFolder.h"
#include "tools/store_crash_batch.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The crash child with its standard output on a pipe; killed with SIGKILL at the latest when
// it goes out of scope.
class CrashChild {
 public:
  CrashChild(const fs::path& save, const char* mode) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::string program = std::string(NOODLECART_TOOLS_DIR) + "/store_crash_child";
    std::string savePath = save.string();
    char* argv[] = {program.data(), savePath.data(), const_cast<char*>(mode), nullptr};
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    output = fds[0];
  }

  ~CrashChild() {
    Kill();
    if (output >= 0) close(output);
  }

  bool Started() const { return pid > 0; }

  // The next line the child prints; empty when it died first.
  std::string ReadLine() {
    std::string line;
    char c;
    while (read(output, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  void Kill() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }

 private:
  pid_t pid = -1;
  int output = -1;
};

// Checks that the file holds exactly one batch, and returns its counter (0 for no batch yet).
std::int32_t ExpectOneWholeBatch(const fs::path& path) {
  testsupport::SaveProbe probe = testsupport::ProbeSave(path);
  EXPECT_EQ(probe.quickCheck, "ok");
  if (probe.rows.empty()) return 0;
  EXPECT_EQ(probe.rows.size(), static_cast<std::size_t>(crashbatch::kSlotCount + 3));
  auto counter = static_cast<std::int32_t>(probe.rows[crashbatch::kCounterKey].intValue);
  std::vector<std::int32_t> slots;
  for (int slot = 0; slot < crashbatch::kSlotCount; ++slot) {
    const testsupport::SaveRow& row = probe.rows[crashbatch::SlotKey(slot)];
    EXPECT_EQ(row.type, "integer");
    EXPECT_EQ(row.intValue, crashbatch::SlotValue(counter, slot)) << "slot " << slot;
    slots.push_back(static_cast<std::int32_t>(row.intValue));
  }
  const testsupport::SaveRow& rating = probe.rows[crashbatch::kFloatKey];
  EXPECT_EQ(rating.type, "real");
  auto storedRating = static_cast<float>(rating.realValue);
  EXPECT_EQ(storedRating, crashbatch::FloatValue(counter));
  EXPECT_EQ(probe.rows[crashbatch::kChecksumKey].intValue,
            crashbatch::Checksum(counter, slots, storedRating));
  return counter;
}

struct KillTally {
  int kills = 0;
  int whileOpening = 0;      // kills that came before the child said it had the file open
  std::int32_t commits = 0;  // the counter of the last whole batch: commits that survived
};

void KillRepeatedly(int kills, KillTally& tally) {
  testsupport::TempFolder folder;
  fs::path save = folder / "save.db";
  fs::path backup = folder / "save.db.bak";
  std::mt19937 random(20240611u);
  std::int32_t lastCounter = 0;
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(testing::Message() << "kill " << kill);
    // Now and then the kill lands while the child is still opening the file.
    bool waitUntilOpen = kill == 0 || random() % 5 != 0;
    {
      CrashChild child(save, "loop");
      ASSERT_TRUE(child.Started());
      if (waitUntilOpen) {
        ASSERT_EQ(child.ReadLine(), "ready");
      }
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
      child.Kill();
    }
    ++tally.kills;
    if (!waitUntilOpen) ++tally.whileOpening;
    std::int32_t counter = ExpectOneWholeBatch(save);
    // A commit that completed before the kill is never lost.
    EXPECT_GE(counter, lastCounter);
    lastCounter = counter;
    if (fs::exists(backup)) {
      EXPECT_LE(ExpectOneWholeBatch(backup), counter);
    }
    if (testing::Test::HasFailure()) return;
  }
  EXPECT_GT(lastCounter, 0) << "no kill came after a commit";
  tally.commits = lastCounter;
}

TEST(StoreCrash, KillsAtRandomMomentsLeaveOneWholeSave) {
  KillTally tally;
  KillRepeatedly(25, tally);
}

TEST(StoreCrash, SoakThousandKills) {
  if (std::getenv("NOODLECART_SOAK") == nullptr)
    GTEST_SKIP() << "a long soak: ./test --long runs it (or NOODLECART_SOAK=1)";
  KillTally tally;
  KillRepeatedly(1000, tally);
  std::printf(
      "SOAK SIGKILL mid-save: %d kills (%d while opening), %d commits, each kill left "
      "one whole save and backup\n",
      tally.kills, tally.whileOpening, static_cast<int>(tally.commits));
}

TEST(StoreCrash, DeletedWalAfterAKillOpensAtTheLastCheckpoint) {
  testsupport::TempFolder folder;
  fs::path save = folder / "save.db";
  {
    CrashChild child(save, "settle");
    ASSERT_TRUE(child.Started());
    ASSERT_EQ(child.ReadLine(), "settled");
  }
  fs::path wal = save.string() + "-wal";
  ASSERT_GT(fs::file_size(wal), 0u) << "batch 2 should live only in the WAL";
  fs::remove(wal);
  fs::remove(save.string() + "-shm");

  std::string notice;
  std::unique_ptr<platform::Store> store = platform::Store::Open(save, notice);
  ASSERT_TRUE(store) << notice;
  EXPECT_EQ(notice, "");
  EXPECT_EQ(store->GetInt(crashbatch::kCounterKey), 1);
  store.reset();
  EXPECT_EQ(ExpectOneWholeBatch(save), 1);
}

TEST(StoreLock, ASecondCopyIsTurnedAwayWithoutTouchingTheSave) {
  testsupport::TempFolder folder;
  fs::path save = folder / "save.db";
  std::string notice;
  {
    std::unique_ptr<platform::Store> store = platform::Store::Open(save, notice);
    ASSERT_TRUE(store) << notice;
    store->SetInt("Uang", 5);
  }
  CrashChild first(save, "hold");
  ASSERT_TRUE(first.Started());
  ASSERT_EQ(first.ReadLine(), "ready");
  std::string before = testsupport::Read(save);

  EXPECT_EQ(platform::Store::Open(save, notice), nullptr);
  EXPECT_THAT(notice, testing::HasSubstr("in use by another running copy"));
  // The game itself says so and exits 1.
  std::ofstream(folder / "empty.txt").close();
  EXPECT_EQ(
      testsupport::RunGame(folder.Path(), "--headless --script " + (folder / "empty.txt").string() +
                                              " --save " + save.string()),
      1);
  EXPECT_THAT(testsupport::Read(folder / "err.txt"),
              testing::HasSubstr("in use by another running copy"));
  EXPECT_TRUE(testsupport::Read(save) == before) << "the second copy touched the save";
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_NE(entry.path().extension(), ".corrupt");
  }

  // A killed copy holds nothing: the system let go of its lock.
  first.Kill();
  std::unique_ptr<platform::Store> store = platform::Store::Open(save, notice);
  ASSERT_TRUE(store) << notice;
  EXPECT_EQ(store->GetInt("Uang"), 5);
}

}  // namespace

namespace {

// Every other name of a running save is the same save: a second copy and the save commands
// through a symbolic or a hard link are turned away, and so they are through a hard link to
// the file the running copy put in place when it restored its backup.
TEST(StoreLock, EveryNameOfARunningSaveIsTurnedAway) {
  testsupport::TempFolder folder;
  const fs::path save = folder / "save.db";
  ASSERT_TRUE(testsupport::PrepareSave(save, {{"Uang", 5}}));
  ASSERT_EQ(testsupport::RunGame(folder.Path(), "--export-save " + (folder / "in.json").string() +
                                                    " --save " + save.string()),
            0)
      << testsupport::Read(folder / "err.txt");
  fs::create_directory(folder / "elsewhere");
  const fs::path symbolic = folder / "elsewhere" / "symbolic.db";
  const fs::path hard = folder / "elsewhere" / "hard.db";
  fs::create_symlink(save, symbolic);
  std::ofstream(folder / "empty.txt").close();

  struct Case {
    const char* name;
    bool damagedAtStart;  // the running copy restores the backup: a new file takes the name
    fs::path runsOn;
    fs::path secondOn;
  };
  const Case cases[] = {
      {"symbolic link beside a running save", false, save, symbolic},
      {"running through a symbolic link", false, symbolic, save},
      {"hard link", false, save, hard},
      {"hard link to the file a restore put in place", true, save, hard},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(hard);
    if (c.damagedAtStart) {
      std::string opened;
      std::unique_ptr<platform::Store> store = platform::Store::Open(save, opened);
      ASSERT_TRUE(store) << opened;
      store->Flush();  // a first backup
      store.reset();
      std::ofstream(save, std::ios::binary | std::ios::trunc) << "not a database";
    }
    CrashChild first(c.runsOn, "hold");
    ASSERT_TRUE(first.Started());
    ASSERT_EQ(first.ReadLine(), "ready");
    fs::create_hard_link(save, hard);
    const std::string before = testsupport::Read(save);

    std::string notice;
    EXPECT_EQ(platform::Store::Open(c.secondOn, notice), nullptr);
    EXPECT_THAT(notice, testing::HasSubstr("in use by another running copy"));
    const std::string commands[] = {"--headless --script " + (folder / "empty.txt").string(),
                                    "--export-save " + (folder / "out.json").string(),
                                    "--import-save " + (folder / "in.json").string(),
                                    "--reset-save"};
    for (const std::string& command : commands) {
      SCOPED_TRACE(command);
      EXPECT_EQ(testsupport::RunGame(folder.Path(), command + " --save " + c.secondOn.string()), 1);
      EXPECT_THAT(testsupport::Read(folder / "err.txt"), testing::HasSubstr("in use by"));
    }
    EXPECT_TRUE(testsupport::Read(save) == before) << "a second copy touched the save";
    EXPECT_TRUE(fs::is_symlink(symbolic));
    EXPECT_FALSE(fs::exists(folder / "out.json"));
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr(".before-")));
    }
  }
}

}  // namespace
