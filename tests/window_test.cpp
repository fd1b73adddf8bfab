// The window, seen from outside: the game and a small test scene run under
// xvfb-run with SDL's software renderer, play a script and take screenshots,
// which are read back and checked pixel by pixel.
#ifdef NOODLECART_HAS_WINDOW

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/save/Store.h"
#include "support/DrawnColours.h"

namespace {

using testing::HasSubstr;

// Channels are ints, not bytes, so they print as numbers instead of characters and their
// differences can go below zero.
struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
  return out << "(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

// The tolerance applies to each channel on its own, and the limit itself still passes: with 3,
// (132, 97, 76) matches (135, 94, 76) but not (136, 97, 76).
bool Near(const Rgb& a, const Rgb& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// A screenshot read back with SDL2_image, with the counts these tests judge by.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file)
      : shot(file), width(shot.Width()), height(shot.Height()) {}

  bool Loaded() const { return shot.Loaded(); }
  Rgb At(int x, int y) const {
    testsupport::Rgb8 pixel = shot.At(x, y);
    return {pixel.r, pixel.g, pixel.b};
  }
  int CountDistinct(int step) const {
    std::vector<int> seen;
    for (int i = 0; i < width * height; i += step) {
      Rgb pixel = At(i % width, i / width);
      int packed = (pixel.r << 16) | (pixel.g << 8) | pixel.b;
      if (std::find(seen.begin(), seen.end(), packed) == seen.end()) seen.push_back(packed);
    }
    return static_cast<int>(seen.size());
  }
  int CountBright(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        Rgb pixel = At(x, y);
        count += pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
      }
    }
    return count;
  }

 private:
  testsupport::Screenshot shot;

 public:
  int width = 0;
  int height = 0;
};

struct Outcome {
  int status = -1;
  std::string errors;
};

// A file that does not exist reads as an empty string, so a missing log shows up as a failed
// message check, not as an exception.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& fragment) {
  int count = 0;
  for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) {
    ++count;
  }
  return count;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("noodlecart_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Runs `program arguments --script <script>` in a window on a virtual
  // 1280 x 720 screen with SDL's software renderer, silent unless `environment`
  // says otherwise.
  Outcome RunInWindow(const std::string& program, const std::string& arguments,
                      const std::string& script,
                      const std::string& environment = "SDL_AUDIODRIVER=dummy") {
    std::ofstream(dir / "script.txt") << script;
    // Tests run side by side: each starts looking for a free display at its own number.
    std::string display = std::to_string(100 + ::getpid() % 800);
    std::string command = "xvfb-run -a -n " + display +
                          " -s '-screen 0 1280x720x24' env SDL_RENDER_DRIVER=software " +
                          environment + " XDG_CACHE_HOME=" + (dir / "cache").string() + " " +
                          program + " " + arguments + " --script " + (dir / "script.txt").string() +
                          " >" + (dir / "out.txt").string() + " 2>" + (dir / "errors.txt").string();
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "errors.txt")};
  }

  // Only builds a path in the test's folder; the save file's name is made with it too.
  std::string Shot(const char* name) const { return (dir / name).string(); }

  static std::string Scene(const char* name) {
    return std::string(NOODLECART_TOOLS_DIR) + "/window_scene " + name;
  }

  std::filesystem::path dir;
};

TEST_F(WindowTest, GameWindowPlaysAScriptAndPhotographsItself) {
  Outcome run = RunInWindow(NOODLECART_BINARY, "--save " + Shot("save.db"),
                            "frames 20\nscreenshot " + Shot("game.png") + "\nwait 0.2\n");
  // The status is checked before the screenshot is opened, so a failed run shows the program's own
  // error output and not just a missing picture.
  ASSERT_EQ(run.status, 0) << run.errors;
  Picture picture(Shot("game.png"));
  ASSERT_TRUE(picture.Loaded());
  EXPECT_EQ(picture.width, 1280);
  EXPECT_EQ(picture.height, 720);
}

