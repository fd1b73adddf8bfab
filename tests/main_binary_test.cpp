// The executable answers --help and refuses what it does not know.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/data/AssetsDir.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

// The arguments go through a shell, so quoting is the caller's job. Output is discarded and only
// the exit status comes back. testsupport::RunGame, used further down, takes a folder as well,
// where the tests then read err.txt and out.txt.
int RunGame(const std::string& args) {
  std::string command = std::string(NOODLECART_BINARY) + " " + args + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WEXITSTATUS(status);
}

TEST(MainBinary, HelpAndBadArguments) {
  EXPECT_EQ(RunGame("--help"), 0);
  EXPECT_EQ(RunGame("--no-such-option"), 2);
}

// A scene-values file with a key taken out stops the game before the save is
// opened: exit status 2 and one line naming the file and the place.
TEST(MainBinary, ABrokenSceneFileStopsTheGameBeforeTheSaveIsOpened) {
  struct Case {
    const char* file;
    const char* pointer;  // taken out
    const char* place;    // named in the message
  };
  // The place differs from the key taken out in two cases. Erasing /slot/gambar/3 moves later
  // elements down and leaves the array one short, so the message names /slot/gambar. Erasing
  // /ribu/en leaves an entry without one language, and the message names /ribu.
  for (Case c :
       {Case{"scenes/hud.json", "/panelQuit/quit", "/panelQuit/quit"},
        Case{"scenes/loading.json", "/logo", "/logo"},
        Case{"scenes/main.json", "/street/patience/maxLevel", "/street/patience/maxLevel"},
        Case{"scenes/main.json", "/bungkusan/x", "/bungkusan/x"},
        Case{"scenes/minigames.json", "/slot/gambar/3", "/slot/gambar"},
        Case{"text/Text.json", "/ribu/en", "/ribu"}, Case{"text/UI.json", "/klaim", "/klaim"}}) {
    SCOPED_TRACE(c.file);
    // A new folder for each case keeps its removal the only defect and ensures no save.db is left
    // from the case before.
    testsupport::TempFolder folder;
    // The edit is made on a copy, so the shipped assets stay as they are. Without the recursive
    // option the subfolders scenes and text would not be copied.
    std::filesystem::copy(platform::AssetsDir(), folder / "assets",
                          std::filesystem::copy_options::recursive);
    std::ifstream in(folder / "assets" / c.file);
    nlohmann::ordered_json values = nlohmann::ordered_json::parse(in);
    in.close();
    nlohmann::ordered_json::json_pointer place(c.pointer);
    // This is a reference into values, so the erase below changes the document that is written
    // back. For "/logo" the parent pointer is empty and refers to the whole document.
    nlohmann::ordered_json& parent = values[place.parent_pointer()];
    if (parent.is_array()) {
      // An array element can only be erased by index, so the last token "3" is turned into the
      // number 3; erasing by key on an array throws.
      parent.erase(std::stoul(place.back()));
    } else {
      parent.erase(place.back());
    }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the game starts.
    std::ofstream(folder / "assets" / c.file) << values.dump(2);
    std::ofstream(folder / "script.txt") << "frames 10\n";

    // The variable assignment in front applies to this one command only. The single quotes keep a
    // path with spaces in one piece.
    std::string command =
        "NOODLECART_ASSETS='" + (folder / "assets").string() + "' " + NOODLECART_BINARY +
        " --headless --script '" + (folder / "script.txt").string() + "' --save '" +
        (folder / "save.db").string() + "' 2>'" + (folder / "err.txt").string() + "' >/dev/null";
    int status = std::system(command.c_str());
    std::stringstream err;
    err << std::ifstream(folder / "err.txt").rdbuf();
    EXPECT_EQ(WEXITSTATUS(status), 2) << err.str();
    // The match stops after "expected ", leaving the wording of what was expected free to change.
    EXPECT_THAT(err.str(), testing::HasSubstr(std::string("noodlecart: bad data file: ") + c.file +
                                              ": at " + c.place + ": expected "));
    EXPECT_FALSE(std::filesystem::exists(folder / "save.db"));
  }
}

