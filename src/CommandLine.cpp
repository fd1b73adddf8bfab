/*
 * Turns the command line into an Options value, or into one sentence saying what was wrong with
 * it, and writes the help text. A single table of options drives both: parsing looks each word up
 * in it and calls the row's reader, and the help prints the rows in table order. Readers judge one
 * value at a time and report a problem as text, where an empty string means success. Rules that
 * span several options run once every word has been read, so the order of options on the command
 * line does not matter to them. Parsing stops at the first error, and the options may then be half
 * filled.
 */
#include "CommandLine.h"

#include <set>
#include <string_view>

#include "platform/core/FrameRate.h"
#include "platform/data/WholeNumber.h"

namespace app {

namespace {

// Kept apart from the other help texts because UsageText prints it alone. It is written by hand,
// so a new row in kOptions shows up in the option list but not here until it is added.
constexpr const char* kForms =
    "Usage: noodlecart [--script FILE] [--save PATH] [--seed N] [--ads MODE] [--screen WxH]\n"
    "                  [--stats]\n"
    "       noodlecart --headless --script FILE [--save PATH] [--seed N] [--ads MODE]\n"
    "                  [--screen WxH]\n"
    "       noodlecart --simulate DAYS [--bot steady|idle|greedy] [--seed N] [--save PATH]\n"
    "                  [--report FILE.svg] [--csv FILE]\n"
    "       noodlecart --simulate DAYS --seeds A-B [--jobs N] [--shard K/N] [--compare DIR]\n"
    "                  [--bot NAME] [--report FILE.svg] [--csv FILE]\n"
    "       noodlecart --merge CSV... [--bot NAME] [--report FILE.svg] [--csv FILE]\n"
    "       noodlecart --export-save FILE | --import-save FILE | --reset-save [--save PATH]\n"
    "       noodlecart --help | --version\n";

// Text for --help only; nothing in this namespace reads these variables, so a change in how one is
// used has to be repeated here by hand.
constexpr const char* kEnvironment =
    "Environment:\n"
    "  NOODLECART_SAVE    the save file when --save is not given\n"
    "  XDG_DATA_HOME      the folder of per-user data, else ~/.local/share; the save is\n"
    "                     noodlecart/save.db in it\n"
    "  XDG_CACHE_HOME     the folder of per-user caches, else ~/.cache; the window keeps\n"
    "                     the sprites it has drawn in noodlecart/sprites in it, to start\n"
    "                     faster (deleting it loses nothing)\n"
    "  HOME               the home folder, for ~ above\n"
    "  NOODLECART_ASSETS  a folder of game data to use instead of the installed one\n"
    "  LANG               before the first choice of language: Indonesian when it starts\n"
    "                     with \"id\", else English\n"
    "  TMPDIR             where --simulate keeps its save when --save is not given, and\n"
    "                     --seeds the save of each seed\n"
    "  DISPLAY, WAYLAND_DISPLAY\n"
    "                     the display the window opens on; with neither the window refuses\n"
    "                     to start\n"
    "  SDL_VIDEODRIVER    the display driver; naming offscreen or dummy runs the window\n"
    "                     with no display\n"
    "  SDL_AUDIODRIVER    the sound driver\n"
    "  SDL_VIDEO_X11_WMCLASS, SDL_VIDEO_WAYLAND_WMCLASS\n"
    "                     the window's class, else the menu entry's id\n";

constexpr const char* kExitStatuses =
    "Exit status:\n"
    "  0  done\n"
    "  1  a line of the script failed; the save is in use by a running copy of the game, or\n"
    "     missing for an export; a file or standard output cannot be written, or an export's\n"
    "     target is not a regular file; the window cannot open (no display); a simulated\n"
    "     bot got stuck\n"
    "  2  a wrong option, a broken data file (also in the folder of --compare), a script\n"
    "     that cannot be read, a table that --merge cannot read, a file that --import-save\n"
    "     refuses, or no font for the window\n";

// Small enough that ReadSimulate can narrow the 64-bit count to int without loss.
constexpr std::uint32_t kMostSimulatedDays = 100000;

// One option: its name, the word that follows it (null for a flag), the help's lines (empty
// for an alias left out of --help) and the reader of its value, which stores it and gives ""
// or what was expected instead (an empty value never reaches it). A new option is one row of
// kOptions.
struct OptionForm {
  // Matched against the whole word, dashes included, and printed in the help as it stands.
  const char* name;
  // Null does more than shorten the help row: ParseOptions then takes no following word and lets
  // the option be repeated.
  const char* value;
  // May be null for a flag, since only TakeValue uses it and that runs only when `value` is set.
  const char* missing;  // what "needs" when the value is left out
  // A newline starts a further line, which HelpRows indents. A std::string because some rows build
  // their text from constants.
  std::string help;
  std::string (*read)(Options& options, const std::string& value);
  // Takes every following word up to the next option ("--merge a.csv b.csv").
  bool many = false;
};

// For example, ReadAds given "maybe" yields "--ads needs online, offline or flaky, not 'maybe'".
std::string NotA(const std::string& name, const std::string& what, const std::string& value) {
  return name + " needs " + what + ", not '" + value + "'";
}

std::string ReadSeed(Options& options, const std::string& value) {
  // The limit passed here is what keeps the cast to 32 bits below from cutting a larger seed down
  // to a different one.
  std::optional<std::uint64_t> seed = platform::ReadWholeNumber(value, UINT32_MAX);
  if (!seed) return NotA("--seed", "a whole number from 0 to " + std::to_string(UINT32_MAX), value);
  options.seed = static_cast<std::uint32_t>(*seed);
  return "";
}

std::string ReadScreen(Options& options, const std::string& value) {
  // Stored before it is checked, so a bad size leaves the field empty rather than holding an
  // earlier value.
  options.screen = ParseScreenSize(value);
  if (!options.screen) {
    return NotA("--screen",
                "a size WxH of whole numbers from 1 to " + std::to_string(kLargestScreenSide) +
                    " (1920x1080)",
                value);
  }
  return "";
}

std::string ReadAds(Options& options, const std::string& value) {
  std::optional<platform::AdNetwork> network = platform::ParseAdNetwork(value);
  if (!network) return NotA("--ads", "online, offline or flaky", value);
  options.ads = *network;
  return "";
}

std::string ReadSimulate(Options& options, const std::string& value) {
  std::optional<std::uint64_t> days = platform::ReadWholeNumber(value, kMostSimulatedDays);
  // Zero has to be refused here: CheckTogether takes simulateDays > 0 as the sign that a
  // simulation was asked for, so 0 would pass for no --simulate at all.
  if (!days || *days < 1) {
    return NotA("--simulate", "a number of days from 1 to " + std::to_string(kMostSimulatedDays),
                value);
  }
  options.simulateDays = static_cast<int>(*days);
  return "";
}

std::string ReadBot(Options& options, const std::string& value) {
  // Only a place for ParseBot to write to. options.bot stays unset unless a name was read, which
  // is how CheckTogether knows that --bot was given.
  sim::Bot bot = sim::Bot::Steady;
  if (!sim::ParseBot(value, bot)) return NotA("--bot", "steady, idle or greedy", value);
  options.bot = bot;
  return "";
}

// A lab option's reader, on the lab's part of the options.
template <std::string (*kRead)(sim::LabOptions&, const std::string&)>
std::string ReadLab(Options& options, const std::string& value) {
  return kRead(options.lab, value);
}

std::string SetCompare(Options& options, const std::string& folder) {
  options.lab.compare = folder;
  return "";
}

// Runs once for each word after --merge, so the tables keep their order on the command line.
std::string AddMerged(Options& options, const std::string& table) {
  options.lab.merge.push_back(table);
  return "";
}

// The member is a template argument, so each flag gets a plain function of its own that fits
// OptionForm::read; a capturing lambda would not convert to that pointer. The value is ignored,
// being empty for a flag.
template <bool Options::*kFlag>
std::string SetFlag(Options& options, const std::string&) {
  options.*kFlag = true;
  return "";
}

// A file name, taken as it is.
template <std::string Options::*kFile>
std::string SetFile(Options& options, const std::string& value) {
  options.*kFile = value;
  return "";
}

template <SaveCommand::Kind kKind>
std::string SetSaveCommand(Options& options, const std::string& file) {
  // Only a different kind clashes: after --export-save a.json the kind is Export, so --import-save
  // b.json is refused, while --reset-save written twice passes.
  if (options.saveCommand.kind != SaveCommand::Kind::None && options.saveCommand.kind != kKind) {
    return "one of --export-save, --import-save and --reset-save at a time";
  }
  // For --reset-save the file is empty, as that row takes no value.
  options.saveCommand = {kKind, file};
  return "";
}

// The order of rows is their order in --help. ParseOptions also uses a row's address as the
// option's identity, so -h and --help count as two options there.
const OptionForm kOptions[] = {
    {"--headless", nullptr, nullptr,
     "play without a window, in frames of 1/" + std::to_string(platform::kFramesPerSecond) +
         " s (needs --script)",
     SetFlag<&Options::headless>},
    {"--script", "FILE", "a value", "play the commands of FILE (see the README)",
     SetFile<&Options::script>},
    {"--save", "PATH", "a file path",
     "the save file (default: $NOODLECART_SAVE, else\n"
     "$XDG_DATA_HOME/noodlecart/save.db or ~/.local/share/noodlecart/save.db)",
     SetFile<&Options::save>},
    {"--seed", "N", "a value", "seed of the random source, for runs that repeat exactly", ReadSeed},
    {"--ads", "MODE", "a value",
     "the simulated ad network: online (default), offline or flaky;\n"
     "advertisements are the game's own and nothing leaves the machine",
     ReadAds},
    {"--screen", "WxH", "a value",
     "the screen's size in pixels: headless, the shape played and dumped at\n"
     "(default 1920x1080); with the window, its first size. The view is as\n"
     "wide as the shape, from 4:3 to 21:9; on a small screen (a phone's size\n"
     "in CSS pixels) the UI is drawn larger, to be read and tapped",
     ReadScreen},
    {"--stats", nullptr, nullptr,
     "print frame times, peak memory and start-up time at exit (with the\n"
     "window only: headless runs and --simulate print none)",
     SetFlag<&Options::stats>},
    {"--simulate", "DAYS", "a value",
     "play DAYS game days headless with a bot and print a line a day\n"
     "(without --save, on a fresh save that is removed afterwards)",
     ReadSimulate},
    {"--bot", "NAME", "a value", "steady (default), idle or greedy", ReadBot},
    {"--report", "FILE", "a value", "write a chart of money and bowls per day as SVG",
     SetFile<&Options::report>},
    {"--csv", "FILE", "a value", "write the day figures as CSV", SetFile<&Options::csv>},
    {"--seeds", "A-B", "a value",
     "play every seed from A to B, each on a fresh save, and print the\n"
     "milestones; --report draws median and 10-90 % bands and --csv\n"
     "holds every seed's days with the seed first",
     ReadLab<sim::ReadSeeds>},
    {"--jobs", "N", "a value", "seeds played at once (default: one per core)",
     ReadLab<sim::ReadJobs>},
    {"--shard", "K/N", "a value", "play only the K-th of N equal slices of the seeds",
     ReadLab<sim::ReadShard>},
    {"--compare", "DIR", "a data folder",
     "play the same seeds on the data folder DIR too and show both\n"
     "(its table goes to FILE-compare.csv)",
     SetCompare},
    {"--merge", "CSV...", "one or more CSV files",
     "report on the tables of slices as if one run had played them", AddMerged, true},
    {"--export-save", "FILE", "a file",
     "write the save's values to FILE as JSON (- for standard output);\n"
     "FILE must be a regular file that may be written, or not exist yet",
     SetSaveCommand<SaveCommand::Kind::Export>},
    {"--import-save", "FILE", "a file",
     "check FILE (- for standard input) and make it the save, keeping the\n"
     "old one as a backup",
     SetSaveCommand<SaveCommand::Kind::Import>},
    {"--reset-save", nullptr, nullptr, "start afresh, keeping the old save as a backup",
     SetSaveCommand<SaveCommand::Kind::Reset>},
    {"--version", nullptr, nullptr, "print the game's version", SetFlag<&Options::version>},
    {"--help", nullptr, nullptr, "print this help", SetFlag<&Options::help>},
    {"-h", nullptr, nullptr, "", SetFlag<&Options::help>},
};

// Exact match only: "--see" and "--seed=5" are both unknown. The pointer stays valid for the whole
// run, as it points into kOptions.
const OptionForm* FindOption(std::string_view name) {
  for (const OptionForm& form : kOptions) {
    if (name == form.name) return &form;
  }
  return nullptr;
}

// The rules across options, once each has been read.
bool CheckTogether(Options& options, std::string& error) {
  const bool simulating = options.simulateDays > 0;
  const bool saveCommand = options.saveCommand.kind != SaveCommand::Kind::None;
  const bool merging = options.lab.Merging();
  const std::string lab = sim::LabConflict(
      options.lab,
      {simulating, options.seed.has_value(), !options.save.empty(), !options.csv.empty()});
  // The first rule that matches gives the message, so the lab's own conflicts come before the
  // rest. A merge may carry --bot, --report and --csv without --simulate.
  if (!lab.empty()) {
    error = lab;
  } else if (!simulating && !merging &&
             (options.bot || !options.report.empty() || !options.csv.empty())) {
    error = "--bot, --report and --csv go with --simulate DAYS";
  } else if (simulating && (options.headless || !options.script.empty())) {
    error = "--simulate plays by itself: leave out --headless and --script";
  } else if (options.headless && options.script.empty() && !simulating && !merging) {
    error = "--headless needs --script FILE";
  } else if (saveCommand && simulating) {
    error = "a save command does not play; leave out --simulate";
  } else if (saveCommand && !options.script.empty()) {
    error = "a save command does not play a script; leave out --script";
  }
  // Must stay below the checks: set earlier, it would make every --simulate run look as if
  // --headless had been given too, and be refused.
  if (simulating || merging) options.headless = true;
  // Relies on `error` being empty on entry, since no branch clears it.
  return error.empty();
}

// "  --seed N        seed of ..." with the text's later lines under its first.
std::string HelpRows() {
  // "  --seed N" is 10 characters and gets 8 spaces; "  --export-save FILE" is 20, so its text
  // starts on the next line. A head of exactly 18 also moves down, which keeps at least one space
  // before the text.
  constexpr std::size_t kTextColumn = 18;
  const std::string indent(kTextColumn, ' ');
  std::string rows;
  for (const OptionForm& form : kOptions) {
    if (form.help.empty()) continue;
    std::string head =
        std::string("  ") + form.name + (form.value ? std::string(" ") + form.value : "");
    rows += head.size() < kTextColumn ? head + std::string(kTextColumn - head.size(), ' ')
                                      : head + "\n" + indent;
    for (char c : form.help) rows += c == '\n' ? "\n" + indent : std::string(1, c);
    rows += "\n";
  }
  return rows;
}

// The word after the option at argv[i], moving i past it; an option or nothing in its place
// ("--export-save --save x.db") is a missing value, and an empty one is none.
bool TakeValue(int argc, char** argv, int& i, const OptionForm& form, std::string& value,
               std::string& error) {
  const std::string name = form.name;
  // Only a double dash counts as the next option, so the single "-" for standard input or output
  // is accepted as a value.
  if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
    error = name + " needs " + form.missing;
    return false;
  }
  value = argv[++i];
  // An empty path would be stored and then look like an option that was not given, because
  // CheckTogether tests file names with empty().
  if (value.empty()) error = name + " needs " + form.missing + ", not an empty one";
  return error.empty();
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(const std::string& text) {
  // Splits at the first small x: "1920x1080" gives "1920" and "1080", while "1920X1080" has none
  // and is refused.
  const std::size_t by = text.find('x');
  if (by == std::string::npos) return std::nullopt;
  std::optional<std::uint64_t> width =
      platform::ReadWholeNumber(text.substr(0, by), kLargestScreenSide);
  std::optional<std::uint64_t> height =
      platform::ReadWholeNumber(text.substr(by + 1), kLargestScreenSide);
  // The reader is given only an upper limit, so a zero side is ruled out here.
  if (!width || !height || *width < 1 || *height < 1) return std::nullopt;
  return ScreenSize{static_cast<int>(*width), static_cast<int>(*height)};
}

// The caller passes `error` in empty: with no words after the program name nothing here resets it,
// and old text would count as a failure.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  // Rows already seen. A second --stats is harmless, but a second --merge is refused because it
  // takes a value; further tables follow the first one.
  std::set<const OptionForm*> given;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    const OptionForm* form = FindOption(name);
    if (!form) {
      error = "unknown option '" + std::string(name) + "'";
      return false;
    }
    // Which of two values was meant cannot be known, so neither is taken.
    if (!given.insert(form).second && form->value) {
      error = std::string(name) + " is given twice; give it once";
      return false;
    }
    std::string value;
    if (form->value && !TakeValue(argc, argv, i, *form, value, error)) return false;
    error = form->read(options, value);
    // With "--merge a.csv b.csv --csv out.csv", TakeValue has taken a.csv, this loop takes b.csv,
    // and --csv ends it.
    while (error.empty() && form->many && i + 1 < argc &&
           !std::string_view(argv[i + 1]).starts_with("--")) {
      error = form->read(options, argv[++i]);
    }
    if (!error.empty()) return false;
  }
  return CheckTogether(options, error);
}

std::string HelpText() {
  return std::string(kForms) + "\n" + HelpRows() + "\n" + kEnvironment + "\n" + kExitStatuses;
}

std::string UsageText() {
  return std::string(kForms) + "Run 'noodlecart --help' for the options.\n";
}

}  // namespace app
