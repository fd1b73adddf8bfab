#include "platform/save/StoreWriter.h"

#include <cmath>

#include "platform/core/Threads.h"
#include "platform/save/SaveFile.h"
#include "platform/save/SaveLock.h"

namespace platform {

namespace {

bool IsNotANumber(const StoreValue& value) {
  return value.kind == StoreValue::Kind::Float && std::isnan(value.floatValue);
}

}  // namespace

StoreWriter::StoreWriter(OpenedSave opened, std::filesystem::path savePath,
                         const StoreOptions& options, SaveLock* lock)
    : savePath(std::move(savePath)),
      options(options),
      lock(lock),
      database(std::move(opened.database)),
      everything(opened.rows.values.begin(), opened.rows.values.end()),
      failing(opened.notSavingReported),
      backupNeeded(opened.backupNeeded),
      rotateBackups(!opened.keepOlderBackup) {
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
  bool first = false;
  {
    std::lock_guard lock(mutex);
    if (queued.empty()) {
      queued.swap(batch);
      first = true;
    } else {
      queued.insert(queued.end(), std::make_move_iterator(batch.begin()),
                    std::make_move_iterator(batch.end()));
    }
  }
  batch.clear();
  // A queue that held something already has woken the writer, which takes it all at once;
  // waking it again would cost two thread switches a Save for nothing.
  if (first) wake.notify_one();
}

void StoreWriter::Flush() {
  if (!thread.joinable()) {
    // A flush retries what failed before even when nothing new came.
    StoreBatch retry;
    if (!unsaved.empty() || !database) Commit(retry);
    FinishFlush();
    return;
  }
  std::unique_lock lock(mutex);
  std::uint64_t ticket = ++flushesAsked;
  wake.notify_one();
  flushed.wait(lock, [&] { return flushesDone >= ticket; });
}

std::vector<std::string> StoreWriter::TakeProblems(std::vector<SaveNotice>& shown) {
  // Asked every frame and nearly always empty: the flag spares the lock.
  if (!problemsWaiting.load(std::memory_order_acquire)) return {};
  std::lock_guard lock(mutex);
  problemsWaiting.store(false, std::memory_order_relaxed);
  for (SaveNotice& notice : notices) shown.push_back(std::move(notice));
  notices.clear();
  return std::exchange(problems, {});
}

void StoreWriter::Run() {
  StoreBatch batch;
  for (;;) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return !queued.empty() || flushesAsked != flushesDone || stopping; });
    if (options.commitGap.count() > 0) {
      wake.wait_until(lock, lastCommit + options.commitGap,
                      [&] { return flushesAsked != flushesDone || stopping; });
    }
    batch.swap(queued);
    std::uint64_t flushTicket = flushesAsked;
    bool stop = stopping;
    lock.unlock();

    bool flushing = flushTicket != flushesDone;
    // A flush retries what failed before even when nothing new came.
    if (!batch.empty() || (flushing && (!unsaved.empty() || !database))) {
      Commit(batch);
      lastCommit = std::chrono::steady_clock::now();
    }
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
  for (auto& [key, value] : batch) {
    // SQLite stores NaN as NULL, which the table refuses; one such value would block every
    // later commit, so it stays in memory only.
    if (IsNotANumber(value)) {
      Report("Not saved: \"" + key + "\" holds a float that is not a number");
      continue;
    }
    everything.insert_or_assign(key, value);
    unsaved.insert_or_assign(std::move(key), value);
  }
  if (!database && !Reconnect()) return;
  // A damaged file is replaced once; a second failure waits for the next Save.
  for (int attempt = 0; attempt < 2; ++attempt) {
    StoreBatch pending(unsaved.begin(), unsaved.end());
    SaveError error = database->Commit(pending);
    if (!error) {
      unsaved.clear();
      failing = false;
      if (options.afterWrite) options.afterWrite();
      return;
    }
    if (error.failure != SqliteFailure::Damage) {
      NotSaving(error);
      // A connection that met a read-only or failing disk stays that way; the next Save opens
      // the file afresh.
      database.reset();
      return;
    }
    if (!ReplaceDamaged()) return;
  }
}

bool StoreWriter::Reconnect() {
  std::string notice;
  SaveError error;
  bool fresh = false;
  database = SaveFile::Reconnect(savePath, options, fresh, notice, error);
  if (!notice.empty()) Report(notice);
  if (!database) {
    NotSaving(error);
    return false;
  }
  // A new file holds nothing yet; the file read at start needs only what it missed.
  if (fresh) unsaved = everything;
  if (fresh && lock) lock->HoldFile(savePath);
  backupNeeded = backupNeeded || fresh;
  return true;
}

bool StoreWriter::ReplaceDamaged() {
  database->Abandon();
  database.reset();
  std::string notice;
  SaveError error;
  database = SaveFile::Replace(savePath, options, notice, error);
  if (!notice.empty()) Report(notice);
  if (!database) {
    NotSaving(error);
    return false;
  }
  unsaved = everything;
  backupNeeded = true;
  if (lock) lock->HoldFile(savePath);
  return true;
}

void StoreWriter::NotSaving(const SaveError& error) {
  if (!failing) {
    Report(SaveFile::NotSavingLine({}, error));
    Show(SaveFile::NotSavingNotice(error));
  }
  failing = true;
}

void StoreWriter::FinishFlush() {
  if (!database) return;
  database->Checkpoint();
  if (options.backups && (backupNeeded || SaveFile::BackupDue(savePath, options.backupInterval))) {
    std::string setAside;
    SaveError error = SaveFile::WriteBackup(*database, savePath, rotateBackups, setAside);
    if (!setAside.empty()) Report(setAside);
    backupNeeded = static_cast<bool>(error);
    if (!error) rotateBackups = true;
    if (error && error.failure == SqliteFailure::Damage) {
      // The copy showed the open file damaged: the backups stay as they are, and the whole
      // state goes into a new file at once.
      StoreBatch none;
      if (ReplaceDamaged()) Commit(none);
      return;
    }
    if (error) Report("Could not write the backup of the save: " + error.message);
  }
  if (options.afterWrite) options.afterWrite();
}

void StoreWriter::Report(std::string problem) {
  std::lock_guard lock(mutex);
  problems.push_back(std::move(problem));
  problemsWaiting.store(true, std::memory_order_release);
}

void StoreWriter::Show(SaveNotice notice) {
  std::lock_guard lock(mutex);
  notices.push_back(std::move(notice));
  problemsWaiting.store(true, std::memory_order_release);
}

}  // namespace platform