// A new player's first minutes, as the window shows them: the language, the
// bar, the tutorial, the starter pack and the first paid bowl.
TEST_F(WindowTest, ANewPlayerReachesTheFirstPaidBowl) {
  std::string script = "wait 0.5\nscreenshot " + Shot("language.png") +
                       "\npress UbahBahasaEnglish\nwait 2\nscreenshot " + Shot("bar.png") +
                       "\nwaitfor TutorialSelesai 20\nwait 0.3\nscreenshot " +
                       Shot("tutorial.png") + "\npress TutorialSelesai\npress StarterPack\n";
  // Taps on the street call customers sooner.
  for (int i = 0; i < 6; ++i) script += "tap 700 760\nwait 2.1\n";
  script += "waitfor uangPopUp 90\nscreenshot " + Shot("paid.png") + "\nquit\n";
  Outcome run = RunInWindow(NOODLECART_BINARY, "--seed 4 --save " + Shot("save.db"), script);
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const char* name : {"language.png", "bar.png", "tutorial.png", "paid.png"}) {
    Picture picture(Shot(name));
    ASSERT_TRUE(picture.Loaded()) << name;
    EXPECT_EQ(picture.width, 1280) << name;
    // A drawn scene has the art's many colours, not a cleared screen.
    EXPECT_GT(picture.CountDistinct(97), 200) << name;
  }
  // The quit at the script's end kept what was written, saved or not.
  std::string notice;
  // The window's process has ended by now, so this reads what it left on disk, from the same path
  // that was given to --save.
  auto store = platform::Store::Open(Shot("save.db"), notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_GE(store->GetInt("Terjual"), 1);
  EXPECT_EQ(store->GetInt("Tutorial"), 1);
  EXPECT_EQ(store->GetInt("StarterPack"), 1);
  EXPECT_GT(store->GetInt("Uang"), 50000);
}

// A stock that makes some bowls but not all turns its plate amber, one that
// makes none red, and each carries a dark mark on its icon's corner, so the
// state does not rest on colour alone.
TEST_F(WindowTest, ShortAndEmptyStockPlatesShowTheirColourAndAMark) {
  {
    std::string notice;
    auto store = platform::Store::Open(Shot("save.db"), notice);
    ASSERT_NE(store, nullptr) << notice;
    for (const char* key : {"PertamaKali", "Tutorial", "StarterPack"}) store->SetInt(key, 1);
    store->SetInt("Jam", 10);
    store->SetInt("StokMie", 60);
    store->SetInt("StokBumbu", 0);
    store->SetInt("StokAyam", 1);
    store->SetInt("StokSawi", 66);
    store->Save();
  }
  Outcome run = RunInWindow(
      NOODLECART_BINARY, "--seed 2 --save " + Shot("save.db"),
      "waitfor bukaTokoBahan 20\nframes 5\nscreenshot " + Shot("stock.png") + "\nquit\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  Picture picture(Shot("stock.png"));
  ASSERT_TRUE(picture.Loaded());
  // The plates stand 294 reference pixels apart; the window shows two thirds of the canvas.
  struct Plate {
    const char* what;
    int left;
    Rgb face;
    bool marked;
  } plates[] = {
      {"noodles, enough", 24, {255, 243, 214}, false},
      {"seasoning, none", 318, {247, 169, 156}, true},
      {"chicken, one", 612, {255, 217, 138}, true},
  };
  for (const Plate& plate : plates) {
    SCOPED_TRACE(plate.what);
    Rgb face = picture.At((plate.left + 270) * 2 / 3, (134 + 38) * 2 / 3);
    EXPECT_TRUE(Near(face, plate.face, 14)) << "face " << face;
    Rgb mark = picture.At((plate.left + 61) * 2 / 3, (134 + 52) * 2 / 3);
    const bool dark = mark.r < 110 && mark.g < 110 && mark.b < 110;
    EXPECT_EQ(dark, plate.marked) << "mark " << mark;
  }
}

// The first frame of a start is the whole loading screen, the same whether its
// sprites were rasterised now, read back from the raster cache, or found
// damaged there and rasterised again.
TEST_F(WindowTest, TheFirstFrameShowsTheWholeLoadingScreenFromAnyCache) {
  auto firstFrame = [&](const char* shot) {
    Outcome run = RunInWindow(NOODLECART_BINARY, "--save " + Shot("save.db"),
                              std::string("frames 1\nscreenshot ") + Shot(shot) + "\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    return Picture(Shot(shot));
  };
  Picture cold = firstFrame("cold.png");
  ASSERT_TRUE(cold.Loaded());
  EXPECT_GT(cold.CountDistinct(97), 200) << "a drawn screen, not a cleared one";
  std::vector<std::filesystem::path> entries;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "cache/noodlecart/sprites")) {
    entries.push_back(entry.path());
  }
  ASSERT_FALSE(entries.empty()) << "the first start kept its rasters";

  Picture warm = firstFrame("warm.png");
  for (const auto& entry : entries) {
    std::fstream file(entry, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-1, std::ios::end);
    file.put('\x7f');
  }
  Picture mended = firstFrame("mended.png");
  for (const Picture* picture : {&warm, &mended}) {
    ASSERT_TRUE(picture->Loaded());
    int differing = 0;
    for (int y = 0; y < cold.height; y += 3) {
      for (int x = 0; x < cold.width; x += 3)
        differing += !Near(picture->At(x, y), cold.At(x, y), 0);
    }
    EXPECT_EQ(differing, 0);
  }
}

