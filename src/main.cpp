// Entry point: reads the command line, loads the data, opens the save and runs
// the game in the window or headless.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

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
#include "scenes/SaveCommands.h"
#include "scenes/SceneList.h"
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

constexpr const char* kUsage =
    "Usage: noodlecart [--script FILE] [--save PATH] [--seed N] [--ads MODE] [--stats]\n"
    "       noodlecart --headless --script FILE [--save PATH] [--seed N] [--ads MODE]\n"
    "       noodlecart --simulate DAYS [--bot steady|idle|greedy] [--seed N] [--save PATH]\n"
    "                  [--report FILE.svg] [--csv FILE]\n"
    "       noodlecart --export-save FILE | --import-save FILE | --reset-save [--save PATH]\n"
    "       noodlecart --help | --version\n"
    "\n"
    "  --headless      play without a window, in frames of 1/60 s (needs --script)\n"
    "  --script FILE   play the commands of FILE (see the README)\n"
    "  --save PATH     the save file (default: $NOODLECART_SAVE, else\n"
    "                  $XDG_DATA_HOME/noodlecart/save.db or ~/.local/share/noodlecart/save.db)\n"
    "  --seed N        seed of the random source, for runs that repeat exactly\n"
    "  --ads MODE      the simulated ad network: online (default), offline or flaky;\n"
    "                  advertisements are the game's own and nothing leaves the machine\n"
    "  --stats         print frame times and peak memory at exit (window only)\n"
    "  --simulate DAYS play DAYS game days headless with a bot and print a line a day\n"
    "                  (without --save, on a fresh save that is removed afterwards)\n"
    "  --bot NAME      steady (default), idle or greedy\n"
    "  --report FILE   write a chart of money and bowls per day as SVG\n"
    "  --csv FILE      write the day figures as CSV\n"
    "  --export-save FILE\n"
    "                  write the save's values to FILE as JSON\n"
    "  --import-save FILE\n"
    "                  check FILE and make it the save, keeping the old one as a backup\n"
    "  --reset-save    start afresh, keeping the old save as a backup\n"
    "  --version       print the game's version\n";

constexpr int kBadArguments = 2;

struct Options {
  bool help = false;
  bool headless = false;
  bool stats = false;
  bool version = false;
  scenes::SaveCommand saveCommand;
  std::string script;
  std::string save;
  std::optional<std::uint32_t> seed;
  platform::AdNetwork ads = platform::AdNetwork::Online;
  int simulateDays = 0;  // 0: no simulation
  std::optional<sim::Bot> bot;
  std::string report;
  std::string csv;
};

bool ParseSeed(const std::string& text, std::uint32_t& seed) {
  if (text.empty()) return false;
  char* end = nullptr;
  unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (*end != '\0' || text[0] == '-' || value > 0xffffffffULL) return false;
  seed = static_cast<std::uint32_t>(value);
  return true;
}

