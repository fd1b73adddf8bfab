#include "platform/save/StoreWriter.h"

#include <cmath>

#include "platform/core/Threads.h"
#include "platform/save/SaveFile.h"

namespace platform {

namespace {

bool IsNotANumber(const StoreValue& value) {
  return value.kind == StoreValue::Kind::Float && std::isnan(value.floatValue);
}

}  // namespace

StoreWriter::StoreWriter(std::unique_ptr<PrefsDatabase> database, std::filesystem::path savePath,
                         const StoreOptions& options, bool backupNeeded)
    : savePath(std::move(savePath)),
      options(options),
      database(std::move(database)),
      backupNeeded(backupNeeded) {
  if (kThreadsAvailable) thread = std::thread(&StoreWriter::Run, this);
}

StoreWriter::~StoreWriter() {
  if (!thread.joinable()) return;  // without a thread every batch is committed already
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  thread.join();
}

void StoreWriter::Submit(StoreBatch& batch) {
  if (batch.empty()) return;
  if (!thread.joinable()) {
    Commit(batch);
    batch.clear();
    return;
  }
  {
    std::lock_guard lock(mutex);
    if (queued.empty()) {
      queued.swap(batch);
    } else {
      queued.insert(queued.end(), std::make_move_iterator(batch.begin()),
                    std::make_move_iterator(batch.end()));
    }
  }
  batch.clear();
  wake.notify_one();
}

void StoreWriter::Flush() {
  if (!thread.joinable()) {
    StoreBatch retry;
    if (!failed.empty()) Commit(retry);
    FinishFlush();
    return;
  }
  std::unique_lock lock(mutex);
  std::uint64_t ticket = ++flushesAsked;
  wake.notify_one();
  flushed.wait(lock, [&] { return flushesDone >= ticket; });
}

std::vector<std::string> StoreWriter::TakeProblems() {
  std::lock_guard lock(mutex);
  return std::exchange(problems, {});
}

void StoreWriter::Run() {
  StoreBatch batch;
  for (;;) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return !queued.empty() || flushesAsked != flushesDone || stopping; });
    batch.swap(queued);
    std::uint64_t flushTicket = flushesAsked;
    bool stop = stopping;
    lock.unlock();

    bool flushing = flushTicket != flushesDone;
    // A flush retries keys that failed before even when nothing new came.
    if (!batch.empty() || (flushing && !failed.empty())) Commit(batch);
    batch.clear();
    if (flushing) {
      FinishFlush();
      lock.lock();
      flushesDone = flushTicket;
      lock.unlock();
      flushed.notify_all();
    }
    if (stop) {
      lock.lock();
      if (queued.empty()) return;
    }
  }
}

void StoreWriter::Commit(StoreBatch& batch) {
  // SQLite stores NaN as NULL, which the table refuses; one such value would block every later
  // commit, so it stays in memory only.
  std::erase_if(batch, [&](const auto& entry) {
    if (!IsNotANumber(entry.second)) return false;
    Report("Not saved: \"" + entry.first + "\" holds a float that is not a number");
    return true;
  });
  if (!failed.empty()) {
    // Earlier failed keys go first so that newer values for them win.
    for (auto& [key, value] : batch) failed.insert_or_assign(std::move(key), value);
    batch.assign(failed.begin(), failed.end());
  }
  std::string error = database->Commit(batch);
  if (error.empty()) {
    failed.clear();
    failing = false;
    if (options.afterWrite) options.afterWrite();
    return;
  }
  for (auto& [key, value] : batch) failed.insert_or_assign(std::move(key), value);
  if (!failing) {
    Report("Could not save the game (" + error + "); play goes on and the next save tries again");
  }
  failing = true;
}

void StoreWriter::FinishFlush() {
  database->Checkpoint();
  if (backupNeeded || SaveFile::BackupDue(savePath, options.backupInterval)) {
    std::string error = SaveFile::WriteBackup(*database, savePath);
    if (!error.empty()) Report("Could not write the backup of the save: " + error);
    backupNeeded = !error.empty();
  }
  if (options.afterWrite) options.afterWrite();
}

void StoreWriter::Report(std::string problem) {
  std::lock_guard lock(mutex);
  problems.push_back(std::move(problem));
}

}  // namespace platform
