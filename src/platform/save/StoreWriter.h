// The thread that owns the save's connection: it commits what the frame thread hands over,
// checkpoints and writes backups, so the frame never waits for the disk. It keeps its own copy
// of every value handed over, so that a file found damaged, or a disk that comes back, can be
// given the whole state at once. A build without threads (the browser) does the same work in
// place, in Submit and Flush.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/save/PrefsDatabase.h"
#include "platform/save/SaveFile.h"
#include "platform/save/StoreOptions.h"
#include "platform/save/StoreValue.h"

namespace platform {

class SaveLock;

class StoreWriter {
 public:
  // Takes the opened save; its rows are what the file holds. Without a database the writer
  // opens the file again at each Save until the disk lets it. `lock` (may be null) is told of
  // each new file put in the save's place.
  StoreWriter(OpenedSave opened, std::filesystem::path savePath, const StoreOptions& options,
              SaveLock* lock = nullptr);
  // Commits what was handed over, then stops the thread and closes the connection.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // Queues the batch and returns at once; `batch` comes back empty. Batches queued while the
  // writer is busy are committed together, which still leaves the file as of the latest one.
  void Submit(StoreBatch& batch);
  // Waits until everything submitted is committed (or has failed), the WAL is checkpointed and,
  // when due, a backup is written.
  void Flush();
  // Problems met since the last call, oldest first, and what the player is to be shown of them.
  std::vector<std::string> TakeProblems(std::vector<SaveNotice>& shown);

 private:
  using Values = std::map<std::string, StoreValue, std::less<>>;

  void Run();
  void Commit(StoreBatch& batch);
  bool Reconnect();
  bool ReplaceDamaged();
  void NotSaving(const SaveError& error);
  void FinishFlush();
  void Report(std::string problem);
  void Show(SaveNotice notice);

  std::filesystem::path savePath;
  StoreOptions options;
  SaveLock* lock;

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable flushed;
  StoreBatch queued;
  std::uint64_t flushesAsked = 0;
  std::uint64_t flushesDone = 0;
  bool stopping = false;
  std::vector<std::string> problems;
  std::vector<SaveNotice> notices;
  std::atomic<bool> problemsWaiting{false};

  // Touched by the writer thread only.
  std::unique_ptr<PrefsDatabase> database;
  // Every value known, and those not yet in the file.
  Values everything;
  Values unsaved;
  bool failing;
  bool backupNeeded;
  // False until the first backup after a restore from save.db.bak, which replaces that one.
  bool rotateBackups;
  std::chrono::steady_clock::time_point lastCommit;

  std::thread thread;
};

}  // namespace platform
