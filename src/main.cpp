// Entry point: reads the command line, loads the data, opens the save and runs
// the game in the window or headless.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "CommandLine.h"
#include "SaveCommands.h"
#include "Scripts/Others/SaveSchema.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/QuitSignal.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/runner/Runner.h"
#include "platform/runner/Script.h"
#include "scenes/SceneList.h"
#include "sim/BalanceLab.h"
#include "sim/Simulator.h"

#ifdef NOODLECART_HAS_WINDOW
#include "platform/sdl/SdlBackend.h"
#endif
#ifdef NOODLECART_HAS_SDL_AUDIO
#include "platform/sdl/SdlAudio.h"
#include "sound/GameSounds.h"
#endif
#ifdef NOODLECART_HAS_WEB
#include "platform/web/WebBackend.h"
#include "platform/web/WebSaveFiles.h"
#endif

namespace {

using app::kExitBadArguments;
using app::kExitFailed;
using app::Options;

// The save and its companions (-wal, -shm, .bak, .lock) go beside a regular
// file; a folder or a device such as /dev/null would get them beside it.
bool SavePathUsable(const std::string& path, std::string& error) {
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::status(path, ignored);
  // A path with nothing there yet is accepted, since a new save can be made at it. status follows
  // symbolic links, so a link to a regular file passes as well.
  if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return true;
  error = "the save '" + path + "' is not a regular file";
  return false;
}

// A folder of the system's temporary place holding one save, removed with it.
class TempSave {
 public:
  bool Make(std::string& error) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "noodlecart-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      error = "cannot make a folder for the simulation's save in " +
              std::filesystem::temp_directory_path().string() + ": " + std::strerror(errno);
      return false;
    }
    folder = pattern;
    return true;
  }
  std::filesystem::path File() const { return folder / "save.db"; }
  ~TempSave() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

 private:
  std::filesystem::path folder;
};

int BadArguments(const std::string& error) {
  std::fprintf(stderr, "noodlecart: %s\n\n%s", error.c_str(), app::UsageText().c_str());
  return kExitBadArguments;
}

// The help or the version; a standard output that cannot take it (a closed pipe, a full disk)
// is a failure, not a silent success.
int PrintText(const std::string& text) {
  std::signal(SIGPIPE, SIG_IGN);
  if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return app::kExitDone;
  std::fprintf(stderr, "noodlecart: cannot write to standard output: %s\n", std::strerror(errno));
  return kExitFailed;
}

// Every data file is read before the save is opened, so a broken file stops the
// game with nothing written.
bool LoadData(platform::Localization& localization,
              std::vector<std::unique_ptr<platform::SceneBuilder>>& sceneList,
              platform::SimulatedAdSettings& adSettings) {
  std::string error;
  if (scenes::LoadGameData(localization, sceneList, adSettings, error)) return true;
  // The folder too: an installed game, a source tree and NOODLECART_ASSETS each have one.
  std::fprintf(stderr, "noodlecart: %s (in the data folder %s)\n", error.c_str(),
               platform::AssetsDir().c_str());
  return false;
}

// The stored language; before the first choice, Indonesian for a system set to
// it, else English.
int StartupLocale(const platform::Store& store) {
  if (keys::PertamaKali.Get(store) != 0) return keys::Bahasa.Get(store);
  const char* language = std::getenv("LANG");
  return language && std::string_view(language).starts_with("id") ? 1 : 0;
}

// The browser copies the save to its own storage after each write.
platform::StoreOptions SaveOptions() {
#ifdef NOODLECART_HAS_WEB
  return platform::web::SaveOptions();
#else
  return {};
#endif
}

// The speakers with the window; headless runs only record what would play.
std::unique_ptr<platform::Audio> OpenAudio(bool headless, platform::Log& log) {
#ifdef NOODLECART_HAS_SDL_AUDIO
  // Static, so the sounds are still there after this function has returned the audio object built
  // with them.
  static const sound::GameSounds sounds;
  if (!headless) return std::make_unique<platform::sdl::SdlAudio>(log, sounds);
#else
  (void)headless;
  (void)log;
#endif
  // Reached by headless runs, and by every run of a build without SDL audio.
  return std::make_unique<platform::RecordingAudio>();
}

