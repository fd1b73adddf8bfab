// The script runner: commands, failures with their line, the dump line, and
// the executable's exit statuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "platform/core/Engine.h"
#include "platform/runner/Dump.h"
#include "platform/runner/Runner.h"
#include "platform/save/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/GameRun.h"
#include "support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Scene;
using testing::HasSubstr;
using testing_support::TestWorld;

// A counter on screen: the button adds one to "Uang" and the label shows it.
class Counter : public platform::Component {
 public:
  // Borrowed from the uangText object. Update() dereferences it unchecked, so SetUp() assigns it
  // while the scene is being built, before the first frame runs.
  platform::Text* label = nullptr;
  void Update() override {
    // An absent "Uang" reads as 0, so the label shows "Uang 0" after the first frame even though
    // the store holds no such key.
    label->text = "Uang " + std::to_string(GetEngine().GetStore().GetInt("Uang"));
  }
};

// Builds a small world for each test, plays a script against it frame by frame, and keeps both the
// world and the runner's output for the checks that follow.
class RunnerTest : public ::testing::Test {
 protected:
  // Tests may call this again to start over: assigning holder destroys the previous world along
  // with its store and frame count.
  void SetUp() override {
    holder = std::make_unique<TestWorld>();
    TestWorld& world = *holder;
    world.Start([&](Scene& scene) {
      // Rectangles are x, y, width and height inside the parent. The dump gives the centre, so
      // uangText at {10, 10, 400, 80} is listed at 210, 50.
      GameObject& canvas = scene.CreateUi("Canvas", nullptr, {0, 0, 1920, 1080});
      GameObject& hud = scene.CreateUi("hud", &canvas, {0, 0, 1920, 200});
      GameObject& label = scene.CreateUi("uangText", &hud, {10, 10, 400, 80});
      auto& counter = hud.AddComponent<Counter>();
      counter.label = &label.AddComponent<platform::Text>();
      auto& button =
          scene.CreateUi("TambahUang", &hud, {500, 10, 200, 80}).AddComponent<platform::Button>();
      // The listener keeps a reference to the TestWorld owned by holder, so it must not be called
      // once holder has been given another world.
      button.AddListener([&world] { world.GetStore().AddIntSaturating("Uang", 1); });
      // The hidden panel carries a second button named TambahUang without a listener. A lookup by
      // name has to pass over it, or the press would leave "Uang" unchanged.
      GameObject& panel = scene.CreateUi("panelQuit", &canvas, {0, 0, 1920, 1080});
      panel.SetActive(false);
      scene.CreateUi("TambahUang", &panel, {0, 0, 10, 10}).AddComponent<platform::Button>();
      // A plain world object with neither a rectangle nor a tap area. The shown, waitfor and dump
      // checks use it to cover objects outside the canvas.
      scene.CreateObject("cart").SetPosition({1.5f, -2.0f, 0.0f});
    });
  }

  // Runs the script text as the headless backend does; returns the failure, if any.
  std::string Play(const std::string& text) {
    platform::Script script;
    std::string error;
    // The failure messages begin with this name, as in "test.txt:3: ...".
    script.file = "test.txt";
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void and
    // this one returns the failure text.
    EXPECT_TRUE(platform::Script::Parse(text, script, error)) << error;
    platform::Runner::Options options;
    // Left open after the run so that Output() can read back what the dump command wrote.
    output = std::tmpfile();
    options.out = output;
    platform::Runner runner(std::move(script), options);
    platform::Input input;
    // BeforeFrame() carries out the script and fills the input for the coming frame. Each true
    // result is followed by exactly one RunFrame(), so the engine's frame count is the number of
    // frames the script asked for. False ends the run, whether the script finished or failed.
    while (runner.BeforeFrame(holder->GetEngine(), input, 0.0)) {
      holder->GetEngine().RunFrame(TestWorld::kFrame, input);
    }
    return runner.Failure();
  }

