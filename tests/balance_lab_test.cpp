// The balance lab as a designer meets it: many seeds give exactly the days of
// single runs, whatever the number of threads; slices merge into the run that
// played them all; a second data folder is checked and charted beside the
// first; wrong arguments and bad tables get one line that says what.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/AssetsDir.h"
#include "support/DataEdits.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;
using testsupport::Read;

// The game with TMPDIR inside the test's folder, so that the seeds' saves are
// made there and seen to go.
int Game(const testsupport::TempFolder& dir, const std::string& args) {
  std::filesystem::create_directories(dir / "tmp");
  const std::string command = "TMPDIR=" + (dir / "tmp").string() + " " + NOODLECART_BINARY + " " +
                              args + " >" + (dir / "out.txt").string() + " 2>" +
                              (dir / "err.txt").string();
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// Seed k's rows of a seeded table, without the seed column, under the header
// of a single run's table.
std::string RowsOfSeed(const std::string& table, int seed) {
  std::istringstream lines(table);
  std::string line, out;
  std::getline(lines, line);
  out = line.substr(line.find(',') + 1) + "\n";
  const std::string start = std::to_string(seed) + ",";
  while (std::getline(lines, line)) {
    if (line.starts_with(start)) out += line.substr(start.size()) + "\n";
  }
  return out;
}

bool Empty(const std::filesystem::path& folder) {
  return std::filesystem::is_empty(folder);
}

TEST(BalanceLab, AWrongArgumentGetsOneLineThatSaysWhat) {
  struct Case {
    const char* args;
    const char* says;
  };
  const char* const kFreshSaves =
      "--seeds plays every seed on a fresh save of its own: leave out --seed and --save";
  for (const Case c : {
           Case{"--simulate 2 --seeds 1-3 --seed 4", kFreshSaves},
           Case{"--simulate 2 --seeds 1-3 --save x.db", kFreshSaves},
           Case{"--simulate 2 --seeds 3-1",
                "--seeds needs a range A-B of whole numbers with A <= B, not '3-1'"},
           Case{"--simulate 2 --seeds 7",
                "--seeds needs a range A-B of whole numbers with A <= B, not '7'"},
           Case{"--seeds 1-3", "--seeds goes with --simulate DAYS"},
           Case{"--simulate 2 --jobs 4", "--jobs, --compare and --shard go with --seeds A-B"},
           Case{"--simulate 2 --seeds 1-4 --jobs 0",
                "--jobs needs a number from 1 to 1024, not '0'"},
           Case{"--simulate 2 --seeds 1-4 --shard 5/4 --csv a.csv",
                "--shard needs K/N with 1 <= K <= N, not '5/4'"},
           Case{"--simulate 2 --seeds 1-4 --shard 1/4", "--shard needs --csv FILE for its slice"},
           Case{"--merge", "--merge needs one or more CSV files"},
           Case{"--merge a.csv --simulate 2",
                "--merge only reads tables: leave out --simulate, --seeds, --jobs, --compare and "
                "--shard"},
       }) {
    testsupport::TempFolder dir;
    EXPECT_EQ(Game(dir, c.args), 2) << c.args;
    EXPECT_EQ(FirstLine(Read(dir / "err.txt")), std::string("noodlecart: ") + c.says) << c.args;
    EXPECT_EQ(Read(dir / "out.txt"), "") << c.args;
  }
}

// Four seeds of two days on four threads and on one: the same table, and each
// seed's rows are byte for byte the table of a single run with that seed. No
// seed's save is left behind.
TEST(BalanceLab, EverySeedPlaysTheDaysOfItsSingleRunOnAnyNumberOfThreads) {
  testsupport::TempFolder dir;
  for (const char* jobs : {"1", "4"}) {
    ASSERT_EQ(Game(dir, std::string("--simulate 2 --seeds 5-8 --jobs ") + jobs + " --csv " +
                            (dir / ("jobs" + std::string(jobs) + ".csv")).string()),
              0)
        << Read(dir / "err.txt");
    EXPECT_TRUE(Empty(dir / "tmp")) << "a seed's save folder was left";
  }
  const std::string table = Read(dir / "jobs4.csv");
  EXPECT_EQ(Read(dir / "jobs1.csv"), table);
  EXPECT_TRUE(table.starts_with("seed,day,money,")) << table;
  for (int seed : {5, 8}) {
    const std::filesystem::path single = dir / ("seed" + std::to_string(seed) + ".csv");
    ASSERT_EQ(
        Game(dir, "--simulate 2 --seed " + std::to_string(seed) + " --csv " + single.string()), 0);
    EXPECT_EQ(RowsOfSeed(table, seed), Read(single)) << "seed " << seed;
  }
}

// Six seeds in four slices of one or two, merged, are the run of all six:
// the same table, chart and milestones. Two copies of a slice are refused.
TEST(BalanceLab, MergedSlicesMakeTheReportOfOneRun) {
  testsupport::TempFolder dir;
  std::string slices;
  for (int k = 1; k <= 4; ++k) {
    const std::string slice = (dir / ("slice" + std::to_string(k) + ".csv")).string();
    ASSERT_EQ(Game(dir, "--simulate 2 --seeds 1-6 --jobs 2 --shard " + std::to_string(k) +
                            "/4 --csv " + slice),
              0)
        << Read(dir / "err.txt");
    slices += " " + slice;
  }
  EXPECT_EQ(Game(dir, "--simulate 2 --seeds 1-6 --csv " + (dir / "one.csv").string() +
                          " --report " + (dir / "one.svg").string()),
            0);
  const std::string oneRun = Read(dir / "out.txt");
  EXPECT_EQ(Game(dir, "--merge" + slices + " --bot steady --csv " + (dir / "merged.csv").string() +
                          " --report " + (dir / "merged.svg").string()),
            0)
      << Read(dir / "err.txt");
  EXPECT_EQ(Read(dir / "merged.csv"), Read(dir / "one.csv"));
  EXPECT_EQ(Read(dir / "merged.svg"), Read(dir / "one.svg"));
  EXPECT_EQ(Read(dir / "out.txt"), oneRun);
  EXPECT_THAT(oneRun, HasSubstr("one table"));
  EXPECT_THAT(oneRun, HasSubstr("0 of 6"));
  EXPECT_THAT(Read(dir / "one.svg"), HasSubstr("band 10–90 %"));

  EXPECT_EQ(Game(dir, "--merge" + slices + " " + (dir / "slice2.csv").string()), 2);
  EXPECT_EQ(FirstLine(Read(dir / "err.txt")),
            "noodlecart: seed 2 has day 1 twice: are two tables of the same slice merged?");
}

TEST(BalanceLab, AMergedTableThatIsNotOneIsNamedWithItsLine) {
  testsupport::TempFolder dir;
  struct Case {
    const char* what;
    const char* text;
    const char* says;  // after "noodlecart: FILE:"
  };
  const std::string header =
      "seed,day,money,bowls,rating,refusals,giveups,tables,levels,spent_tables,"
      "spent_ingredients,spent_equipment,spent_cart,spent_patience,spent_spawn,spent_stock,"
      "spent_games\n";
  const std::string good =
      "3,1,299500,85,0.100,0,1,0,\"1,1,1,1/1,1,1/1/1/1\",0,0,0,0,0,0,69300,0\n";
  for (const Case c : {
           Case{"a single run's table", "day,money\n1,2\n", "1: not a table of a --seeds run"},
           Case{"a short row", "3,1,299500\n", "3: 3 fields where a row has 17"},
           Case{"a word for a number", "3,1,lots,85,0.100,0,1,0,\"1\",0,0,0,0,0,0,0,0\n",
                "3: a field that is not a number where one is due"},
       }) {
    const std::filesystem::path table = dir / "bad.csv";
    std::ofstream(table) << (std::string(c.text).starts_with("day") ? "" : header + good) << c.text;
    EXPECT_EQ(Game(dir, "--merge " + table.string()), 2) << c.what;
    EXPECT_THAT(FirstLine(Read(dir / "err.txt")),
                HasSubstr("noodlecart: " + table.string() + ":" + c.says))
        << c.what;
  }
}

// The same seeds on a copy of the data whose bowls sell for twice the price:
// the first data set's table is that of a run without the copy, the second's
// has more money, the chart draws both, the milestones show the shift. A copy
// that breaks a rule is refused as the shipped data would be.
TEST(BalanceLab, ASecondDataFolderIsPlayedChartedAndCheckedBesideTheFirst) {
  testsupport::TempFolder dir;
  const std::filesystem::path dear = dir / "dear";
  std::filesystem::copy(platform::AssetsDir(), dear, std::filesystem::copy_options::recursive);
  const std::string main = testsupport::Shipped("scenes/main.json");
  std::ofstream(dear / "scenes/main.json", std::ios::trunc)
      << testsupport::Replaced(main, "\"hargaDasarMieAyam\": 3000", "\"hargaDasarMieAyam\": 6000");
  ASSERT_EQ(Game(dir, "--simulate 2 --seeds 1-2 --csv " + (dir / "plain.csv").string()), 0);
  ASSERT_EQ(Game(dir, "--simulate 2 --seeds 1-2 --compare " + dear.string() + " --csv " +
                          (dir / "both.csv").string() + " --report " + (dir / "both.svg").string()),
            0)
      << Read(dir / "err.txt");
  EXPECT_EQ(Read(dir / "both.csv"), Read(dir / "plain.csv"));
  const std::string dearer = Read(dir / "both-compare.csv");
  ASSERT_FALSE(dearer.empty());
  const auto money = [](const std::string& table) {
    std::smatch m;
    std::regex_search(table, m, std::regex("\n1,1,([0-9]+),"));
    return std::stoll(m[1].str());
  };
  EXPECT_GT(money(dearer), money(Read(dir / "plain.csv")));
  const std::string svg = Read(dir / "both.svg");
  const std::regex polygon("<polygon");
  EXPECT_EQ(
      std::distance(std::sregex_iterator(svg.begin(), svg.end(), polygon), std::sregex_iterator()),
      4);
  EXPECT_THAT(svg, HasSubstr("dear"));
  EXPECT_THAT(Read(dir / "out.txt"), HasSubstr("median shift"));

  std::ofstream(dear / "scenes/main.json", std::ios::trunc)
      << testsupport::Replaced(main, "\"hargaDasarMieAyam\": 3000", "\"hargaDasarMieAyam\": \"x\"");
  EXPECT_EQ(Game(dir, "--simulate 2 --seeds 1-2 --compare " + dear.string()), 2);
  const std::string err = FirstLine(Read(dir / "err.txt"));
  EXPECT_THAT(err, HasSubstr("noodlecart: bad data file: "));
  EXPECT_THAT(err, HasSubstr("hargaDasarMieAyam"));
  EXPECT_THAT(err, HasSubstr("(in the data folder " + dear.string() + ")"));
  EXPECT_EQ(Game(dir, "--simulate 2 --seeds 1-2 --compare " + (dir / "nowhere").string()), 2);
  EXPECT_EQ(FirstLine(Read(dir / "err.txt")), "noodlecart: --compare needs a data folder: '" +
                                                  (dir / "nowhere").string() + "' is not one");
}

}  // namespace