// The script of --script, checked whole before anything else starts.
bool LoadRunner(const Options& options, std::optional<platform::Runner>& runner) {
  if (options.script.empty()) return true;
  platform::Script script;
  std::string error;
  if (!platform::Script::Load(options.script, script, error)) {
    std::fprintf(stderr, "noodlecart: %s\n", error.c_str());
    return false;
  }
  platform::Runner::Options runnerOptions;
  runnerOptions.window = !options.headless;
  runner.emplace(std::move(script), std::move(runnerOptions));
  return true;
}

// --save, else a simulation's own, else the player's; empty with a message when unusable.
std::string ChooseSavePath(const Options& options, TempSave& tempSave) {
  std::string error;
  const bool simulating = options.simulateDays > 0;
  if (simulating && options.save.empty() && !tempSave.Make(error)) {
    std::fprintf(stderr, "noodlecart: %s\n", error.c_str());
    return "";
  }
  std::string path = !options.save.empty() ? options.save
                     : simulating          ? tempSave.File().string()
                                           : platform::Store::DefaultPath().string();
  if (SavePathUsable(path, error)) return path;
  std::fprintf(stderr, "noodlecart: %s\n", error.c_str());
  return "";
}

std::unique_ptr<platform::Store> OpenStore(const std::string& path, bool simulating, bool throwaway,
                                           platform::Log& log) {
  std::string notice;
  platform::StoreOptions storeOptions = SaveOptions();
  // A simulated day passes in a tenth of a second; its Saves are committed some twenty times a
  // second of real time rather than each on its own.
  if (simulating) storeOptions.commitGap = sim::kCommitGap;
  // A simulation's own save goes with its temporary folder: no backup of it is kept.
  if (throwaway) storeOptions.backups = false;
  std::unique_ptr<platform::Store> store = platform::Store::Open(path, notice, storeOptions);
  if (!notice.empty()) log.Error(notice);
  return store;
}

#ifdef NOODLECART_HAS_WINDOW
// Once the engine has shut down, the store is closed and the process ends
// without taking the window, the sound device and SDL down one by one: closing
// the sound device alone waits out its last buffer. Sanitizer builds tear down
// in full, so that the leak check still sees everything the window made.
void QuitAtOnce(std::unique_ptr<platform::Store>& store, int status) {
#if defined(__SANITIZE_ADDRESS__)
  (void)store;
  (void)status;
#else
  store.reset();
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
#endif
}
#endif

// The simulator's part of the options, for one run or a sweep of seeds.
sim::SimOptions SimulationOf(const Options& options) {
  sim::SimOptions simOptions;
  simOptions.days = options.simulateDays;
  simOptions.bot = options.bot.value_or(sim::Bot::Steady);
  simOptions.report = options.report;
  simOptions.csv = options.csv;
  return simOptions;
}

// Plays the booted engine: the simulator, the script headless, the page or the window.
int Play(platform::Engine& engine, const Options& options, std::optional<platform::Runner>& runner,
         std::unique_ptr<platform::Store>& store) {
  (void)store;
  if (options.simulateDays > 0) return sim::Simulate(engine, SimulationOf(options));
  if (options.headless) return platform::headless::Run(engine, *runner);
#if defined(NOODLECART_HAS_WEB)
  return platform::web::Run(engine);
#elif defined(NOODLECART_HAS_WINDOW)
  platform::sdl::WindowOptions windowOptions;
  windowOptions.stats = options.stats;
  windowOptions.afterQuit = [&store](int status) { QuitAtOnce(store, status); };
  if (options.screen) {
    windowOptions.width = options.screen->width;
    windowOptions.height = options.screen->height;
  }
  return platform::sdl::Run(engine, runner ? &*runner : nullptr, windowOptions);
#else
  return kExitBadArguments;
#endif
}

// What a running game holds, made in this order and let go in the reverse one. In the
// browser the page's frames come after emscripten's loop has unwound the stack down to
// main's own frame, so there it lives on the heap for as long as the page does.
struct Game {
  // The text tables and the save's path too: the page's save commands use them.
  platform::Localization localization;
  std::string savePath;
  platform::Log log;
  std::unique_ptr<platform::Audio> audio;
  std::unique_ptr<platform::Store> store;
  std::optional<platform::SeededRandom> random;
  std::optional<platform::SimulatedAdService> ads;
#ifdef NOODLECART_HAS_WEB
  std::optional<platform::web::WebSaveFiles> saveFiles;
#endif
  std::optional<platform::Engine> engine;
};

