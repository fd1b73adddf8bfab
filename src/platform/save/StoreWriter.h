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

class StoreWriter {
 public:
  // Takes the opened save; its rows are what the file holds. Without a database the writer
  // opens the file again at each Save until the disk lets it.
  StoreWriter(OpenedSave opened, std::filesystem::path savePath, const StoreOptions& options);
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
  // Problems met since the last call, oldest first.
  std::vector<std::string> TakeProblems();
  // A copy of the saved files made elsewhere (the browser's storage) failed: told as the
  // writer's own failures to save are. Any thread.
  void ReportNotSaving(const std::string& reason);
  // The one sentence every failure to save is told with.
  static std::string NotSavingMessage(const std::string& reason);

 private:
  using Values = std::map<std::string, StoreValue, std::less<>>;

  void Run();
  void Commit(StoreBatch& batch);
  bool Reconnect();
  bool ReplaceDamaged();
  void NotSaving(const std::string& reason);
  void FinishFlush();
  void Report(std::string problem);

  std::filesystem::path savePath;
  StoreOptions options;

  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable flushed;
  StoreBatch queued;
  std::uint64_t flushesAsked = 0;
  std::uint64_t flushesDone = 0;
  bool stopping = false;
  std::vector<std::string> problems;
  std::atomic<bool> problemsWaiting{false};

  // Touched by the writer thread only.
  std::unique_ptr<PrefsDatabase> database;
  // Every value known, and those not yet in the file.
  Values everything;
  Values unsaved;
  bool failing;
  bool backupNeeded;
  std::chrono::steady_clock::time_point lastCommit;

  std::thread thread;
};

}  // namespace platform
