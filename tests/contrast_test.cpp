// Words that read and states that show without colour vision, judged on what
// the window draws: the game plays a few scripted screens under xvfb-run and
// screenshots them; the same screens built here say where each label lies and
// whether its control is greyed. A label's face is the median of its drawn box
// outside the glyphs, its ink the median of the glyphs.
#ifdef NOODLECART_HAS_WINDOW

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "colour/ColourVision.h"
#include "platform/core/Engine.h"
#include "platform/save/Store.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/UiLook.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"
#include "support/DrawnColours.h"
#include "support/GameRun.h"
#include "support/LabelMeasure.h"
#include "support/TestWorld.h"

namespace colourvision {

// Found by argument lookup, so the test's messages print colours as figures.
std::ostream& operator<<(std::ostream& out, Rgb8 colour) {
  return out << "(" << int{colour.r} << ", " << int{colour.g} << ", " << int{colour.b} << ")";
}

}  // namespace colourvision

namespace {

using colourvision::Contrast;
using colourvision::Rgb8;
using platform::GameObject;
using testsupport::LabelColours;
using testsupport::Screenshot;

// Body text against its face, and the words of a greyed control, which need
// only be made out (the guidelines' figure for large text).
constexpr double kEnabledText = 4.5;
constexpr double kDimmedText = 3.0;
// A greyed face against the enabled face of the same kind of control, seen
// with deuteranopia. Lightness is what that eye keeps, so the two must differ
// in it: a luminance contrast of 1.5 is a step two large flat areas show at a
// glance with no help from hue. A light green against a mid grey, which such
// players took for one state, measures 1.0 to 1.35.
constexpr double kStatesApart = 1.5;

constexpr int kAtOnce = 4;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Screen {
  const char* name;
  std::vector<std::pair<const char*, int>> keys;
  std::vector<const char*> presses;
  const char* panel;  // the labels measured are those under it
};

const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"upgradesCustomers",
       {{"Bahasa", 0}, {"Uang", 700000}},
       {"bukaUpgrade", "ShowContent[3]"},
       "panelUpgrade"},
      {"upgradesIngredients", {{"Bahasa", 1}, {"Uang", 9000}}, {"bukaUpgrade"}, "panelUpgrade"},
      {"upgradesEquipment",
       {{"Bahasa", 0}, {"Uang", 300000}},
       {"bukaUpgrade", "ShowContent[1]"},
       "panelUpgrade"},
      {"shopShort",
       {{"Bahasa", 1}, {"Uang", 4000}, {"StokSawi", 115}},
       {"bukaTokoBahan", "TambahMie", "TambahMie", "TambahAyam"},
       "panelTokoBahan"},
      {"shopCovered",
       {{"Bahasa", 0}, {"Uang", 900000}},
       {"bukaTokoBahan", "TambahMie"},
       "panelTokoBahan"},
      {"tables",
       {{"Bahasa", 0}, {"Uang", 100000}, {"Meja1", 1}},
       {"bukaTokoMeja"},
       "panelTokoMeja"},
      {"starterPack", {{"Bahasa", 0}, {"Uang", 0}, {"StarterPack", 0}}, {}, "hud/StarterPack"},
      {"quests",
       {{"Bahasa", 0}, {"Uang", 1300000}, {"Terjual", 150}, {"IklanDitonton", 7}},
       {"bukaQuest"},
       "panelQuest"},
      {"miniGames", {{"Bahasa", 1}, {"Uang", 300000}}, {"bukaMiniGame"}, "panelMiniGame"},
      {"memoryShort",
       {{"Bahasa", 0}, {"Uang", 1000}},
       {"bukaMiniGame", "bukaMemory"},
       "panelMemory"},
      {"memoryCovered",
       {{"Bahasa", 0}, {"Uang", 300000}},
       {"bukaMiniGame", "bukaMemory"},
       "panelMemory"},
      {"duelShort",
       {{"Bahasa", 1}, {"Uang", 1000}},
       {"bukaMiniGame", "bukaSuit"},
       "panelSuit/panelStart"},
      {"duelCovered",
       {{"Bahasa", 0}, {"Uang", 300000}},
       {"bukaMiniGame", "bukaSuit"},
       "panelSuit/panelStart"},
      {"slotShort", {{"Bahasa", 0}, {"Uang", 4000}}, {"bukaMiniGame", "bukaSlot"}, "panelSlot"},
      {"slotCovered", {{"Bahasa", 1}, {"Uang", 300000}}, {"bukaMiniGame", "bukaSlot"}, "panelSlot"},
  };
  return screens;
}