// One script fails on an expectation, the other on writing a screenshot. Both must end with status
// 1, and the first message must name the script file and the failing line, here the second.
TEST_F(WindowTest, FailedLinesEndTheWindowWithTheirMessage) {
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 2\nexpect shown nothingSoNamed\n", "script.txt:2: no object named 'nothingSoNamed'"},
      {"screenshot /no/such/folder/shot.png\n", "could not be written"},
  };
  for (const Case& check : cases) {
    Outcome run = RunInWindow(NOODLECART_BINARY, "--save " + Shot("save.db"), check.script);
    EXPECT_EQ(run.status, 1) << check.script;
    EXPECT_THAT(run.errors, HasSubstr(check.message)) << check.script;
  }
}

TEST_F(WindowTest, WithoutAFontThePlayerIsToldWhichPackageToInstall) {
  std::ofstream(dir / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
  std::ofstream(dir / "script.txt") << "frames 2\n";
  std::string command = "FONTCONFIG_FILE=" + (dir / "fonts.conf").string() +
                        " XDG_CACHE_HOME=" + (dir / "cache").string() + " " + NOODLECART_BINARY +
                        " --save " + Shot("save.db") + " --script " +
                        (dir / "script.txt").string() + " 2>" + (dir / "errors.txt").string();
  int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_THAT(ReadFile(dir / "errors.txt"), HasSubstr("fonts-dejavu-core"));
}

// Without a display SDL falls back to a driver that draws nowhere, and the game would run
// unseen until killed; asked for by name, that driver still runs.
TEST_F(WindowTest, WithoutADisplayOneLineSaysHowToPlay) {
  std::ofstream(dir / "script.txt") << "frames 3\n";
  struct Case {
    const char* driver;
    int status;
  } cases[] = {{"", 1}, {"SDL_VIDEODRIVER=offscreen", 0}};
  for (const Case& check : cases) {
    SCOPED_TRACE(check.driver);
    // No session folder of a desktop either, like a server's shell.
    std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + dir.string() +
        " XDG_CACHE_HOME=" + (dir / "cache").string() +
        " SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software " + check.driver + " " +
        NOODLECART_BINARY + " --save " + Shot("save.db") + " --script " +
        (dir / "script.txt").string() + " 2>" + (dir / "errors.txt").string();
    int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), check.status);
    std::string errors = ReadFile(dir / "errors.txt");
    if (check.status == 0) {
      EXPECT_EQ(errors, "");
      continue;
    }
    EXPECT_EQ(Count(errors, "\n"), 1) << errors;
    EXPECT_THAT(errors, HasSubstr("xvfb-run"));
    EXPECT_THAT(errors, HasSubstr("--headless"));
  }
}

// Without a sound device ALSA would print each step of its search; the game says so in
// one line and plays on.
TEST_F(WindowTest, WithoutASoundDeviceOneLineSaysTheGamePlaysSilent) {
  std::ofstream(dir / "alsa.conf") << "";  // an ALSA that knows no device at all
  Outcome run =
      RunInWindow(NOODLECART_BINARY, "--save " + Shot("save.db"), "frames 20\n",
                  "SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=" + (dir / "alsa.conf").string());
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(Count(run.errors, "\n"), 1) << run.errors;
  EXPECT_THAT(run.errors, HasSubstr("plays silent"));
}