// Reads the options; on a mistake returns false with one line saying what.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--stats") {
      options.stats = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (scenes::ParseSaveCommand(argc, argv, i, options.saveCommand, error)) {
      if (!error.empty()) return false;
    } else if (arg == "--script") {
      if (!value(options.script)) return false;
    } else if (arg == "--save") {
      if (!value(options.save)) return false;
      if (options.save.empty()) {
        error = "--save needs a file path, not an empty one";
        return false;
      }
    } else if (arg == "--seed") {
      std::string text;
      if (!value(text)) return false;
      std::uint32_t seed = 0;
      if (!ParseSeed(text, seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, not '" + text + "'";
        return false;
      }
      options.seed = seed;
    } else if (arg == "--ads") {
      std::string text;
      if (!value(text)) return false;
      std::optional<platform::AdNetwork> network = platform::ParseAdNetwork(text);
      if (!network) {
        error = "--ads needs online, offline or flaky, not '" + text + "'";
        return false;
      }
      options.ads = *network;
    } else if (arg == "--simulate") {
      std::string text;
      if (!value(text)) return false;
      std::uint32_t days = 0;
      if (!ParseSeed(text, days) || days < 1 || days > 100000) {
        error = "--simulate needs a number of days from 1 to 100000, not '" + text + "'";
        return false;
      }
      options.simulateDays = static_cast<int>(days);
    } else if (arg == "--bot") {
      std::string text;
      if (!value(text)) return false;
      sim::Bot bot = sim::Bot::Steady;
      if (!sim::ParseBot(text, bot)) {
        error = "--bot needs steady, idle or greedy, not '" + text + "'";
        return false;
      }
      options.bot = bot;
    } else if (arg == "--report") {
      if (!value(options.report)) return false;
    } else if (arg == "--csv") {
      if (!value(options.csv)) return false;
    } else {
      error = "unknown option '" + std::string(arg) + "'";
      return false;
    }
  }
  const bool simulating = options.simulateDays > 0;
  if (!simulating && (options.bot || !options.report.empty() || !options.csv.empty())) {
    error = "--bot, --report and --csv go with --simulate DAYS";
    return false;
  }
  if (simulating && (options.headless || !options.script.empty())) {
    error = "--simulate plays by itself: leave out --headless and --script";
    return false;
  }
  if (simulating) options.headless = true;
  if (options.headless && options.script.empty() && !simulating) {
    error = "--headless needs --script FILE";
    return false;
  }
  if (options.saveCommand.kind != scenes::SaveCommand::Kind::None && simulating) {
    error = "a save command does not play; leave out --simulate";
    return false;
  }
  if (options.saveCommand.kind != scenes::SaveCommand::Kind::None && !options.script.empty()) {
    error = "a save command does not play a script; leave out --script";
    return false;
  }
  return true;
}

// The save and its companions (-wal, -shm, .bak, .lock) go beside a regular
// file; a folder or a device such as /dev/null would get them beside it.
bool SavePathUsable(const std::string& path, std::string& error) {
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::status(path, ignored);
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
              std::filesystem::temp_directory_path().string();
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
  std::fprintf(stderr, "noodlecart: %s\n\n%s", error.c_str(), kUsage);
  return kBadArguments;
}

// Every data file is read before the save is opened, so a broken file stops the
// game with nothing written.
bool LoadData(platform::Localization& localization,
              std::vector<std::unique_ptr<platform::SceneBuilder>>& sceneList,
              platform::SimulatedAdSettings& adSettings) {
  try {
    localization.Load(platform::AssetsDir() / "text");
    for (auto& builder : sceneList) builder->PrepareOnce();
    adSettings = platform::ReadSimulatedAdSettings(
        platform::LoadDataFile(platform::AssetsDir(), "scenes/ads.json").Child("service"));
  } catch (const platform::DataError& error) {
    // The folder too: an installed game, a source tree and NOODLECART_ASSETS each have one.
    std::fprintf(stderr, "noodlecart: bad data file: %s (in the data folder %s)\n",
                 error.Message().c_str(), platform::AssetsDir().c_str());
    return false;
  }
  return true;
}

// The stored language; before the first choice, Indonesian for a system set to
// it, else English.
int StartupLocale(const platform::Store& store) {
  if (store.GetInt("PertamaKali", 0) != 0) return store.GetInt("Bahasa", 0);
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
  static const sound::GameSounds sounds;
  if (!headless) return std::make_unique<platform::sdl::SdlAudio>(log, sounds);
#else
  (void)headless;
  (void)log;
#endif
  return std::make_unique<platform::RecordingAudio>();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) return BadArguments(error);
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (options.version) {
    std::printf("noodlecart %s\n", NOODLECART_VERSION);
    return 0;
  }
  if (!options.save.empty() && !SavePathUsable(options.save, error)) return BadArguments(error);
  const bool simulating = options.simulateDays > 0;
#if !defined(NOODLECART_HAS_WINDOW) && !defined(NOODLECART_HAS_WEB)
  if (!options.headless) return BadArguments("this build has no window; use --headless");
