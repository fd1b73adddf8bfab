// A save on disk, watched the way a kill would find it while something is bought.
// Every commit the store's writer makes is read back from the file at once: a
// process killed right after it would leave exactly that. And after every frame
// the state in memory is taken too: it is what the next save of anything else
// in play (a sale, the clock) would commit, so an operation whose writes are
// still half done at a frame's end could be caught by a kill even where this
// scene has nobody else saving.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/save/Store.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace testsupport {

// Every key and its value, integers and floats alike.
using SavedState = std::map<std::string, double>;

class KillWatch {
 public:
  KillWatch();
  ~KillWatch();
  KillWatch(const KillWatch&) = delete;
  KillWatch& operator=(const KillWatch&) = delete;

  // The store to play on, for TestWorld::UseStore (once); `world` must not
  // outlive this watch, and its frames are watched from then on.
  void Attach(testing_support::TestWorld& world);

  // Commits everything (as a quit does) so the file holds the state before the
  // operation, then starts recording what a kill could find.
  void Begin();
  // What a kill could have found since Begin: after each frame, the state in
  // memory and each commit made meanwhile, each with where it was seen.
  struct Seen {
    std::string where;  // "frame 12 (in memory)", "frame 12 (commit)"
    SavedState state;
  };
  std::vector<Seen> Observed();

  // Fails the test at the first state seen that is none of `allowed` (on the
  // keys any of them names); `what` says which operation.
  void ExpectOnly(const std::vector<SavedState>& allowed, const std::string& what);
  // The same with a rule of the caller's: "" for a state a kill may leave, else why not.
  void ExpectEach(const std::function<std::string(const SavedState&)>& sound,
                  const std::string& what);
  // Fails the test unless, without another frame, a commit already holds `after`:
  // a kill now would keep what was just bought and paid.
  void ExpectSavedAs(const SavedState& after, const std::string& what);

  static SavedState InMemory(const platform::Store& store);
  const std::filesystem::path& File() const { return file; }

 private:
  void AfterFrame();
  std::vector<SavedState> TakeCommits();

  TempFolder folder;
  std::filesystem::path file;
  testing_support::TestWorld* world = nullptr;
  bool recording = false;
  int frame = 0;
  std::vector<Seen> seen;
  std::mutex mutex;
  std::vector<SavedState> commits;  // filled on the writer's thread
  std::optional<SavedState> lastCommit;
};

// "" when `state` equals one of `allowed` on every key any of them names; else,
// for each, the first key that differs, with the values.
std::string OneOf(const SavedState& state, const std::vector<SavedState>& allowed);

}  // namespace testsupport