  // Call it once after each Play(): it closes the file, so a second call would read a closed
  // stream.
  std::string Output() {
    // The position is at the end after writing, and C requires a repositioning call between
    // writing to a stream and reading from it.
    std::rewind(output);
    std::string text;
    // c has to be an int: in a char, EOF could not be told apart from a valid byte.
    for (int c; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
    std::fclose(output);
    return text;
  }

  // Owns the world. Pointers to objects and components taken while building the scene are valid
  // only as long as this keeps the same world.
  std::unique_ptr<TestWorld> holder;
  std::FILE* output = nullptr;
};

// Covers a comment line, a comment after a command, and a press by path as well as by bare name.
// The expect lines take no frames, and neither does a waitfor whose object is already shown. The
// 30 frames in the total below are 0.5 seconds at 60 frames a second.
TEST_F(RunnerTest, PressesWaitsAndExpectationsThatHold) {
  std::string failure = Play(
      "# a comment line\n"
      "frames 2\n"
      "press hud/TambahUang   # the shown one, not the one on the hidden panel\n"
      "press TambahUang\n"
      "wait 0.5\n"
      "expect store Uang 2\n"
      "expect store Rating -\n"
      "expect text uangText Uang 2\n"
      "expect interactable TambahUang true\n"
      "expect shown cart\n"
      "expect hidden panelQuit\n"
      "waitfor cart 1\n");
  EXPECT_EQ(failure, "");
  // frames 2 + two presses of two frames + 30
  EXPECT_EQ(holder->GetEngine().Frame(), 36);
}

TEST_F(RunnerTest, AFailingLineIsNamedWithWhatWasFound) {
  struct Case {
    const char* script;
    const char* failure;
  };
  // A "-" in the messages stands for a key the store does not hold. Store values are compared as
  // written, so an int 1 does not satisfy "1.0". The screenshot line passes parsing and fails only
  // when it is reached, since it depends on how the game is run.
  const Case cases[] = {
      {"expect store Uang 5\n", "test.txt:1: store holds - under 'Uang', expected 5"},
      {"frames 1\npress TambahUang\nexpect store Uang 1.0\n",
       "test.txt:3: store holds 1 under 'Uang', expected 1.0"},
      {"press Nothing\n", "test.txt:1: no shown UI element or tappable object named 'Nothing'"},
      {"frames 1\nexpect text uangText Uang 9\n",
       "test.txt:2: 'uangText' shows \"Uang 0\", expected \"Uang 9\""},
      {"waitfor panelQuit 0.5\n", "test.txt:1: no object named 'panelQuit' was shown in time"},
      {"expect shown panelQuit\n", "test.txt:1: no object named 'panelQuit' is shown"},
      {"screenshot x.png\n", "test.txt:1: screenshot needs the window (run without --headless)"},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh world: the second one leaves "Uang" at 1, while the fourth relies on
    // the label showing "Uang 0".
    SetUp();
    EXPECT_EQ(Play(c.script), c.failure) << c.script;
  }
}

// Counts the taps that reach its object.
class Taps : public platform::Component {
 public:
  int count = 0;
  void OnTap() override { ++count; }
};

// A world object with a tap area is pressed at the centre of that area (here
// offset from a mirrored object), and only while it is shown.
TEST_F(RunnerTest, PressTapsAShownWorldObjectAtItsTapArea) {
  // Replaces the world SetUp() built, because this test needs a scene without the canvas.
  holder = std::make_unique<TestWorld>();
  Taps* coin = nullptr;
  GameObject* hidden = nullptr;
  holder->Start([&](Scene& scene) {
    GameObject& beggar = scene.CreateObject("beggar");
    beggar.SetPosition({2.0f, 1.0f, 0.0f});
    beggar.SetLocalScale({-1.0f, 1.0f});
    GameObject& target = scene.CreateObject("coin", &beggar);
    // The parent's mirroring flips the local x: 2 + (-1 * -3) = 5, and y stays 1. That is the
    // position the dump must show.
    target.SetLocalPosition({-3.0f, 0.0f, 0.0f});
    target.tapArea = platform::TapArea{{0.2f, 0.2f}, {1.0f, 0.5f}};
    coin = &target.AddComponent<Taps>();
    hidden = &scene.CreateObject("thief");
    // The tap area matters even though the object is hidden. Without one, the press would be
    // refused for that reason and the test would say nothing about visibility.
    hidden->tapArea = platform::TapArea{};
    hidden->SetActive(false);
  });
  // The script fails at its third line, after the press and the dump have taken effect, so both
  // can still be checked.
  EXPECT_EQ(Play("press beggar/coin\ndump\npress thief\n"),
            "test.txt:3: no shown UI element or tappable object named 'thief'");
  // A press spans two frames but must arrive as a single tap.
  EXPECT_EQ(coin->count, 1);
  // "pos" is the object's own position; the tap area's offset of 0.2 is not added to it.
  EXPECT_THAT(Output(), HasSubstr("\"path\": \"beggar/coin\", \"name\": \"coin\", \"tag\": \"\", "
                                  "\"pos\": [5.0, 1.0, 0.0], \"tappable\": true}"));
}

// Only Parse() is called, with no engine, so these refusals cannot depend on the scene. Blank
// lines count towards the line number, and a valid first line does not hide a bad second one.
TEST(RunnerScript, MalformedLinesAreRefusedBeforeAnythingRuns) {
  // Frame counts stop at the largest int. Seconds stop at 35791394 because at 60 frames a second
  // that makes 2147483640 frames, which still fits an int, while one second more makes 2147483700,
  // which does not. Seeds take the full unsigned 32-bit range.
  const char* cases[][2] = {
      {"frames\n", "1: expected 'frames N'"},
      {"\nfly 3\n", "2: unknown command 'fly'"},
      {"frames many\n", "1: expected a whole number of frames from 0 to 2147483647, not 'many'"},
      {"frames 99999999999999999999\n",
       "1: expected a whole number of frames from 0 to 2147483647, not '99999999999999999999'"},
      {"frames -1\n", "1: expected a whole number of frames from 0 to 2147483647, not '-1'"},
      {"frames 2.5\n", "1: expected a whole number of frames from 0 to 2147483647, not '2.5'"},
      {"wait -5\n", "1: expected a number of seconds from 0 to 35791394, not '-5'"},
      {"wait nan\n", "1: expected a number of seconds from 0 to 35791394, not 'nan'"},
      {"wait inf\n", "1: expected a number of seconds from 0 to 35791394, not 'inf'"},
      {"wait 1e308\n", "1: expected a number of seconds from 0 to 35791394, not '1e308'"},
      {"frames 1\nwaitfor Order -2\n",
       "2: expected a number of seconds from 0 to 35791394 after the name, not '-2'"},
      {"tap nan 3\n", "1: expected two numbers X Y"},
      {"tapworld 1 1e999\n", "1: expected two numbers X Y"},
      {"tap 1\n", "1: expected 'tap X Y'"},
      {"seed -3\n", "1: expected a whole number from 0 to 4294967295, not '-3'"},
      {"seed 4294967296\n", "1: expected a whole number from 0 to 4294967295, not '4294967296'"},
      {"expect interactable b maybe\n", "1: expected 'expect interactable NAME true|false'"},
      {"expect colour b red\n",
       "1: expected 'expect store|shown|hidden|focused|text|interactable ...'"},
      {"key Enter\n",
       "1: expected a key the game uses (Up, Down, Left, Right, Return, Space, Tab, Shift+Tab, "
       "Backspace, PageUp, PageDown, C, Escape, F11), not 'Enter'"},
      {"key Ctrl+Tab\n",
       "1: expected a key the game uses (Up, Down, Left, Right, Return, Space, Tab, Shift+Tab, "
       "Backspace, PageUp, PageDown, C, Escape, F11), not 'Ctrl+Tab'"},
      {"pad y\n",
       "1: expected a pad button the game uses (a, b, x, dpup, dpdown, dpleft, dpright, "
       "leftshoulder, rightshoulder, start), not 'y'"},
      {"pad\n", "1: expected 'pad BUTTON'"},
  };
  for (auto& c : cases) {
    platform::Script script;
    std::string error;
    EXPECT_FALSE(platform::Script::Parse(c[0], script, error));
    EXPECT_EQ(error, c[1]);
  }
  // The accepted counterparts: both ends of the ranges, negative coordinates for taps, and key
  // names in lower case although the message lists them capitalised. The object named by waitfor
  // need not exist, as nothing runs.
  for (const char* fine : {"frames 0\n", "frames 2147483647\n", "wait 0.5\n", "wait 35791394\n",
                           "waitfor Order 0\n", "tap -3 5.5\n", "tapworld -8.89 -5\n",
                           "key return\n", "key shift+tab\n", "pad leftshoulder\n"}) {
    platform::Script script;
    std::string error;
    EXPECT_TRUE(platform::Script::Parse(fine, script, error)) << fine << error;
  }
}

TEST_F(RunnerTest, TheDumpLineListsShownObjectsAndTheSortedStore) {
  // Set after the scene has started but before any frame, so the label picks up the 1500 when
  // Counter next updates.
  holder->GetStore().SetFloat("Rating", 0.005f);
  holder->GetStore().SetInt("Uang", 1500);
  // 420 frames at 60 a second are the 7.0 seconds expected in the dump.
  EXPECT_EQ(Play("frames 420\ndump\n"), "");
  std::string line = Output();
  EXPECT_THAT(
      line,
      HasSubstr(
          "{\"frame\": 420, \"time\": 7.0, \"scene\": 0, \"timeScale\": 1.0, \"objects\": ["));
  // The text is the one Counter wrote during the frames, and the font size is the component's
  // default, since SetUp() sets none.
  EXPECT_THAT(
      line, HasSubstr("{\"path\": \"Canvas/hud/uangText\", \"name\": \"uangText\", \"tag\": \"\", "
                      "\"pos\": [210.0, 50.0, 0.0], \"text\": \"Uang 1500\", "
                      "\"size\": [400.0, 80.0], \"fontSize\": 36.0}"));
  EXPECT_THAT(line, HasSubstr("\"interactable\": true, \"size\": [200.0, 80.0]}"));
  EXPECT_THAT(line, HasSubstr("\"pos\": [1.5, -2.0, 0.0]"));
  // Neither the hidden panel nor the button beneath it may appear; that button's path would
  // contain the panel's name too.
  EXPECT_THAT(line, Not(HasSubstr("panelQuit")));
  // Each value is tagged with its kind, so an int and a float under a key can be told apart. The
  // store closes the line, which ends in a newline.
  EXPECT_THAT(
      line, HasSubstr("\"store\": {\"Rating\": {\"float\": 0.005}, \"Uang\": {\"int\": 1500}}}\n"));
}

TEST(RunnerDump, FloatsAreWrittenInTheirShortestExactForm) {
  // The text must read back as the same float with as few digits as possible. 0.333333343f needs
  // eight, because 0.3333333 is nearer to the neighbouring float. Whole values keep a ".0", and
  // very small ones use an exponent.
  const std::pair<float, const char*> cases[] = {{0.005f, "0.005"},
                                                 {7.0f, "7.0"},
                                                 {4.25f, "4.25"},
                                                 {0.1f * 3, "0.3"},
                                                 {1e-7f, "1e-07"},
                                                 {-2.5f, "-2.5"},
                                                 {16777216.0f, "16777216.0"},
                                                 {0.333333343f, "0.33333334"}};
  for (auto [value, text] : cases) EXPECT_EQ(platform::ShortestFloat(value), text);
  // Escaping the newline also keeps a dump on one line when a text contains a line break.
  EXPECT_EQ(platform::JsonQuote("a\"b\\c\n"), "\"a\\\"b\\\\c\\n\"");
}

// Runs the built game as a separate process, with the script, save and captured output all in a
// directory of the test's own.
class Executable : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running at the same time out of each other's files.
    dir = std::filesystem::temp_directory_path() /
          ("noodlecart-runner-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a directory left by an interrupted run could otherwise supply an
    // old save.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Returns the game's exit status. With no script given, script.txt stays as the previous call
  // left it, which several checks rely on.
  int Run(const std::string& args, const std::string& script = "") {
    // The temporary stream is closed at the end of this statement, so the whole script is on disk
    // before the game starts.
    if (!script.empty()) std::ofstream(dir / "script.txt") << script;
    return testsupport::RunGame(dir, args);
  }
  std::string Read(const char* name) { return testsupport::Read(dir / name); }

  std::filesystem::path dir;
};

// Status 0 means the script ran through, 1 that one of its expectations failed, and 2 that the
// options or the script were refused before play.
TEST_F(Executable, ExitStatusesAndNothingSavedOnBadInput) {
  std::string save = "--save " + (dir / "save.db").string();
  std::string script = "--headless --script " + (dir / "script.txt").string() + " " + save;
  EXPECT_EQ(Run(script + " --seed 7", "frames 3\nquit\n"), 0);
  EXPECT_EQ(Run(script, "expect store Uang 99\n"), 1);
  EXPECT_THAT(Read("err.txt"), HasSubstr("script.txt:1: store holds - under 'Uang', expected 99"));
  // The two runs above got as far as playing. Removing the save lets the later existence checks
  // speak only for the refused runs.
  std::filesystem::remove(dir / "save.db");
  EXPECT_EQ(Run(script, "frames x\n"), 2);
  EXPECT_THAT(Read("err.txt"), HasSubstr("script.txt:1: expected a whole number of frames"));
  EXPECT_EQ(Run("--headless " + save), 2);
  EXPECT_THAT(Read("err.txt"), HasSubstr("--headless needs --script FILE"));
  EXPECT_EQ(Run("--headless --script " + (dir / "missing.txt").string() + " " + save), 2);
  EXPECT_THAT(Read("err.txt"), HasSubstr("cannot read the script"));
  EXPECT_EQ(Run(script + " --seed -4"), 2);
  EXPECT_EQ(Run(script + " --bogus"), 2);
  EXPECT_THAT(Read("err.txt"), HasSubstr("unknown option '--bogus'"));
  EXPECT_FALSE(std::filesystem::exists(dir / "save.db"));
  // A save that is no file, a script that is a folder, a script number out of
  // range: one message, status 2, and nothing written anywhere.
  const std::string scriptOnly = "--headless --script " + (dir / "script.txt").string();
  // Writes a valid script, which the next runs with other save paths reuse, so that status 2 can
  // only come from the save option.
  EXPECT_EQ(Run(scriptOnly + " --save ''", "frames 1\n"), 2);
  EXPECT_THAT(Read("err.txt"), HasSubstr("--save needs a file path, not an empty one"));
  std::filesystem::create_directories(dir / "folder");
  EXPECT_EQ(Run(scriptOnly + " --save " + (dir / "folder").string()), 2);
  EXPECT_THAT(Read("err.txt"), HasSubstr("is not a regular file"));
  // Being refused as a save must not leave a database or side file inside the folder.
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
  EXPECT_EQ(Run(scriptOnly + " --save /dev/null"), 2);
  EXPECT_THAT(Read("err.txt"), HasSubstr("the save '/dev/null' is not a regular file"));
  EXPECT_EQ(Run("--headless --script " + (dir / "folder").string() + " " + save), 2);
  EXPECT_THAT(Read("err.txt"), HasSubstr("folder: cannot read the script: it is a folder"));
  for (const char* line : {"wait -5", "wait nan", "wait 1e308", "frames 99999999999999999999"}) {
    EXPECT_EQ(Run(script, std::string("frames 1\n") + line + "\n"), 2) << line;
    EXPECT_THAT(Read("err.txt"), HasSubstr("script.txt:2: expected")) << line;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "save.db"));
  EXPECT_EQ(Run("--help"), 0);
  EXPECT_THAT(Read("out.txt"), HasSubstr("--headless --script FILE"));
}