// The desktop matches the window to its menu entry by the window's class, so the entry's
// name and icon show for it; the window carries the cart as its own icon too.
TEST_F(WindowTest, TheWindowIsNamedAfterItsMenuEntryAndShowsTheCart) {
  if (std::system("command -v xprop >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xprop (Debian package x11-utils) is not installed";
  }
  const std::string entry = ReadFile(std::filesystem::path(NOODLECART_BUILD_DIR) /
                                     "packaging/org.noodlecart.noodlecart.desktop");
  std::smatch found;
  ASSERT_TRUE(std::regex_search(entry, found, std::regex("\nStartupWMClass=([^\n]+)"))) << entry;
  const std::string wmClass = found[1];
  EXPECT_EQ(wmClass, "org.noodlecart.noodlecart");

  // The game waits in its window while xprop looks at it (the icon comes with the
  // first frame), then is asked to quit.
  std::ofstream(dir / "probe.sh") << "\"$@\" &\ngame=$!\nfor _ in $(seq 150); do\n"
                                     "  xprop -name 'Noodle cart' -notype WM_CLASS _NET_WM_ICON >'"
                                  << (dir / "props.txt").string()
                                  << "' 2>/dev/null && grep -q 'Icon (' '"
                                  << (dir / "props.txt").string()
                                  << "' && break\n  sleep 0.2\ndone\nkill $game\nwait $game\n";
  // The second start reads back the icon the first one kept in the raster cache.
  std::string firstIcon;
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "drawn" : "read back");
    std::filesystem::remove(dir / "props.txt");
    Outcome run = RunInWindow("sh " + (dir / "probe.sh").string() + " " + NOODLECART_BINARY,
                              "--save " + Shot("save.db"), "wait 60\n", "SDL_AUDIODRIVER=dummy");
    const std::string props = ReadFile(dir / "props.txt");
    ASSERT_THAT(props, HasSubstr("WM_CLASS")) << run.errors;
    EXPECT_THAT(props, HasSubstr("WM_CLASS = \"" + wmClass + "\", \"" + wmClass + "\""));
    EXPECT_THAT(props, HasSubstr("_NET_WM_ICON = \tIcon (128 x 128)"));
    // xprop draws the icon in characters: a blank one would be spaces only.
    const std::size_t icon = props.find("Icon (");
    ASSERT_NE(icon, std::string::npos);
    const auto drawn = std::count_if(props.begin() + static_cast<long>(icon), props.end(),
                                     [](char c) { return c != ' ' && c != '\t' && c != '\n'; });
    EXPECT_GT(drawn, 3000) << props.substr(icon, 4000);
    if (start == 0) {
      firstIcon = props.substr(icon);
    } else {
      EXPECT_EQ(props.substr(icon), firstIcon);
    }
  }
}