// Two values for one option, or a number with a sign or a space, cannot be known to mean
// what was meant: status 2 and one line, before anything is played.
TEST(MainBinary, RepeatedOptionsAndNumbersWithASignOrSpaceAreRefused) {
  testsupport::TempFolder folder;
  std::ofstream(folder / "script.txt") << "quit\n";
  const std::string play = "--headless --script '" + (folder / "script.txt").string() +
                           "' --save '" + (folder / "save.db").string() + "' ";
  // The shared arguments must work with one seed first; otherwise the refusals below could come
  // from them and not from what each case adds. This run may create save.db, so the check at the
  // end looks at other.db.
  ASSERT_EQ(testsupport::RunGame(folder.Path(), play + "--seed 5"), 0)
      << testsupport::Read(folder / "err.txt");
  struct Case {
    std::string args;
    const char* says;
  };
  const std::string other = "--save '" + (folder / "other.db").string() + "'";
  for (const Case& c : {
           Case{play + "--seed 5 --seed 6", "--seed is given twice"},
           Case{play + other, "--save is given twice"},
           Case{play + "--ads online --ads offline", "--ads is given twice"},
           Case{"--simulate 2 --simulate 3 " + other, "--simulate is given twice"},
           Case{play + "--seed +5", "--seed needs a whole number from 0 to 4294967295, not '+5'"},
           Case{play + "--seed ' 5'", "--seed needs a whole number from 0 to 4294967295, not ' 5'"},
           Case{play + "--seed '5 '", "--seed needs a whole number"},
           Case{"--simulate +2 " + other, "--simulate needs a number of days from 1 to 100000"},
           Case{play + "--screen 1920",
                "--screen needs a size WxH of whole numbers from 1 to 16384"},
           Case{play + "--screen 0x1080", "--screen needs a size WxH"},
           Case{play + "--screen 1920x1080x2", "--screen needs a size WxH"},
           Case{play + "--screen 99999x1080", "--screen needs a size WxH"},
       }) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(testsupport::RunGame(folder.Path(), c.args), 2);
    const std::string err = testsupport::Read(folder / "err.txt");
    EXPECT_THAT(err, testing::StartsWith(std::string("noodlecart: ") + c.says));
    // Each message starts with the program's name, so the same prefix after a line break would be
    // a second message.
    EXPECT_EQ(err.find("\nnoodlecart: "), std::string::npos) << "more than one message: " << err;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "other.db"));
}