// A FIFO would wait for a writer, a device never end, and a script past 16 MiB take the
// memory: each is refused at once with the reason, before the save is opened. A script of
// exactly the limit still plays.
TEST_F(Executable, OnlyARegularScriptWithinTheLimitIsRead) {
  constexpr std::uintmax_t kLimit = 16 * 1024 * 1024;
  // Nothing ever opens the other end, so a plain open for reading would block.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  // resize_file needs an existing file, so an empty one is created first and then grown to one
  // byte over the limit.
  std::ofstream(dir / "large.txt").close();
  std::filesystem::resize_file(dir / "large.txt", kLimit + 1);
  {
    // Comment lines up to the limit, then the line that ends the run.
    std::string text;
    // One '#', 1022 dashes and a newline make exactly 1024 bytes.
    const std::string comment = "#" + std::string(1022, '-') + "\n";
    while (text.size() + comment.size() + 6 <= kLimit) text += comment;
    // The loop stops at 16383 comments, or 16776192 bytes. The remaining 1024 are filled by 1019
    // '#' and the five bytes of "\nquit". The 6 in the loop's condition leaves room for at least
    // one '#', so the subtraction cannot wrap round. The last line deliberately has no newline.
    text += std::string(kLimit - text.size() - 5, '#') + "\nquit";
    std::ofstream(dir / "full.txt", std::ios::binary) << text;
  }
  ASSERT_EQ(std::filesystem::file_size(dir / "full.txt"), kLimit);
  struct Case {
    const char* file;
    int status;
    const char* says;
  };
  for (Case c :
       {Case{"fifo", 2, "fifo: cannot read the script: it is not a regular file"},
        Case{"large.txt", 2, "large.txt: cannot read the script: it is larger than 16 MiB"},
        Case{"full.txt", 0, ""}}) {
    SCOPED_TRACE(c.file);
    // The time limit turns a read that would block into a failure rather than a stuck test.
    const std::string command = "timeout 60 " + std::string(NOODLECART_BINARY) +
                                " --headless --script " + (dir / c.file).string() + " --save " +
                                (dir / "save.db").string() + " >" + (dir / "out.txt").string() +
                                " 2>" + (dir / "err.txt").string();
    // timeout exits with 124 when it has to stop the game, which matches none of the expected
    // statuses.
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), c.status) << Read("err.txt").substr(0, 200);
    EXPECT_THAT(Read("err.txt"), HasSubstr(c.says));
    // All cases share one save path, so the case that creates the save has to come last.
    EXPECT_EQ(std::filesystem::exists(dir / "save.db"), c.status == 0);
  }
}

