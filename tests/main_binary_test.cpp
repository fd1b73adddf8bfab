// The executable answers --help and refuses what it does not know.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/data/AssetsDir.h"
#include "support/TempFolder.h"

namespace {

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
  for (Case c :
       {Case{"scenes/hud.json", "/panelQuit/quit", "/panelQuit/quit"},
        Case{"scenes/loading.json", "/logo", "/logo"},
        Case{"scenes/main.json", "/street/patience/maxLevel", "/street/patience/maxLevel"},
        Case{"scenes/main.json", "/bungkusan/x", "/bungkusan/x"},
        Case{"scenes/minigames.json", "/slot/gambar/3", "/slot/gambar"},
        Case{"text/Text.json", "/ribu/en", "/ribu"}, Case{"text/UI.json", "/klaim", "/klaim"}}) {
    SCOPED_TRACE(c.file);
    testsupport::TempFolder folder;
    std::filesystem::copy(platform::AssetsDir(), folder / "assets",
                          std::filesystem::copy_options::recursive);
    std::ifstream in(folder / "assets" / c.file);
    nlohmann::ordered_json values = nlohmann::ordered_json::parse(in);
    in.close();
    nlohmann::ordered_json::json_pointer place(c.pointer);
    nlohmann::ordered_json& parent = values[place.parent_pointer()];
    if (parent.is_array()) {
      parent.erase(std::stoul(place.back()));
    } else {
      parent.erase(place.back());
    }
    std::ofstream(folder / "assets" / c.file) << values.dump(2);
    std::ofstream(folder / "script.txt") << "frames 10\n";

    std::string command =
        "NOODLECART_ASSETS='" + (folder / "assets").string() + "' " + NOODLECART_BINARY +
        " --headless --script '" + (folder / "script.txt").string() + "' --save '" +
        (folder / "save.db").string() + "' 2>'" + (folder / "err.txt").string() + "' >/dev/null";
    int status = std::system(command.c_str());
    std::stringstream err;
    err << std::ifstream(folder / "err.txt").rdbuf();
    EXPECT_EQ(WEXITSTATUS(status), 2) << err.str();
    EXPECT_THAT(err.str(), testing::HasSubstr(std::string("noodlecart: bad data file: ") + c.file +
                                              ": at " + c.place + ": expected "));
    EXPECT_FALSE(std::filesystem::exists(folder / "save.db"));
  }
}

}  // namespace
