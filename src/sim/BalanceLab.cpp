/*
 * Runs a balance experiment: it plays a range of seeds, or merges tables from earlier runs, and
 * reports the outcome. RunLab picks the mode, checks its input, sweeps the current data folder and
 * then, if asked, a second one. Sweep fills a DataSet with rows and goals, and Report turns one or
 * two of them into a chart, CSV tables and a milestone table. The data folder is chosen by an
 * environment variable shared by the whole process, so the two sweeps run one after the other, and
 * goals are read while the sweep's own folder is still set.
 */
#include "sim/BalanceLab.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <unistd.h>

#include "platform/core/QuitSignal.h"
#include "platform/data/AssetsDir.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "scenes/MainSceneValues.h"
#include "scenes/SceneList.h"
#include "sim/BandChart.h"
#include "sim/Milestones.h"
#include "sim/SeedPool.h"
#include "sim/ShopOffers.h"

namespace sim {

namespace {

// The exit status for input that cannot be used. RunLab returns 1 when a bot stopped or a file
// could not be written, and 0 when all went well.
constexpr int kBadInput = 2;
constexpr const char* kAssetsVariable = "NOODLECART_ASSETS";

// Points the game's data folder at `folder` while it lives. Set and reset only
// while no seed plays, since every seed reads the folder as it boots.
class DataFolder {
 public:
  explicit DataFolder(const std::string& folder) {
    const char* old = std::getenv(kAssetsVariable);
    // Copied before setenv, which may invalidate the pointer getenv returned. The optional keeps
    // "was not set" apart from "was set to an empty string", so the destructor restores the right
    // one.
    if (old) before = old;
    setenv(kAssetsVariable, folder.c_str(), 1);
  }
  ~DataFolder() {
    if (before) {
      setenv(kAssetsVariable, before->c_str(), 1);
    } else {
      unsetenv(kAssetsVariable);
    }
  }
  // A copy would restore the variable a second time, possibly while another folder is in use.
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