// Before the screen's own keys: a player past the tutorial on a weekday morning.
const std::vector<std::pair<const char*, int>> kCommonKeys = {
    {"PertamaKali", 1}, {"Tutorial", 1},   {"StarterPack", 1}, {"Jam", 9},
    {"StokMie", 60},    {"StokBumbu", 60}, {"StokAyam", 60},   {"StokSawi", 60}};

// One label as the window drew it.
struct Drawn {
  std::string path;
  std::string words;
  bool dimmed = false;
  std::string faceSprite;  // the sprite of its control, when it has one
  testsupport::PixelBox box;
};

// The shown, worded labels under the screen's panel, where the window draws them.
class BuiltScreen {
 public:
  explicit BuiltScreen(const Screen& screen) {
    platform::Store& store = world.GetStore();
    for (const auto& [key, value] : kCommonKeys) store.SetInt(key, value);
    for (const auto& [key, value] : screen.keys) store.SetInt(key, value);
    world.GetLocalization().Load(std::string(NOODLECART_SOURCE_ASSETS) + "/text");
    world.GetLocalization().SelectLocale(store.GetInt("Bahasa"));
    world.StartList(scenes::MakeSceneList(), 1);
    world.Frames(2);
    for (const char* name : screen.presses) Press(name);
    world.Frames(10);
  }

  // Labels that something drawn later covers (the selected tab's copy over
  // its tab, say) are left out: what shows there is another element's.
  std::vector<Drawn> Labels(const char* panel) {
    std::vector<Drawn> labels;
    GameObject* root = Shown(panel);
    if (!root) {
      ADD_FAILURE() << "no shown '" << panel << "'";
      return labels;
    }
    std::vector<const GameObject*> order;
    DrawOrder(*world.GetScene().Find("Canvas"), order);
    Collect(*root, labels, order);
    return labels;
  }

 private:
  GameObject* Shown(std::string_view name) {
    for (GameObject* object : world.GetScene().Objects()) {
      if (object->ActiveInHierarchy() && object->PathEndsWith(name)) return object;
    }
    return nullptr;
  }
  void Press(const char* name) {
    GameObject* object = Shown(name);
    ASSERT_NE(object, nullptr) << name;
    world.Tap(object->ScreenRect().Centre());
    world.Frames(5);
  }
  static void DrawOrder(const GameObject& object, std::vector<const GameObject*>& order) {
    if (!object.ActiveInHierarchy()) return;
    order.push_back(&object);
    for (const GameObject* child : object.Children()) DrawOrder(*child, order);
  }
  // Whether an opaque image drawn after the label, at least half its size,
  // lies over its centre.
  static bool Covered(const GameObject& label, const std::vector<const GameObject*>& order) {
    const platform::Rect box = label.ScreenRect();
    const platform::Vec2 centre = box.Centre();
    for (auto later = std::find(order.begin(), order.end(), &label); later != order.end();
         ++later) {
      const auto* image = (*later)->GetComponent<platform::Image>();
      if (!image || !image->enabled || image->sprite.name.empty() || image->color.a < 0.9f) {
        continue;
      }
      const platform::Rect rect = (*later)->ScreenRect();
      bool over = centre.x > rect.x && centre.x < rect.x + rect.width && centre.y > rect.y &&
                  centre.y < rect.y + rect.height;
      if (over && rect.width * rect.height > 0.5f * box.width * box.height) return true;
    }
    return false;
  }
  void Collect(GameObject& object, std::vector<Drawn>& labels,
               const std::vector<const GameObject*>& order) {
    if (!object.ActiveInHierarchy()) return;
    const auto* text = object.GetComponent<platform::Text>();
    std::string words =
        text ? testing_support::LabelMeasure::Shown(*text, world.GetLocalization()) : "";
    if (text && text->color.a > 0.5f && words.find_first_not_of(' ') != std::string::npos &&
        !Covered(object, order)) {
      labels.push_back(Describe(object, words));
    }
    for (GameObject* child : object.Children()) Collect(*child, labels, order);
  }
  Drawn Describe(const GameObject& object, const std::string& words) {
    Drawn drawn{object.Path(), words, platform::sdl::UiLook::Of(object).grey, "", {}};
    for (const GameObject* up = &object; up; up = up->Parent()) {
      if (!up->GetComponent<platform::Button>()) continue;
      if (const auto* face = up->GetComponent<platform::Image>())
        drawn.faceSprite = face->sprite.name;
      break;
    }
    platform::Rect rect =
        platform::sdl::Letterbox::Fit(kWidth, kHeight).ToOutput(object.ScreenRect());
    drawn.box = {static_cast<int>(rect.x), static_cast<int>(rect.y),
                 static_cast<int>(rect.width + 0.5f), static_cast<int>(rect.height + 0.5f)};
    return drawn;
  }

