// The layers hold by a check, not a convention: the game's components see only
// the engine's interfaces, the engine knows nothing of the game, and the scene
// builders reach no backend. CMake links each layer only with what it uses;
// this reads the includes that a link cannot catch (header-only libraries, a
// header of another layer).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Rule {
  const char* folder;                  // below src/
  std::vector<const char*> forbidden;  // include prefixes
  const char* why;
};

const std::vector<const char*> kBackends = {"platform/sdl/", "platform/headless/", "platform/web/"};

std::vector<Rule> Rules() {
  std::vector<const char*> scripts = {"SDL", "sqlite3", "nlohmann/", "scenes/", "sound/"};
  scripts.insert(scripts.end(), kBackends.begin(), kBackends.end());
  std::vector<const char*> scenes = {"SDL", "sqlite3"};
  scenes.insert(scenes.end(), kBackends.begin(), kBackends.end());
  return {
      {"Scripts", scripts, "a game component sees only the engine's interfaces"},
      {"platform", {"Scripts/", "scenes/", "sound/"}, "the engine layer includes no game code"},
      {"scenes", scenes, "a scene builder reaches no backend"},
      {"sound",
       {"Scripts/", "scenes/", "SDL", "platform/sdl/"},
       "the game's sounds need no backend"},
  };
}

// "src/Scripts/X.cpp:4 includes <SDL.h>: a game component sees only ..." for
// every include under `src` that a rule forbids.
std::vector<std::string> Violations(const fs::path& src) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
  std::vector<std::string> found;
  for (const Rule& rule : Rules()) {
    fs::path folder = src / rule.folder;
    if (!fs::exists(folder)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        std::string header = match[1];
        for (std::string_view prefix : rule.forbidden) {
          if (!header.starts_with(prefix)) continue;
          found.push_back(fs::relative(entry.path(), src.parent_path()).string() + ":" +
                          std::to_string(number) + " includes " + header + ": " + rule.why);
        }
      }
    }
  }
  return found;
}

TEST(Layering, NoFileIncludesAcrossTheLayersBoundaries) {
  fs::path src = fs::path(NOODLECART_SOURCE_ASSETS).parent_path() / "src";
  ASSERT_TRUE(fs::exists(src / "Scripts"));
  EXPECT_THAT(Violations(src), testing::IsEmpty());
}

// The check itself: each forbidden include, planted in a tree of its own, is
// reported with its file and line.
TEST(Layering, EachForbiddenIncludeIsReported) {
  struct Case {
    const char* file;
    const char* include;
  };
  const Case cases[] = {
      {"Scripts/Others/Bad.cpp", "<SDL.h>"},
      {"Scripts/Others/Bad.cpp", "<sqlite3.h>"},
      {"Scripts/Others/Bad.h", "<nlohmann/json.hpp>"},
      {"Scripts/Others/Bad.cpp", "\"platform/sdl/SdlAudio.h\""},
      {"Scripts/Others/Bad.cpp", "\"platform/headless/HeadlessBackend.h\""},
      {"Scripts/Others/Bad.cpp", "\"scenes/MainScene.h\""},
      {"platform/core/Bad.cpp", "\"Scripts/Others/Pembeli.h\""},
      {"platform/sdl/Bad.cpp", "\"scenes/UiFactory.h\""},
      {"platform/audio/Bad.cpp", "\"sound/TuneSynth.h\""},
      {"scenes/Bad.cpp", "\"platform/sdl/SdlBackend.h\""},
      {"scenes/Bad.cpp", "<SDL_mixer.h>"},
      {"sound/Bad.cpp", "\"Scripts/Audio/AudioManager.h\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.include);
    testsupport::TempFolder folder;
    fs::path src = folder / "src";
    fs::create_directories((src / c.file).parent_path());
    fs::create_directories(src / "Scripts");
    std::ofstream(src / "Scripts/Good.cpp") << "#include \"platform/core/Engine.h\"\n";
    std::ofstream(src / c.file) << "// a comment\n#include <string>\n  #include " << c.include
                                << "\n";
    std::vector<std::string> found = Violations(src);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_THAT(found[0], testing::StartsWith(std::string("src/") + c.file + ":3 includes "));
  }
}

}  // namespace
