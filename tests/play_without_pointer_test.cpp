// A first day played by keys alone and by pad buttons alone, headless and in a
// window (where they go in as SDL's own events, a virtual pad for the buttons),
// from a save whose clock stands near the evening's end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/save/Store.h"

#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

using testsupport::Read;

const char* const kScripts[] = {"play_by_keys.txt", "play_by_pad.txt"};

// What a played-through day leaves in the save (the stock the order brought is
// checked by the script at once: the street sells some of it before the end).
void ExpectADayPlayed(const std::filesystem::path& save, const std::string& script) {
  std::string notice;
  auto store = platform::Store::Open(save, notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(store->GetInt("Tutorial"), 1) << script;
  EXPECT_EQ(store->GetInt("StarterPack"), 1) << script;
  EXPECT_EQ(store->GetInt("Hari"), 2) << script;
  EXPECT_EQ(store->GetInt("Jam"), 7) << script;
}

bool PrepareEvening(const std::filesystem::path& save) {
  return testsupport::PrepareSave(save, {{"Jam", 21}, {"Menit", 55}});
}

TEST(PlayWithoutPointer, TheScriptsUseNeitherPressNorTap) {
  for (const char* script : kScripts) {
    std::istringstream lines(Read(testsupport::ScriptFile(script)));
    ASSERT_FALSE(lines.str().empty()) << script;
    for (std::string line; std::getline(lines, line);) {
      std::string verb = line.substr(0, line.find(' '));
      EXPECT_THAT(verb, testing::Not(testing::AnyOf("press", "tap", "tapworld"))) << script;
    }
  }
}

TEST(PlayWithoutPointer, AFirstDayIsPlayedHeadlessByKeysAndByPad) {
  for (const char* script : kScripts) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(PrepareEvening(folder / "save.db"));
    int status = testsupport::RunScript(folder.Path(), testsupport::ScriptFile(script), "--seed 1");
    EXPECT_EQ(status, 0) << script << ": " << Read(folder / "err.txt");
    ExpectADayPlayed(folder / "save.db", script);
  }
}

TEST(PlayWithoutPointer, AFirstDayIsPlayedInTheWindowByKeysAndByPad) {
  for (const char* script : kScripts) {
    testsupport::TempFolder folder;
    ASSERT_TRUE(PrepareEvening(folder / "save.db"));
    // Tests run side by side: each starts looking for a free display at its own number.
    std::string display = std::to_string(100 + (::getpid() + 400) % 800);
    std::string command = "xvfb-run -a -n " + display +
                          " -s '-screen 0 1280x720x24' env SDL_RENDER_DRIVER=software "
                          "SDL_AUDIODRIVER=dummy XDG_CACHE_HOME=" +
                          (folder / "cache").string() + " " + std::string(NOODLECART_BINARY) +
                          " --seed 1 --save " + (folder / "save.db").string() + " --script " +
                          testsupport::ScriptFile(script).string() + " >" +
                          (folder / "out.txt").string() + " 2>" + (folder / "err.txt").string();
    int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0)
        << script << ": " << Read(folder / "err.txt");
    ExpectADayPlayed(folder / "save.db", script);
  }
}

}  // namespace