  testing_support::TestWorld world;
};

// Every screen played once in the window, a few games at a time under one
// virtual display.
class DrawnScreens : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = std::filesystem::temp_directory_path() /
             ("noodlecart_contrast_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream all(folder / "all.sh");
    int started = 0;
    for (const Screen& screen : Screens()) {
      std::vector<std::pair<const char*, int>> keys = kCommonKeys;
      keys.insert(keys.end(), screen.keys.begin(), screen.keys.end());
      WriteSave(folder / (std::string(screen.name) + ".db"), keys);
      WriteScript(screen);
      all << "\"$1\" --script '" << (folder / screen.name).string() << ".txt' --save '"
          << (folder / screen.name).string() << ".db' --seed 4 >>'" << (folder / "out.txt").string()
          << "' 2>&1 &\n";
      // A few at a time: each game waits through its loading screen.
      if (++started % kAtOnce == 0) all << "wait\n";
    }
    all << "wait\n";
    all.close();
    std::string display = std::to_string(100 + ::getpid() % 800);
    std::string command = "xvfb-run -a -n " + display + " -s '-screen 0 " + std::to_string(kWidth) +
                          "x" + std::to_string(kHeight) +
                          "x24' env SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "
                          "XDG_CACHE_HOME='" +
                          (folder / "cache").string() + "' sh '" + (folder / "all.sh").string() +
                          "' " + NOODLECART_BINARY;
    if (std::system(command.c_str()) != 0) runProblem = "the screens did not play";
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(folder); }

  static void WriteSave(const std::filesystem::path& file,
                        const std::vector<std::pair<const char*, int>>& keys) {
    std::string notice;
    auto store = platform::Store::Open(file, notice);
    if (!store) {
      runProblem = notice;
      return;
    }
    for (const auto& [key, value] : keys) store->SetInt(key, value);
    store->Flush();
  }
  static void WriteScript(const Screen& screen) {
    std::ofstream script(folder / (std::string(screen.name) + ".txt"));
    // Generous: a few games load at once on a machine busy with other tests.
    script << "waitfor bukaTokoBahan 90\nframes 2\n";
    for (const char* name : screen.presses) script << "press " << name << "\nframes 5\n";
    script << "frames 10\nscreenshot " << Shot(screen).string() << "\n";
  }
  static std::filesystem::path Shot(const Screen& screen) {
    return folder / (std::string(screen.name) + ".png");
  }
  static std::string RunLog() { return testsupport::Read(folder / "out.txt"); }

  static inline std::filesystem::path folder;
  static inline std::string runProblem;
};

