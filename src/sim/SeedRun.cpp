/*
 * Plays one seed from an empty temporary folder to a filled result. PlaySeed makes the folder and
 * measures the processor time, while PlayIn builds the game's services inside it, boots the engine
 * and hands it to the simulator. A failure on the way leaves `ok` false and puts the reason in
 * `problem`. The services are locals of PlayIn, so they are gone before the folder is deleted.
 */
#include "sim/SeedRun.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/audio/RecordingAudio.h"
#include "platform/core/Engine.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "scenes/SceneList.h"

namespace sim {

namespace {

// Counts only the time the calling thread spends on a processor, so waiting for a core does not
// add to it. Both readings of a difference must come from the same thread.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A folder of the system's temporary place for one seed's save, removed with it.
class SeedFolder {
 public:
  SeedFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "noodlecart-seed-XXXXXX").string();
    // The call writes the chosen name over the X's in place, which is why the pattern is a
    // writable string. On failure the folder stays empty, and Made reports that.
    if (mkdtemp(pattern.data())) folder = pattern;
  }
  ~SeedFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }
  // A copy would delete the folder while the other object still used it.
  SeedFolder(const SeedFolder&) = delete;
  SeedFolder& operator=(const SeedFolder&) = delete;
  bool Made() const { return !folder.empty(); }
  std::filesystem::path File() const { return folder / "save.db"; }

 private:
  std::filesystem::path folder;
};

// Plays on a booted game; false with the reason in `result` when it cannot.
void PlayIn(const SeedFolder& folder, int days, Bot bot, platform::AdNetwork ads,
            SeedResult& result) {
  platform::Localization localization;
  auto sceneList = scenes::MakeSceneList();
  platform::SimulatedAdSettings adSettings;
  if (!scenes::LoadGameData(localization, sceneList, adSettings, result.problem)) return;
  platform::Log log;
  log.SetEcho(false);
  platform::RecordingAudio audio;
  std::string notice;
  platform::StoreOptions storeOptions;
  storeOptions.commitGap = kCommitGap;
  std::unique_ptr<platform::Store> store =
      platform::Store::Open(folder.File(), notice, storeOptions);
  if (!store) {
    result.problem = "cannot open the seed's save: " + notice;
    return;
  }
  localization.SelectLocale(FreshSaveLocale());
  platform::SeededRandom random(result.seed);
  platform::SimulatedAdService adService(adSettings, ads);
  // The engine gets pointers to the locals above. They are declared before it and so destroyed
  // after it; keep that order when adding a service.
  platform::Engine engine({store.get(), &localization, &random, &log, &audio, &adService},
                          std::move(sceneList));
  engine.SetDeterministicLoads(true);
  engine.Boot(0);
  SimOptions options;
  options.days = days;
  options.bot = bot;
  options.printDays = false;
  result.ok = Play(engine, options, result.days, result.problem);
  engine.Shutdown();
}

}  // namespace

int FreshSaveLocale() {
  const char* language = std::getenv("LANG");
  // "id_ID.UTF-8" gives 1; other languages and an unset LANG give 0.
  return language && std::string_view(language).starts_with("id") ? 1 : 0;
}

SeedResult PlaySeed(std::uint32_t seed, int days, Bot bot, platform::AdNetwork ads) {
  const double start = ThreadCpuSeconds();
  SeedResult result;
  result.seed = seed;
  {
    // The inner block ends the folder's life before the clock is read again, so the time for
    // removing it is included.
    SeedFolder folder;
    if (folder.Made()) {
      PlayIn(folder, days, bot, ads, result);
    } else {
      result.problem = "cannot make a folder for the seed's save in " +
                       std::filesystem::temp_directory_path().string();
    }
  }
  result.cpuSeconds = ThreadCpuSeconds() - start;
  return result;
}

}  // namespace sim
