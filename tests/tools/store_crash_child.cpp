// A game that is killed: opens a save and keeps writing whole batches with Save (and, now and
// then, Flush with a backup), until the crash test kills it.
//
//   store_crash_child SAVE loop     print "ready" once open, then write batches forever
//   store_crash_child SAVE settle   batch 1 and Flush, batch 2 and Save; print "settled" once
//                                   batch 2 is committed, then wait to be killed
//   store_crash_child SAVE hold     print "ready" once open, then hold the save until killed
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/save/Store.h"
#include "store_crash_batch.h"

namespace {

void WriteBatch(platform::Store& store, std::int32_t counter) {
  std::vector<std::int32_t> slots;
  for (int slot = 0; slot < crashbatch::kSlotCount; ++slot) {
    slots.push_back(crashbatch::SlotValue(counter, slot));
    store.SetInt(crashbatch::SlotKey(slot), slots.back());
  }
  float rating = crashbatch::FloatValue(counter);
  store.SetFloat(crashbatch::kFloatKey, rating);
  store.SetInt(crashbatch::kChecksumKey, crashbatch::Checksum(counter, slots, rating));
  store.SetInt(crashbatch::kCounterKey, counter);
}

// Polls through a second connection, which sees only committed transactions.
void WaitUntilCommitted(const char* path, std::int32_t counter) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr);
  sqlite3_bind_text(select, 1, crashbatch::kCounterKey, -1, SQLITE_STATIC);
  for (;;) {
    bool seen = sqlite3_step(select) == SQLITE_ROW && sqlite3_column_int(select, 0) == counter;
    sqlite3_reset(select);
    if (seen) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  sqlite3_finalize(select);
  sqlite3_close_v2(db);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: store_crash_child SAVE loop|settle|hold\n");
    return 2;
  }
  platform::StoreOptions options;
  options.backupInterval = std::chrono::seconds(0);
  std::string notice;
  std::unique_ptr<platform::Store> store = platform::Store::Open(argv[1], notice, options);
  if (!store) {
    std::fprintf(stderr, "store_crash_child: %s\n", notice.c_str());
    return 1;
  }
  if (std::strcmp(argv[2], "settle") == 0) {
    WriteBatch(*store, 1);
    store->Flush();
    WriteBatch(*store, 2);
    store->Save();
    WaitUntilCommitted(argv[1], 2);
    std::printf("settled\n");
    std::fflush(stdout);
    for (;;) pause();
  }
  if (std::strcmp(argv[2], "hold") == 0) {
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) pause();
  }
  // Anything but "ready" tells the test that opening found a problem it should not have.
  std::printf("%s\n", notice.empty() ? "ready" : notice.c_str());
  std::fflush(stdout);
  for (std::int32_t counter = store->GetInt(crashbatch::kCounterKey) + 1;; ++counter) {
    WriteBatch(*store, counter);
    store->Save();
    if (counter % 25 == 0) store->Flush();
    // About a game's pace of sales, yet many commits in the few milliseconds before a kill.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}