TEST_F(DrawnScreens, EveryLabelReadsOnItsFaceEnabledOrGreyed) {
  ASSERT_TRUE(runProblem.empty()) << runProblem << "\n" << RunLog();
  for (const Screen& screen : Screens()) {
    SCOPED_TRACE(screen.name);
    Screenshot picture(Shot(screen));
    ASSERT_TRUE(picture.Loaded()) << RunLog();
    BuiltScreen built(screen);
    int dimmed = 0;
    for (const Drawn& label : built.Labels(screen.panel)) {
      std::optional<LabelColours> colours = testsupport::MeasureLabel(picture, label.box);
      ASSERT_TRUE(colours) << label.path << " \"" << label.words << "\": no words drawn";
      double contrast = Contrast(colours->face, colours->text);
      EXPECT_GE(contrast, label.dimmed ? kDimmedText : kEnabledText)
          << label.path << " \"" << label.words << "\"" << (label.dimmed ? " (greyed)" : "")
          << ": text " << colours->text << " on " << colours->face;
      dimmed += label.dimmed;
    }
    if (std::string(screen.name).find("Short") != std::string::npos) {
      EXPECT_GT(dimmed, 0) << "the screen shows a greyed control";
    }
  }
}

TEST_F(DrawnScreens, GreyedAndEnabledFacesOfOneKindStayApartWithDeuteranopia) {
  ASSERT_TRUE(runProblem.empty()) << runProblem << "\n" << RunLog();
  // By the control's sprite: the lightest and darkest face seen of each state.
  std::map<std::string, std::vector<Rgb8>> enabled, greyed;
  for (const Screen& screen : Screens()) {
    Screenshot picture = Screenshot(Shot(screen)).SeenWithDeuteranopia();
    ASSERT_TRUE(picture.Loaded()) << screen.name;
    BuiltScreen built(screen);
    for (const Drawn& label : built.Labels(screen.panel)) {
      if (label.faceSprite.empty()) continue;
      std::optional<LabelColours> colours = testsupport::MeasureLabel(picture, label.box);
      if (!colours) continue;  // the first test names it
      (label.dimmed ? greyed : enabled)[label.faceSprite].push_back(colours->face);
    }
  }
  int compared = 0;
  for (const auto& [sprite, faces] : greyed) {
    auto other = enabled.find(sprite);
    if (other == enabled.end()) continue;
    for (Rgb8 grey : faces) {
      for (Rgb8 live : other->second) {
        EXPECT_GE(Contrast(grey, live), kStatesApart)
            << sprite << ": greyed " << grey << " against enabled " << live;
        ++compared;
      }
    }
  }
  EXPECT_GT(greyed.count("ui_button_green"), 0u) << "the green buttons were seen greyed";
  EXPECT_GT(compared, 0);
}

// The measure itself on a small drawn fixture: a face, a rim around it, and
// a bar of "glyphs" with soft edges.
TEST(MeasureLabel, FindsTheFaceAndTheInkWhicheverIsLighter) {
  struct Case {
    const char* what;
    Rgb8 face;
    Rgb8 ink;
  } cases[] = {
      {"light words on a dark face", {46, 125, 50}, {255, 250, 235}},
      {"dark words on a pale face", {165, 165, 165}, {51, 51, 51}},
      {"red words on cream", {255, 248, 230}, {199, 31, 26}},
  };
  const Rgb8 rim{74, 44, 32};
  for (const Case& c : cases) {
    std::vector<Rgb8> pixels(40 * 20, c.face);
    for (int x = 0; x < 40; ++x) pixels[static_cast<std::size_t>(x)] = rim;
    for (int y = 8; y < 12; ++y) {
      for (int x = 10; x < 30; ++x) pixels[static_cast<std::size_t>(y * 40 + x)] = c.ink;
      // Half-covered edge pixels, as anti-aliasing leaves them.
      pixels[static_cast<std::size_t>(y * 40 + 9)] = {
          static_cast<std::uint8_t>((c.face.r + c.ink.r) / 2),
          static_cast<std::uint8_t>((c.face.g + c.ink.g) / 2),
          static_cast<std::uint8_t>((c.face.b + c.ink.b) / 2)};
    }
    std::optional<LabelColours> measured =
        testsupport::MeasureLabel(Screenshot(40, 20, pixels), {0, 0, 40, 20});
    ASSERT_TRUE(measured) << c.what;
    EXPECT_EQ(measured->face, c.face) << c.what;
    EXPECT_EQ(measured->text, c.ink) << c.what;
  }
  std::vector<Rgb8> blank(40 * 20, Rgb8{200, 200, 200});
  EXPECT_FALSE(testsupport::MeasureLabel(Screenshot(40, 20, blank), {0, 0, 40, 20}))
      << "a face with no words";
}