TEST_F(Executable, AFreshSaveChoosesTheLanguageAndReachesTheMainScene) {
  std::string script = "--headless --script " + (dir / "script.txt").string() + " --save " +
                       (dir / "save.db").string();
  // The panel is expected before any press, since a fresh save has no language yet. The wait
  // covers the change to the main scene, which the dump then reports as scene 1.
  EXPECT_EQ(Run(script,
                "expect shown panelBahasa\npress UbahBahasaIndonesia\nwait 5.5\ndump\n"
                "expect store PertamaKali 1\nexpect store Bahasa 1\n"),
            0)
      << Read("err.txt");
  EXPECT_THAT(Read("out.txt"), HasSubstr("\"scene\": 1"));
  // Written without an explicit save: the quit at the script's end keeps them.
  EXPECT_EQ(Run(script, "expect store PertamaKali 1\nexpect hidden panelBahasa\n"), 0)
      << Read("err.txt");
}

TEST_F(Executable, SigtermQuitsThroughTheQuitPathAndKeepsWhatWasWritten) {
  // The dump line says the press has been made; the signal is sent only then,
  // however slow the build, and the long wait makes sure the signal ends the run.
  std::ofstream(dir / "script.txt") << "press UbahBahasaIndonesia\ndump\nwait 100000\n";
  // Written without an explicit save; only the quit path commits it.
  const std::string out = (dir / "out.txt").string();
  // Output goes to a file so that the shell loop below can watch it while the game is still
  // running.
  std::string game = std::string(NOODLECART_BINARY) + " --headless --script " +
                     (dir / "script.txt").string() + " --save " + (dir / "save.db").string() +
                     " >" + out;
  // Starts the game in the background and looks for the dump line every 0.05 seconds. kill -0 only
  // tests that the process is alive, so a game that ends early gives status 9 instead of an
  // endless loop. The final wait passes on the game's own status.
  std::string command =
      "sh -c '" + game + " & pid=$!; until grep -q frame " + out +
      "; do kill -0 $pid || exit 9; sleep 0.05; done; kill -TERM $pid; wait $pid'";
  // A process ended by an unhandled SIGTERM would be reported by the shell as 143 (128 + 15), so 0
  // shows that the game caught the signal and quit normally.
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  std::string notice;
  // Opened only after the game has exited, so the values read below are those it left on disk.
  auto store = platform::Store::Open(dir / "save.db", notice);
  ASSERT_NE(store, nullptr) << notice;
  EXPECT_EQ(store->GetInt("PertamaKali"), 1);
  EXPECT_EQ(store->GetInt("Bahasa"), 1);
}

}  // namespace