#endif

  std::optional<platform::Runner> runner;
  if (!options.script.empty()) {
    platform::Script script;
    if (!platform::Script::Load(options.script, script, error)) {
      std::fprintf(stderr, "noodlecart: %s\n", error.c_str());
      return kBadArguments;
    }
    platform::Runner::Options runnerOptions;
    runnerOptions.window = !options.headless;
    runner.emplace(std::move(script), std::move(runnerOptions));
  }

  platform::Localization localization;
  auto sceneList = scenes::MakeSceneList();
  platform::SimulatedAdSettings adSettings;
  if (!LoadData(localization, sceneList, adSettings)) return kBadArguments;

  platform::Log log;
  // A simulation without --save plays on a fresh save of its own, never the player's.
  TempSave tempSave;
  if (simulating && options.save.empty() && !tempSave.Make(error)) {
    std::fprintf(stderr, "noodlecart: %s\n", error.c_str());
    return 1;
  }
  std::string savePath = !options.save.empty() ? options.save
                         : simulating          ? tempSave.File().string()
                                               : platform::Store::DefaultPath().string();
  if (!SavePathUsable(savePath, error)) {
    std::fprintf(stderr, "noodlecart: %s\n", error.c_str());
    return kBadArguments;
  }
  if (options.saveCommand.kind != scenes::SaveCommand::Kind::None) {
    return scenes::RunSaveCommand(options.saveCommand, savePath, localization, NOODLECART_VERSION);
  }
  // The sound device opens before the store starts its writer thread: SDL's audio start
  // can fork a helper (D-Bus), and a fork while another thread holds an allocator lock can
  // leave the child stuck before it runs anything.
  std::unique_ptr<platform::Audio> audio = OpenAudio(options.headless, log);
  std::string notice;
  platform::StoreOptions storeOptions = SaveOptions();
  // A simulated day passes in a tenth of a second; its Saves are committed some twenty times a
  // second of real time rather than each on its own.
  if (simulating) storeOptions.commitGap = sim::kCommitGap;
  std::unique_ptr<platform::Store> store = platform::Store::Open(savePath, notice, storeOptions);
  if (!notice.empty()) log.Error(notice);
  if (!store) return 1;

  localization.SelectLocale(StartupLocale(*store));
  platform::SeededRandom random(options.seed.value_or(std::random_device{}()));
  platform::SimulatedAdService ads(adSettings, options.ads);
  platform::SaveFiles* saveFiles = nullptr;
#ifdef NOODLECART_HAS_WEB
  // The page has no command line: its settings panel exports and imports the save.
  platform::web::WebSaveFiles webSaveFiles(
      *store, savePath, NOODLECART_VERSION, [&](const std::filesystem::path& file) {
        scenes::SaveCommand import{scenes::SaveCommand::Kind::Import, file.string()};
        return scenes::RunSaveCommand(import, savePath, localization, NOODLECART_VERSION);
      });
  saveFiles = &webSaveFiles;
#endif
  platform::Engine engine({store.get(), &localization, &random, &log, audio.get(), &ads, saveFiles},
                          std::move(sceneList));
  platform::InstallQuitSignals();

  engine.SetDeterministicLoads(options.headless);
  engine.Boot(0);
  if (simulating) {
    sim::SimOptions simOptions;
    simOptions.days = options.simulateDays;
    simOptions.bot = options.bot.value_or(sim::Bot::Steady);
    simOptions.report = options.report;
    simOptions.csv = options.csv;
    return sim::Simulate(engine, simOptions);
  }
  if (options.headless) return platform::headless::Run(engine, *runner);
#if defined(NOODLECART_HAS_WEB)
  return platform::web::Run(engine);
#elif defined(NOODLECART_HAS_WINDOW)
  platform::sdl::WindowOptions windowOptions;
  windowOptions.stats = options.stats;
  return platform::sdl::Run(engine, runner ? &*runner : nullptr, windowOptions);
#else
  return kBadArguments;
#endif
}
