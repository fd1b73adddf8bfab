// The mini-games' layout file is checked when the game loads: a bad value
// stops the game with its place before the save is opened.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "platform/data/AssetsDir.h"
#include "platform/data/DataFile.h"
#include "scenes/MiniGameValues.h"
#include "support/DataEdits.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

using testing::HasSubstr;
using testsupport::Read;
using testsupport::Replaced;
using testsupport::Shipped;

TEST(MiniGameValues, TheShippedFileDealsTwelveCardsAndTwoHandsOfSix) {
  // The text is parsed under the file's own name because that name is what an error message
  // reports.
  scenes::MiniGameValues values = scenes::ReadMiniGameValues(
      platform::ParseDataText(Shipped("scenes/minigames.json"), "scenes/minigames.json"));
  EXPECT_EQ(values.memory.cards.count, 12);
  // Twelve cards make six pairs, so at least six faces are needed. More are allowed, as only the
  // lower bound is checked.
  EXPECT_GE(static_cast<int>(values.memory.faces.size()), 6);
  EXPECT_EQ(values.memory.timeLimit, 20);
  EXPECT_EQ(values.duel.pemain.count, 6);
  EXPECT_EQ(values.duel.lawan.count, 6);
  EXPECT_GE(values.menu.rows.size(), 3u);
  EXPECT_EQ(values.slot.slots.size(), 3u);
  EXPECT_GE(values.slot.gambar.size(), 5u);
  // Weights and pictures are matched by position, so the two lists have to be of equal length.
  EXPECT_EQ(values.slot.peluang.size(), values.slot.gambar.size());
  EXPECT_EQ(values.slot.koleksiSprite.size(), 3u);
}

TEST(MiniGameValues, BadValuesStopTheLoadWithTheirPlace) {
  struct Case {
    const char* from;
    const char* to;
    const char* message;
  };
  // Each case makes one edit to the shipped text and expects the error to point at the value at
  // fault. Limits are tried just past the edge: 429497 where 429496 is the largest batch, and five
  // faces where twelve cards need six. A bad weight is reported with its index, so -15 in third
  // place gives /2, and a repeated picture is reported at its second position. Weights of 0 are
  // allowed singly but not for the whole list, since their sum must be above 0.
  const Case cases[] = {
      {"\"columns\": 6, \"count\": 12", "\"columns\": 6, \"count\": 11",
       "at /memory/cards/count: expected an even number of cards, found 11"},
      {"\"memory_4\", \"memory_5\"", "\"memory_4\"",
       "at /memory/images: expected a face for each pair, at least 6, found 5"},
      {"\"timeLimit\": 20", "\"timeLimit\": 0", "at /memory/timeLimit"},
      {"\"gap\": [16, 0], \"columns\": 6, \"count\": 6",
       "\"gap\": [16, 0], \"columns\": 6, \"count\": 5",
       "at /duel/kartuAIIconArray/count: expected 6"},
      {"\"fontSize\": 48 }", "\"fontSize\": -1 }", "fontSize: expected a font size above 0"},
      {"\"rows\": [\n      [60, 140, 680, 180],", "\"rows\": [", "at /menu/rows"},
      {"[60, 12, 15, 13, 10, 10]", "[60, 12, 15, 13, 10]",
       "at /slot/peluang: expected an array of 6 elements, found 5"},
      {"[60, 12, 15, 13, 10, 10]", "[60, 12, -15, 13, 10, 10]",
       "at /slot/peluang/2: expected a weight of 0 or more"},
      {"[60, 12, 15, 13, 10, 10]", "[0, 0, 0, 0, 0, 0]",
       "at /slot/peluang: expected weights that add up to more than 0"},
      {"\"slot_2\", \"slot_cabai\"]", "\"slot_2\", \"slot_0\"]",
       "at /slot/gambar/5: expected a picture not listed before, found \"slot_0\" again"},
      {", \"slot_2\", \"slot_cabai\"]", "]", "at /slot/gambar: expected an array of 6 elements"},
      // A picture that pays nothing left out: the weights would no longer match.
      {", \"slot_cabai\"]", "]", "at /slot/gambar: expected an array of 6 elements, found 5"},
      {"\"spinDuration\": 0.6", "\"spinDuration\": 0", "at /slot/spinDuration"},
      {"\"jumlahSpinDibeli\": 10", "\"jumlahSpinDibeli\": 429497",
       "at /slot/jumlahSpinDibeli: expected a batch size from 0 to 429496"},
      {"\"album_kegigihan\", ", "", "at /slot/koleksiSprite: expected an array of 3"},
      {"\"hudButton\": [1776, 596, 120, 120]", "\"hudButton\": [1776, 596, 120]", "/hudButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    // The `from` texts must follow the shipped file's exact spacing and line breaks, so
    // reformatting or retuning that file means updating them here.
    std::string text = Replaced(Shipped("scenes/minigames.json"), c.from, c.to);
    try {
      scenes::ReadMiniGameValues(platform::ParseDataText(text, "scenes/minigames.json"));
      // Reached only when neither the parse nor the read threw. The failure is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const platform::DataError& error) {
      // The file name and the place are checked apart, so a case need only give the part of the
      // message that matters to it.
      EXPECT_THAT(error.Message(), HasSubstr("scenes/minigames.json"));
      EXPECT_THAT(error.Message(), HasSubstr(c.message));
    }
  }
}

// The whole game: one line on the error stream, status 2, no save written.
TEST(MiniGameValues, TheGameStopsBeforeTheSaveIsOpened) {
  testsupport::TempFolder folder;
  // The whole asset folder is copied, so the edited layout is the only thing that differs from the
  // shipped data and the shipped files stay untouched.
  std::filesystem::copy(platform::AssetsDir(), folder / "assets",
                        std::filesystem::copy_options::recursive);
  // The temporary stream is closed at the end of the statement, so the edited file is complete on
  // disk before the game starts. Seven cards cannot be dealt as pairs.
  std::ofstream(folder / "assets/scenes/minigames.json")
      << Replaced(Shipped("scenes/minigames.json"), "\"count\": 12", "\"count\": 7");
  std::string script = (folder / "script.txt").string();
  std::ofstream(script) << "frames 1\n";
  // The variable set in front of the command holds for this one process only, and the error stream
  // goes to a file so that it can be read after the exit.
  std::string command = "NOODLECART_ASSETS=" + (folder / "assets").string() + " " +
                        NOODLECART_BINARY + " --headless --script " + script + " --save " +
                        (folder / "save.db").string() + " 2>" + (folder / "err.txt").string();
  // std::system returns a wait status, not the exit code, so the code has to be extracted before
  // it is compared with 2.
  int status = WEXITSTATUS(std::system(command.c_str()));
  EXPECT_EQ(status, 2);
  EXPECT_THAT(Read(folder / "err.txt"),
              HasSubstr("scenes/minigames.json: at /memory/cards/count: expected an even number"));
  // The folder started without a save, so a file here could only come from this run.
  EXPECT_FALSE(std::filesystem::exists(folder / "save.db"));
}

}  // namespace