// The exit status of the game with `args`, run in `folder`, whose standard output is a pipe
// nobody reads any more; its standard error goes to folder/err.txt.
int RunIntoAClosedPipe(const std::vector<std::string>& args, const std::filesystem::path& folder) {
  // The child changes directory before it opens this path, so the folder has to be absolute.
  const std::filesystem::path err = folder / "err.txt";
  int ends[2];
  if (pipe(ends) != 0) return -1;
  // The read end is closed before the fork so that neither process holds it. If one did, a short
  // output would fit in the pipe's buffer and the write would succeed.
  close(ends[0]);
  const pid_t child = fork();
  if (child == 0) {
    // _exit ends the child without running the exit handlers or flushing the stream buffers it
    // copied from the test process.
    if (chdir(folder.c_str()) != 0) _exit(127);
    dup2(ends[1], STDOUT_FILENO);
    const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(errFile, STDERR_FILENO);
    std::vector<char*> argv = {const_cast<char*>(NOODLECART_BINARY)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    execv(NOODLECART_BINARY, argv.data());
    _exit(127);
  }
  close(ends[1]);
  int status = 0;
  waitpid(child, &status, 0);
  // Death by a signal is kept apart from a normal exit: SIGPIPE, number 13, gives 141, which fails
  // the expected 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The help, the version and an export to "-" that standard output does not take fail with
// the reason, rather than dying of the signal or passing for done.
TEST(MainBinary, WhatStandardOutputDoesNotTakeFails) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(testsupport::PrepareSave(folder / "save.db", {{"Uang", 5}}));
  const std::vector<std::vector<std::string>> runs = {
      {"--help"}, {"--version"}, {"--export-save", "-", "--save", (folder / "save.db").string()}};
  for (const std::vector<std::string>& args : runs) {
    SCOPED_TRACE(args[0]);
    EXPECT_EQ(RunIntoAClosedPipe(args, folder.Path()), 1);
    // The whole file is compared, so extra output on standard error fails too.
    EXPECT_EQ(testsupport::Read(folder / "err.txt"),
              "noodlecart: cannot write to standard output: Broken pipe\n");
  }
}

// Every variable the code reads, found in the sources, is named in --help and in the manual
// page's ENVIRONMENT; both list the exit statuses, and the manual its controls and SEE ALSO.
TEST(MainBinary, TheHelpAndTheManualNameEveryVariableTheGameReads) {
  const std::filesystem::path root = std::filesystem::path(NOODLECART_SOURCE_ASSETS).parent_path();
  // Only names written as literals in capitals and underscores are found. The pattern itself
  // contains a parenthesis followed by a quote, which would end a raw string without the "re"
  // delimiter.
  static const std::regex read(R"re((?:getenv|Environment)\("([A-Z_]+)"\))re");
  std::set<std::string> variables;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
    if (!entry.is_regular_file()) continue;
    const std::string text = testsupport::Read(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), read), end; it != end; ++it) {
      variables.insert((*it)[1]);
    }
  }
  // A scan that found nothing would let the loop below pass without checking anything.
  ASSERT_THAT(variables, testing::IsSupersetOf({"NOODLECART_SAVE", "NOODLECART_ASSETS"}));

  testsupport::TempFolder folder;
  ASSERT_EQ(testsupport::RunGame(folder.Path(), "--help"), 0);
  const std::string help = testsupport::Read(folder / "out.txt");
  const std::string manual = testsupport::Read(root / "packaging" / "noodlecart.6.in");
  const std::string environment = manual.substr(manual.find(".SH ENVIRONMENT"));
  for (const std::string& variable : variables) {
    EXPECT_THAT(help, testing::HasSubstr("  " + variable)) << variable;
    // The section is cut at the next heading. The search starts at 1 to step over its own ".SH" at
    // 0, and with no later heading the rest of the page is taken.
    EXPECT_NE(environment.substr(0, environment.find(".SH", 1)).find(".B " + variable),
              std::string::npos)
        << "the manual page's ENVIRONMENT lacks " << variable;
  }
  EXPECT_THAT(help, testing::HasSubstr("Exit status:\n  0  "));
  EXPECT_THAT(help, testing::HasSubstr("\n  1  "));
  EXPECT_THAT(help, testing::HasSubstr("\n  2  "));
  for (const char* part :
       {".SH EXIT STATUS", ".SH SEE ALSO", ".SH CONTROLS", ".B F11", ".B Escape", "window only"}) {
    EXPECT_NE(manual.find(part), std::string::npos) << "the manual page lacks " << part;
  }
}

// A file that cannot be read or written is named with the system's reason.
TEST(MainBinary, WhatCannotBeReadOrWrittenSaysWhy) {
  testsupport::TempFolder folder;
  // Nothing creates this path, so reading it fails, and so does writing a file beneath it.
  const std::string missing = (folder / "missing").string();
  const std::string save = " --save '" + (folder / "save.db").string() + "'";
  ASSERT_TRUE(testsupport::PrepareSave(folder / "save.db", {{"Uang", 5}}));
  struct Case {
    std::string args;
    int status;
    std::string says;
  };
  // Input that cannot be read exits with 2, output that cannot be written with 1.
  for (const Case& c : {
           Case{"--headless --script '" + missing + "'" + save, 2,
                missing + ": cannot read the script: No such file or directory"},
           Case{"--import-save '" + missing + "'" + save, 2,
                "cannot read '" + missing + "': No such file or directory"},
           Case{"--export-save '" + missing + "/out.json'" + save, 1,
                "cannot write '" + missing + "/out.json': No such file or directory"},
           Case{"--simulate 1 --report '" + missing + "/chart.svg' --save '" +
                    (folder / "sim.db").string() + "'",
                1, "cannot write the chart '" + missing + "/chart.svg': No such file or directory"},
       }) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(testsupport::RunGame(folder.Path(), c.args), c.status);
    const std::string err = testsupport::Read(folder / "err.txt");
    // The closing line break makes sure the message ends with the system's reason.
    EXPECT_THAT(err, testing::HasSubstr("noodlecart: " + c.says + "\n"));
  }
}

}  // namespace