TEST(ColourVision, ContrastAndTheDeuteranopiaMatrix) {
  struct Case {
    Rgb8 a;
    Rgb8 b;
    double contrast;
  } cases[] = {
      {{0, 0, 0}, {255, 255, 255}, 21.0},
      {{118, 118, 118}, {255, 255, 255}, 4.54},  // the lightest grey that reads as body text
      {{128, 128, 128}, {128, 128, 128}, 1.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(Contrast(c.a, c.b), c.contrast, 0.01);
  // Greys stay grey; red and green, far apart in hue, come close in lightness.
  for (std::uint8_t grey : {0, 64, 187, 255}) {
    Rgb8 seen = colourvision::SeenWithDeuteranopia({grey, grey, grey});
    EXPECT_NEAR(seen.r, grey, 1);
    EXPECT_NEAR(seen.g, grey, 1);
    EXPECT_NEAR(seen.b, grey, 1);
  }
  Rgb8 red = colourvision::SeenWithDeuteranopia({200, 40, 40});
  Rgb8 green = colourvision::SeenWithDeuteranopia({40, 160, 40});
  EXPECT_LT(std::abs(red.r - green.r) + std::abs(red.g - green.g), 60) << red << " " << green;
}

// The screenshot filter applies the same matrix, pixel by pixel, and names a
// picture it cannot read.
TEST(DeuteranopiaFilter, WritesEachPixelAsTheMatrixSeesItAndNamesAPictureItCannotRead) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("noodlecart_filter_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::vector<Rgb8> colours = {{200, 40, 40}, {40, 160, 40}, {46, 125, 50}, {187, 187, 187}};
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(colours.size()), 1, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(picture, nullptr);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    Uint8* pixel = static_cast<Uint8*>(picture->pixels) + 4 * i;
    pixel[0] = colours[i].r, pixel[1] = colours[i].g, pixel[2] = colours[i].b, pixel[3] = 255;
  }
  ASSERT_EQ(IMG_SavePNG(picture, (folder / "in.png").c_str()), 0);
  SDL_FreeSurface(picture);
  auto run = [&](const std::string& arguments) {
    std::string command = std::string(NOODLECART_DEUTERANOPIA) + " " + arguments + " 2>'" +
                          (folder / "err.txt").string() + "'";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };

  ASSERT_EQ(run("'" + (folder / "in.png").string() + "' '" + (folder / "out.png").string() + "'"),
            0)
      << testsupport::Read(folder / "err.txt");
  Screenshot seen(folder / "out.png");
  ASSERT_TRUE(seen.Loaded());
  for (int x = 0; x < seen.Width(); ++x) {
    EXPECT_EQ(seen.At(x, 0),
              colourvision::SeenWithDeuteranopia(colours[static_cast<std::size_t>(x)]))
        << colours[static_cast<std::size_t>(x)];
  }

  EXPECT_EQ(
      run("'" + (folder / "missing.png").string() + "' '" + (folder / "x.png").string() + "'"), 1);
  const std::string message = testsupport::Read(folder / "err.txt");
  EXPECT_NE(message.find("cannot read"), std::string::npos) << message;
  EXPECT_NE(message.find("missing.png"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
  EXPECT_EQ(run("only-one-argument"), 2);
  std::filesystem::remove_all(folder);
}

}  // namespace

#endif  // NOODLECART_HAS_WINDOW
