/*
 * Records what the save file holds after each write and what the store holds in memory after each
 * frame, then judges both against what the caller accepts. The store's afterWrite callback reads
 * the file and queues the state in commits under the mutex; the frame hook drains that queue into
 * seen and adds the in-memory state. Attach must come before Begin, which flushes the store the
 * world was given and drops what was queued until then. The checks drain the queue again, so
 * commits that land after the last frame count too.
 */
#include "support/KillWatch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include "support/SaveProbe.h"

namespace testsupport {

namespace {

SavedState FromFile(const std::filesystem::path& file) {
  // A file that cannot be opened or fails its check gives no rows, so every key then reads as
  // absent.
  SaveProbe probe = ProbeSave(file);
  SavedState state;
  for (const auto& [key, row] : probe.rows) {
    state[key] = row.type == "integer" ? static_cast<double>(row.intValue) : row.realValue;
  }
  return state;
}

std::string Value(const SavedState& state, const std::string& key) {
  auto found = state.find(key);
  return found == state.end() ? "absent" : std::to_string(found->second);
}

bool Same(const SavedState& a, const SavedState& b, const std::string& key) {
  auto left = a.find(key);
  auto right = b.find(key);
  if (left == a.end() || right == b.end()) return (left == a.end()) == (right == b.end());
  // An expected 0.1 and a stored 0.1f differ as doubles but narrow to the same float.
  return static_cast<float>(left->second) == static_cast<float>(right->second);
}

}  // namespace

KillWatch::KillWatch() : file(folder / "save.db") {}

KillWatch::~KillWatch() {
  std::lock_guard lock(mutex);
  commits.clear();
}

void KillWatch::Attach(testing_support::TestWorld& watched) {
  world = &watched;
  platform::StoreOptions options;
  options.afterWrite = [this] {
    // The file is read before the lock is taken, so a frame draining the queue does not wait for
    // SQLite.
    SavedState state = FromFile(file);
    std::lock_guard lock(mutex);
    commits.push_back(std::move(state));
  };
  std::string notice;
  std::unique_ptr<platform::Store> store = platform::Store::Open(file, notice, options);
  ASSERT_TRUE(store) << notice;
  world->UseStore(std::move(store));
  world->afterFrame = [this] { AfterFrame(); };
}

void KillWatch::Begin() {
  world->GetStore().Flush();
  // The result is dropped, but lastCommit keeps the newest state, so ExpectSavedAs has something
  // to compare even before a new commit.
  TakeCommits();
  seen.clear();
  frame = 0;
  recording = true;
}

void KillWatch::AfterFrame() {
  if (!recording) return;
  ++frame;
  // A moment for the writer, so that saves of different frames are seldom committed together.
  std::this_thread::sleep_for(std::chrono::microseconds(300));
  const std::string at = "frame " + std::to_string(frame);
  // A commit is labelled with the frame that drains it; one landing just after this loop is
  // reported under the next frame.
  for (SavedState& state : TakeCommits()) seen.push_back({at + " (commit)", std::move(state)});
  seen.push_back({at + " (in memory)", InMemory(world->GetStore())});
}

std::vector<SavedState> KillWatch::TakeCommits() {
  std::lock_guard lock(mutex);
  if (!commits.empty()) lastCommit = commits.back();
  return std::exchange(commits, {});
}

std::vector<KillWatch::Seen> KillWatch::Observed() {
  for (SavedState& state : TakeCommits()) seen.push_back({"after the last frame (commit)", state});
  return seen;
}

void KillWatch::ExpectEach(const std::function<std::string(const SavedState&)>& sound,
                           const std::string& what) {
  for (const Seen& seenState : Observed()) {
    std::string problem = sound(seenState.state);
    if (problem.empty()) continue;
    ADD_FAILURE() << what << ": a kill at " << seenState.where << " would find " << problem;
    return;
  }
}

void KillWatch::ExpectOnly(const std::vector<SavedState>& allowed, const std::string& what) {
  ExpectEach([&allowed](const SavedState& state) { return OneOf(state, allowed); }, what);
}

void KillWatch::ExpectSavedAs(const SavedState& after, const std::string& what) {
  constexpr auto kPatience = std::chrono::seconds(2);
  const auto until = std::chrono::steady_clock::now() + kPatience;
  std::string problem;
  do {
    for (SavedState& state : TakeCommits())
      seen.push_back({"after the last frame (commit)", state});
    // Judged by lastCommit and not by the batch just drained, because AfterFrame may already have
    // taken the commit that matters.
    problem = lastCommit ? OneOf(*lastCommit, {after}) : "no commit at all";
    if (problem.empty()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < until);
  ADD_FAILURE() << what << ": no commit holds it, so a kill now would lose it (" << problem << ")";
}

SavedState KillWatch::InMemory(const platform::Store& store) {
  SavedState state;
  for (const auto& [key, value] : store.Entries()) {
    state[key] = value.kind == platform::StoreValue::Kind::Int ? value.intValue : value.floatValue;
  }
  return state;
}

std::string OneOf(const SavedState& state, const std::vector<SavedState>& allowed) {
  // Each state is compared on the union of keys, so a key that one allowed state lacks must be
  // absent to match it. With {Uang 100} and {Uang 50, Meja1 1} allowed, {Uang 100, Meja1 1} fails
  // the first on Meja1 and the second on Uang.
  std::set<std::string> keys;
  for (const SavedState& one : allowed) {
    for (const auto& [key, value] : one) keys.insert(key);
  }
  std::string differences;
  for (const SavedState& one : allowed) {
    std::string differing;
    for (const std::string& key : keys) {
      if (Same(state, one, key)) continue;
      differing =
          "\"" + key + "\" " + Value(state, key) + " where " + Value(one, key) + " was wanted";
      break;
    }
    if (differing.empty()) return "";
    differences += (differences.empty() ? "" : "; or ") + differing;
  }
  return differences;
}

}  // namespace testsupport