 private:
  std::optional<std::string> before;
};

int Bad(const std::string& what) {
  std::fprintf(stderr, "noodlecart: %s\n", what.c_str());
  return kBadInput;
}

// The current data folder's idea of all tables and every upgrade at its maximum.
Goals ReadGoals() {
  const scenes::MainSceneValues values = scenes::MainSceneValues::Read(
      platform::LoadDataFile(platform::AssetsDir(), "scenes/main.json"));
  return {static_cast<int>(values.tables.size()), ShopOffers(values).MaximumLevels()};
}

// Every data file of the current folder read as the game reads it.
bool CheckData(std::string& error) {
  // The loaded data is thrown away; only success or the error text matters. The folder is added to
  // the text because a comparison has two folders with the same file names.
  platform::Localization localization;
  auto sceneList = scenes::MakeSceneList();
  platform::SimulatedAdSettings adSettings;
  if (scenes::LoadGameData(localization, sceneList, adSettings, error)) return true;
  error += " (in the data folder " + platform::AssetsDir().string() + ")";
  return false;
}

// A path ending in a slash has no file name, so its parent's is used: "data/night/" gives "night".
// For "/" both are empty and the path itself is returned.
std::string FolderName(const std::filesystem::path& folder) {
  const std::filesystem::path clean = folder.lexically_normal();
  const std::string name =
      clean.has_filename() ? clean.filename().string() : clean.parent_path().filename().string();
  return name.empty() ? clean.string() : name;
}

// One data set's sweep and what is known of it.
struct DataSet {
  std::string name;
  std::vector<LabRow> rows;
  Goals goals;
};

bool WriteOrSay(const std::string& path, const std::string& text, const char* what) {
  std::string reason;
  // An empty path means the file was not asked for and counts as success.
  if (path.empty() || WriteFile(path, text, reason)) return true;
  std::fprintf(stderr, "noodlecart: cannot write the %s '%s': %s\n", what, path.c_str(),
               reason.c_str());
  return false;
}

// Names the first and last group's seed and does not show gaps: groups for seeds 1, 2 and 9 give
// "3 seeds (1-9)".
std::string Seeds(const std::vector<LabRow>& rows) {
  const std::vector<std::vector<const LabRow*>> seeds = BySeed(rows);
  if (seeds.empty()) return "no seeds";
  return std::to_string(seeds.size()) + (seeds.size() == 1 ? " seed" : " seeds") + " (" +
         std::to_string(seeds.front().front()->seed) + "-" +
         std::to_string(seeds.back().front()->seed) + ")";
}

// Gives 0 when there are no rows, as for an empty slice.
int LastDay(const std::vector<LabRow>& rows) {
  int last = 0;
  for (const LabRow& row : rows) last = std::max(last, row.day);
  return last;
}

// The chart, the tables and the milestones; false when a file could not be written.
bool Report(const std::vector<DataSet>& sets, const SimOptions& run, const std::string& who) {
  bool written = true;
  if (!run.report.empty()) {
    std::vector<BandSet> bands;
    // Each band keeps a pointer to its set's rows, so the loop has to go by reference: a copy
    // would be gone before the chart is drawn.
    for (const DataSet& set : sets) bands.push_back({sets.size() > 1 ? set.name : "", &set.rows});
    const std::string title =
        who + ", " + Seeds(sets[0].rows) + ", " + std::to_string(LastDay(sets[0].rows)) + " days";
    // The write stands before `&& written` so that it is tried even after an earlier one failed.
    // The same order is used for the tables below.
    written = WriteOrSay(run.report, BandChart(bands, title), "chart") && written;
  }
  if (!run.csv.empty()) {
    written = WriteOrSay(run.csv, LabCsvText(sets[0].rows), "table") && written;
    if (sets.size() > 1) {
      written = WriteOrSay(CompareTablePath(run.csv), LabCsvText(sets[1].rows), "table") && written;
    }
  }
  const std::vector<MilestoneSpread> first = Milestones(sets[0].rows, sets[0].goals);
  if (sets.size() > 1) {
    const std::vector<MilestoneSpread> other = Milestones(sets[1].rows, sets[1].goals);
    std::printf("%s  |  %s\n", sets[0].name.c_str(), sets[1].name.c_str());
    std::fputs(MilestoneTable(first, &other).c_str(), stdout);
  } else {
    std::fputs(MilestoneTable(first).c_str(), stdout);
  }
  std::fflush(stdout);
  return written;
}

// Plays nothing: the rows come from the listed files, but the goals come from the current data
// folder, so that should be the one the tables were made with. The first unreadable file ends the
// merge before anything is written.
int Merge(const LabOptions& lab, const SimOptions& run, bool botNamed) {
  DataSet set;
  std::string error;
  for (const std::string& file : lab.merge) {
    if (!ReadLabCsv(file, set.rows, error)) return Bad(error);
  }
  if (!SortRows(set.rows, error)) return Bad(error);
  set.goals = ReadGoals();
  set.name = FolderName(platform::AssetsDir());
  const std::string who = botNamed ? std::string(BotName(run.bot)) + " bot" : "merged tables";
  return Report({set}, run, who) ? 0 : 1;
}

// Plays the seeds on the current data folder; false when a seed's bot got stuck.
bool Sweep(const SeedRange& seeds, const LabOptions& lab, const SimOptions& run,
           platform::AdNetwork ads, DataSet& set, double& cpuSeconds) {
  // `set.name` must be filled in before this call, since the progress label uses it when two
  // folders are compared. Without a comparison the label stays empty.
  PoolOptions pool;
  pool.days = run.days;
  pool.bot = run.bot;
  pool.ads = ads;
  pool.jobs = lab.jobs > 0 ? lab.jobs : DefaultJobs();
  // Progress is shown only when stderr is a terminal, which keeps it out of log files.
  pool.progress = isatty(STDERR_FILENO) != 0;
  pool.label = lab.compare.empty() ? "" : set.name + ": ";
  const std::vector<SeedResult> results = PlaySeeds(seeds, pool);
  bool ok = true;
  for (const SeedResult& result : results) {
    // Added before the check for failure, so stopped seeds count towards the CPU time too. The
    // total carries over from one sweep to the next.
    cpuSeconds += result.cpuSeconds;
    if (result.ok) continue;
    std::fprintf(stderr, "noodlecart: seed %u: the %s bot stopped: %s\n", result.seed,
                 BotName(run.bot), result.problem.c_str());
    // Goes on with the other seeds, so each one that stopped is named and the results still reach
    // the report.
    ok = false;
  }
  set.rows = RowsOf(results);
  set.goals = ReadGoals();
  return ok;
}

}  // namespace

// Puts the second set's table beside the first: "out/run.csv" gives "out/run-compare.csv".
std::string CompareTablePath(const std::string& csv) {
  std::filesystem::path path(csv);
  return (path.parent_path() / (path.stem().string() + "-compare" + path.extension().string()))
      .string();
}

// `lab.seeds` must be set unless there are tables to merge, because it is dereferenced unchecked.
int RunLab(const LabOptions& lab, const SimOptions& run, platform::AdNetwork ads, bool botNamed) {
  if (!lab.merge.empty()) return Merge(lab, run, botNamed);
  SeedRange seeds = *lab.seeds;
  bool empty = false;
  if (lab.shard) seeds = ShardSeeds(seeds, *lab.shard, empty);
  std::vector<DataSet> sets(1);
  sets[0].name = FolderName(platform::AssetsDir());
  if (!lab.compare.empty()) {
    std::error_code ignored;
    // The overload with an error code returns false for a missing or unreadable path instead of
    // throwing, so such a path gets the message below.
    if (!std::filesystem::is_directory(lab.compare, ignored)) {
      return Bad("--compare needs a data folder: '" + lab.compare + "' is not one");
    }
    // Lives only to the end of this block, so the first sweep runs on the original folder again.
    // Checking the second folder now reports bad data before the first sweep has spent its time.
    DataFolder folder(lab.compare);
    std::string error;
    if (!CheckData(error)) return Bad(error);
    sets.emplace_back();
    sets[1].name = FolderName(lab.compare);
    // Two folders may share a last name, such as "a/assets" and "b/assets"; the suffix tells their
    // columns and bands apart.
    if (sets[1].name == sets[0].name) sets[1].name += " (compared)";
  }
  // A slice can be empty when there are more slices than seeds. It still writes its report, and
  // that alone decides the exit status.
  if (empty) {
    std::fprintf(stderr, "noodlecart: slice %d of %d holds no seed\n", lab.shard->k, lab.shard->n);
    for (DataSet& set : sets) set.goals = ReadGoals();
    return Report(sets, run, std::string(BotName(run.bot)) + " bot") ? 0 : 1;
  }
  platform::InstallQuitSignals();
  const auto start = std::chrono::steady_clock::now();
  double cpuSeconds = 0.0;
  bool ok = Sweep(seeds, lab, run, ads, sets[0], cpuSeconds);
  // After a quit signal the second sweep is skipped, but what was played is still reported.
  if (sets.size() > 1 && !platform::QuitSignalled()) {
    DataFolder folder(lab.compare);
    // Sweep stands first so that a stopped bot in the first set does not prevent the second from
    // being played.
    ok = Sweep(seeds, lab, run, ads, sets[1], cpuSeconds) && ok;
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::size_t played =
      BySeed(sets[0].rows).size() + (sets.size() > 1 ? BySeed(sets[1].rows).size() : 0);
  // Goes to stderr, leaving stdout to the milestone tables. With no seed played the average is
  // given as 0 instead of dividing by zero.
  std::fprintf(stderr, "played %zu seeds of %d days in %.1f s, %.3f CPU s a seed, on %d jobs\n",
               played, run.days, wall, played ? cpuSeconds / static_cast<double>(played) : 0.0,
               lab.jobs > 0 ? lab.jobs : DefaultJobs());
  const bool written = Report(sets, run, std::string(BotName(run.bot)) + " bot");
  return ok && written ? 0 : 1;
}

}  // namespace sim