// Known colours of the `check` scene at 1280 x 720 (2/3 of the reference canvas).
TEST_F(WindowTest, DrawsSpritesAndUiWhereTheCameraPutsThem) {
  Outcome run = RunInWindow(Scene("check"), "", "frames 5\nscreenshot " + Shot("check.png") + "\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  Picture picture(Shot("check.png"));
  ASSERT_TRUE(picture.Loaded());
  ASSERT_EQ(picture.width, 1280);
  ASSERT_EQ(picture.height, 720);
  Rgb background = picture.At(640, 330);
  struct Sample {
    const char* what;
    int x;
    int y;
    Rgb expected;
    int tolerance;
  } samples[] = {
      {"image in its colour", 80, 45, {255, 0, 0}, 2},
      {"disabled image not drawn", 400, 45, background, 0},
      {"mirrored sprite: its right half on the left", 244, 216, {0, 0, 255}, 2},
      {"mirrored sprite: its left half on the right", 316, 216, {255, 0, 0}, 2},
      {"white sprite tinted", 1000, 216, {0, 255, 0}, 2},
      {"tinted sprite half faded over the canvas", 172, 612, {132, 97, 76}, 3},
      {"higher order drawn on top", 640, 216, {255, 0, 0}, 2},
      {"lower z drawn on top", 620, 530, {255, 0, 255}, 2},
      {"inactive object not drawn", 280, 504, background, 0},
      {"button that is not interactable: a pale flat grey", 1200, 45, {164, 164, 164}, 2},
      {"slider filled up to its value", 466, 487, {245, 168, 51}, 3},
      {"slider knob at its value", 640, 487, {255, 250, 240}, 3},
  };
  for (const Sample& sample : samples) {
    Rgb found = picture.At(sample.x, sample.y);
    EXPECT_TRUE(Near(found, sample.expected, sample.tolerance))
        << sample.what << ": found " << found << ", expected " << sample.expected;
  }
  EXPECT_GT(picture.CountBright(400, 620, 880, 710), 500) << "the title label is not drawn";
  // The crammed label's box is 1120..1220 x 340..370 here.
  EXPECT_GT(picture.CountBright(1120, 340, 1220, 370), 20) << "the crammed label is not drawn";
  EXPECT_EQ(picture.CountBright(1100, 300, 1240, 338) + picture.CountBright(1100, 372, 1240, 420) +
                picture.CountBright(1100, 340, 1118, 370) +
                picture.CountBright(1222, 340, 1240, 370),
            0)
      << "the crammed label runs past its box";
  EXPECT_EQ(Count(run.errors, "no_such_sprite"), 1) << run.errors;
}

// The night tint falls on every world sprite, and on no UI element.
TEST_F(WindowTest, TheNightTintDarkensTheStreetAndLeavesTheUi) {
  Outcome run = RunInWindow(Scene("night"), "", "frames 5\nscreenshot " + Shot("night.png") + "\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  Picture picture(Shot("night.png"));
  ASSERT_TRUE(picture.Loaded());
  // The places are those sampled in the `check` scene, so the colours can be compared: a full
  // channel of 255 at half is 127.5, expected as 128, while the UI image keeps its 255.
  struct Sample {
    const char* what;
    int x;
    int y;
    Rgb expected;
  } samples[] = {
      {"tinted sprite at half", 1000, 216, {0, 128, 0}},
      {"sprite drawn on top at half", 640, 216, {128, 0, 0}},
      {"lower z at half", 620, 530, {128, 0, 128}},
      {"UI image in its own colour", 80, 45, {255, 0, 0}},
  };
  for (const Sample& sample : samples) {
    Rgb found = picture.At(sample.x, sample.y);
    EXPECT_TRUE(Near(found, sample.expected, 3))
        << sample.what << ": found " << found << ", expected " << sample.expected;
  }
}

// From 4:3 to 21:9 the view takes the window's width, so a wide window shows
// more of the street and no bars; only a squarer window than 4:3 gets bars. The
// tinted sprite stands at world (5, 2) whatever the shape.
TEST_F(WindowTest, TheViewTakesTheWindowsShapeWithBarsOnlyBeyondIt) {
  struct Sample {
    const char* what;
    int x;
    int y;
    bool black;
    std::optional<Rgb> expected;
  };
  struct Shape {
    int width, height;
    std::vector<Sample> samples;
  };
  const Rgb green{0, 255, 0};
  const std::vector<Shape> shapes = {
      {1280,
       540,
       {{"21:9: the street's edge, not a bar", 4, 270, false, std::nullopt},
        {"21:9: the sprite through the camera", 910, 162, false, green}}},
      {1280,
       800,
       {{"16:10: the left edge, not a bar", 3, 400, false, std::nullopt},
        {"16:10: the sprite through the camera", 1040, 240, false, green}}},
      {1024,
       768,
       {{"4:3: the top edge, not a bar", 512, 3, false, std::nullopt},
        {"4:3: the sprite through the camera", 896, 230, false, green}}},
      {1000,
       1000,
       {{"squarer: bar above", 500, 60, true, std::nullopt},
        {"squarer: bar below", 500, 940, true, std::nullopt},
        {"squarer: the sprite through the camera", 875, 350, false, green}}},
  };
  for (const Shape& shape : shapes) {
    const std::string size = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    Outcome run = RunInWindow(Scene("check"), "--size " + size,
                              "frames 5\nscreenshot " + Shot((size + ".png").c_str()) + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    Picture picture(Shot((size + ".png").c_str()));
    ASSERT_TRUE(picture.Loaded());
    ASSERT_EQ(picture.width, shape.width);
    ASSERT_EQ(picture.height, shape.height);
    for (const Sample& sample : shape.samples) {
      Rgb found = picture.At(sample.x, sample.y);
      if (!sample.expected) {
        EXPECT_EQ(Near(found, {0, 0, 0}, 2), sample.black) << sample.what << ": found " << found;
      } else {
        EXPECT_TRUE(Near(found, *sample.expected, 2))
            << sample.what << ": found " << found << ", expected " << *sample.expected;
      }
    }
  }
}

TEST_F(WindowTest, ScriptPressesGoThroughTheWindowsInput) {
  // The stored value is checked by the script itself, after two frames in which the press can take
  // effect. A failed expect ends the program with status 1, so the status check below is what
  // covers it.
  Outcome run = RunInWindow(Scene("busy"), "",
                            "frames 30\npress TambahUang\nframes 2\nexpect store Uang 1\n"
                            "screenshot " +
                                Shot("busy.png") + "\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  Picture picture(Shot("busy.png"));
  ASSERT_TRUE(picture.Loaded());
  EXPECT_GT(picture.CountDistinct(97), 20) << "the street is not drawn";
}

}  // namespace

#endif  // NOODLECART_HAS_WINDOW
