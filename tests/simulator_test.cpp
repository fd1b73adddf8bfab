// The balance simulator as a designer meets it: one clear line for a wrong
// argument, the same figures for the same seed, and the days done so far kept
// when the run is interrupted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;

// A missing file and an empty one both come back as an empty string. The temporary stream lives
// until the end of the statement, long enough for the copy.
std::string ReadAll(const std::filesystem::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// The status is the program's exit code, already taken out of what std::system returns.
struct Finished {
  int status;
  std::string out;
  std::string err;
};

// The shell splits args into words, so one string can carry several options. Both output files are
// overwritten by the next run in the same folder, which is why their contents are returned by
// value.
Finished RunGame(const testsupport::TempFolder& dir, const std::string& args) {
  const std::string command = std::string(NOODLECART_BINARY) + " " + args + " >" +
                              (dir / "out.txt").string() + " 2>" + (dir / "err.txt").string();
  const int status = std::system(command.c_str());
  return {WEXITSTATUS(status), ReadAll(dir / "out.txt"), ReadAll(dir / "err.txt")};
}

// Counts the lines that begin with start, which is itself a regular expression: "[12]," counts the
// rows of days 1 and 2.
int Lines(const std::string& text, const std::string& start) {
  const std::regex line("(^|\n)" + start);
  return static_cast<int>(
      std::distance(std::sregex_iterator(text.begin(), text.end(), line), std::sregex_iterator()));
}

TEST(Simulator, AWrongArgumentGetsOneLineThatSaysWhat) {
  struct Case {
    const char* args;
    const char* says;
  };
  for (const Case c : {
           Case{"--simulate 0", "--simulate needs a number of days from 1 to 100000, not '0'"},
           Case{"--simulate many",
                "--simulate needs a number of days from 1 to 100000, not 'many'"},
           Case{"--simulate 3 --bot lazy", "--bot needs steady, idle or greedy, not 'lazy'"},
           Case{"--bot idle", "--bot, --report and --csv go with --simulate DAYS"},
           Case{"--csv days.csv", "--bot, --report and --csv go with --simulate DAYS"},
           Case{"--simulate 3 --headless --script x.txt",
                "--simulate plays by itself: leave out --headless and --script"},
           Case{"--simulate 3 --report", "--report needs a value"},
           Case{"--simulate 3 --reset-save", "a save command does not play; leave out --simulate"},
       }) {
    testsupport::TempFolder dir;
    const Finished run = RunGame(dir, c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    // Only the first line of the error output is compared. If there is no line break, find gives
    // npos and substr takes the whole text.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), std::string("noodlecart: ") + c.says)
        << c.args;
    // A refused command must print no results, so a script reading the output gets nothing to
    // mistake for figures.
    EXPECT_EQ(run.out, "") << c.args;
  }
}

// Two days of the greedy bot: a line a day, the table and the chart, all the
// same again for the same seed; the second day opens with the mini-games.
TEST(Simulator, TheSameSeedGivesTheSameDaysTableAndChart) {
  testsupport::TempFolder dir;
  std::string csv[2], svg[2], out[2];
  for (int i = 0; i < 2; ++i) {
    // Each run writes its own table and chart, so the second can't overwrite what the first is
    // compared with.
    const std::string n = std::to_string(i);
    const Finished run = RunGame(dir, "--simulate 2 --bot greedy --seed 5 --csv " +
                                          (dir / ("days" + n + ".csv")).string() + " --report " +
                                          (dir / ("days" + n + ".svg")).string());
    ASSERT_EQ(run.status, 0) << run.err;
    csv[i] = ReadAll(dir / ("days" + n + ".csv"));
    svg[i] = ReadAll(dir / ("days" + n + ".svg"));
    out[i] = run.out;
  }
  EXPECT_EQ(csv[0], csv[1]);
  EXPECT_EQ(svg[0], svg[1]);
  EXPECT_EQ(out[0], out[1]);
  EXPECT_EQ(Lines(out[0], "day [12]: money [0-9]+, bowls [0-9]+, rating [0-9.]+, refused "), 2)
      << out[0];
  EXPECT_EQ(Lines(csv[0], "[12],"), 2) << csv[0];
  std::smatch games;
  // Takes the last column of day 2, and the pattern also demands that this row ends the file.
  ASSERT_TRUE(std::regex_search(csv[0], games, std::regex("\n2,[^\n]*,([0-9]+)\n$"))) << csv[0];
  EXPECT_GT(std::stoll(games[1].str()), 0) << "the greedy bot paid for no game: " << csv[0];
  for (const char* label : {"money at the day's close", "bowls sold that day", "game day"}) {
    EXPECT_THAT(svg[0], HasSubstr(label));
  }
  EXPECT_EQ(Lines(svg[0], "<polyline"), 2);
}

// Ctrl-C in the middle of a long run: it stops, and the table holds exactly
// the days it printed.
TEST(Simulator, AnInterruptedRunKeepsTheDaysDone) {
  testsupport::TempFolder dir;
  const std::string csv = (dir / "days.csv").string();
  const std::string out = (dir / "out.txt").string();
  // The temporary stream closes at the end of this statement, so the script is complete before
  // bash reads it. It waits for day 2 before it interrupts, and its closing wait hands on the
  // game's exit status. A background job of such a shell starts with SIGINT ignored, so the run
  // stops only through a handler of the program's own.
  std::ofstream(dir / "run.sh") << NOODLECART_BINARY << " --simulate 100000 --seed 3 --csv " << csv
                                << " >" << out << " 2>" << (dir / "err.txt").string() << " &\n"
                                << "pid=$!\n"
                                << "while ! grep -q '^day 2:' " << out
                                << " 2>/dev/null; do sleep 0.1; done\n"
                                << "kill -INT $pid\n"
                                << "wait $pid\n";
  const int status = std::system(("bash " + (dir / "run.sh").string()).c_str());
  // An interrupted run counts as a success.
  EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(dir / "err.txt");
  const int days = Lines(ReadAll(dir / "out.txt"), "day [0-9]+:");
  EXPECT_GE(days, 2);
  // Fewer days than asked for shows that the signal cut the run short.
  EXPECT_LT(days, 100000);
  EXPECT_EQ(Lines(ReadAll(csv), "[0-9]+,"), days);
}

}  // namespace