// The page has no command line: its settings panel exports and imports the save.
platform::SaveFiles* OfferSaveFiles(Game& game) {
#ifdef NOODLECART_HAS_WEB
  const platform::Localization& localization = game.localization;
  const std::string& savePath = game.savePath;
  const auto command = [&localization, &savePath](app::SaveCommand::Kind kind) {
    return [&localization, &savePath, kind](const std::filesystem::path& file) {
      return app::RunSaveCommand({kind, file.string()}, savePath, localization, NOODLECART_VERSION);
    };
  };
  return &game.saveFiles.emplace(*game.store, command(app::SaveCommand::Kind::Export),
                                 command(app::SaveCommand::Kind::Import));
#else
  (void)game;
  return nullptr;
#endif
}

// Runs the game from the checked data to its end on the save at `savePath`.
int RunGame(const Options& options, std::optional<platform::Runner>& runner,
            platform::Localization localization,
            std::vector<std::unique_ptr<platform::SceneBuilder>> sceneList,
            const platform::SimulatedAdSettings& adSettings, const std::string& savePath) {
  auto game = std::make_unique<Game>();
  game->localization = std::move(localization);
  game->savePath = savePath;
  // The sound device opens before the store starts its writer thread: SDL's audio start
  // can fork a helper (D-Bus), and a fork while another thread holds an allocator lock can
  // leave the child stuck before it runs anything.
  game->audio = OpenAudio(options.headless, game->log);
  const bool simulating = options.simulateDays > 0;
  game->store =
      OpenStore(game->savePath, simulating, simulating && options.save.empty(), game->log);
  if (!game->store) return kExitFailed;

  game->localization.SelectLocale(StartupLocale(*game->store));
  game->random.emplace(options.seed.value_or(std::random_device{}()));
  game->ads.emplace(adSettings, options.ads);
  platform::SaveFiles* saveFiles = OfferSaveFiles(*game);
  platform::Engine& engine = game->engine.emplace(
      platform::Services{game->store.get(), &game->localization, &*game->random, &game->log,
                         game->audio.get(), &*game->ads, saveFiles},
      std::move(sceneList));
  platform::InstallQuitSignals();
  engine.SetDeterministicLoads(options.headless);
  if (options.headless && options.screen) {
    engine.SetScreenSize(static_cast<float>(options.screen->width),
                         static_cast<float>(options.screen->height));
  }
  engine.Boot(0);
  Game& running = *game;
#ifdef NOODLECART_HAS_WEB
  game.release();  // the page's from now on
#endif
  return Play(engine, options, runner, running.store);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!app::ParseOptions(argc, argv, options, error)) return BadArguments(error);
  if (options.help) return PrintText(app::HelpText());
  if (options.version) return PrintText(std::string("noodlecart ") + NOODLECART_VERSION + "\n");
  if (!options.save.empty() && !SavePathUsable(options.save, error)) return BadArguments(error);
#if !defined(NOODLECART_HAS_WINDOW) && !defined(NOODLECART_HAS_WEB)
  if (!options.headless) return BadArguments("this build has no window; use --headless");
#endif
  std::optional<platform::Runner> runner;
  if (!LoadRunner(options, runner)) return kExitBadArguments;

  platform::Localization localization;
  auto sceneList = scenes::MakeSceneList();
  platform::SimulatedAdSettings adSettings;
  if (!LoadData(localization, sceneList, adSettings)) return kExitBadArguments;
  // A sweep of seeds, or the report of sweeps' tables: each seed boots a game of its own.
  if (options.lab.Active()) {
    return sim::RunLab(options.lab, SimulationOf(options), options.ads, options.bot.has_value());
  }
  // A simulation without --save plays on a fresh save of its own, never the player's.
  TempSave tempSave;
  const std::string savePath = ChooseSavePath(options, tempSave);
  if (savePath.empty()) return options.simulateDays > 0 ? kExitFailed : kExitBadArguments;
  if (options.saveCommand.kind != app::SaveCommand::Kind::None) {
    // An export to a closed pipe fails with a message rather than ending the game silently.
    std::signal(SIGPIPE, SIG_IGN);
    return app::RunSaveCommand(options.saveCommand, savePath, localization, NOODLECART_VERSION);
  }
  return RunGame(options, runner, std::move(localization), std::move(sceneList), adSettings,
                 savePath);
}
