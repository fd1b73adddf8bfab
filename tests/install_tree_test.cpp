// What `cmake --install` puts under a prefix: each file where the desktop and the package
// tools look for it, the entries valid for their validators, and a game that finds its data
// beside itself when started from any folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(NOODLECART_TEST_DATA) / "../..";
const std::string kId = "org.noodlecart.noodlecart";

std::string ReadAll(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Runs a shell command; its exit status, with stdout and stderr together in `output`.
int Shell(const std::string& command, const fs::path& scratch, std::string& output) {
  const fs::path out = scratch / "shell-output.txt";
  const int status = std::system((command + " >" + Quoted(out) + " 2>&1").c_str());
  output = ReadAll(out);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ToolInstalled(const std::string& tool) {
  return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Width and height from a PNG's header chunk; zero when the file is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& bytes) {
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
      bytes.compare(12, 4, "IHDR") != 0) {
    return {0, 0};
  }
  auto word = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
      value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

// A line of the page that opens with the option in bold (.B \-\-stats, .BI \-\-save " PATH").
bool HasEntryFor(const std::string& page, const std::string& option) {
  std::string escaped;
  for (char c : option) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(".B")) continue;
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || line.compare(space + 1, escaped.size(), escaped) != 0)
      continue;
    const std::size_t after = space + 1 + escaped.size();
    if (after == line.size() || line[after] == ' ' || line[after] == '"' || line[after] == ',') {
      return true;
    }
  }
  return false;
}

// One installed tree for the whole suite: installing copies the binary and every asset.
class InstallTree : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch = new testsupport::TempFolder();
    prefix = *scratch / "prefix";
    std::string output;
    installStatus =
        Shell("cmake --install " + Quoted(NOODLECART_BUILD_DIR) + " --prefix " + Quoted(prefix),
              scratch->Path(), output);
    installOutput = output;
  }
  static void TearDownTestSuite() {
    delete scratch;
    scratch = nullptr;
  }
  void SetUp() override { ASSERT_EQ(installStatus, 0) << installOutput; }

  static std::string Gunzip(const fs::path& file) {
    std::string text;
    EXPECT_EQ(Shell("gzip -dc " + Quoted(file), scratch->Path(), text), 0) << text;
    return text;
  }

  static inline testsupport::TempFolder* scratch = nullptr;
  static inline fs::path prefix;
  static inline int installStatus = -1;
  static inline std::string installOutput;
};

TEST_F(InstallTree, EveryFileIsInItsPlaceAndHoldsWhatItShould) {
  using Check = std::function<void(const fs::path&)>;
  auto sameAs = [](const fs::path& original) -> Check {
    return [original](const fs::path& file) { EXPECT_EQ(ReadAll(file), ReadAll(original)); };
  };
  auto holds = [](std::vector<std::string> texts) -> Check {
    return [texts](const fs::path& file) {
      const std::string text = ReadAll(file);
      for (const std::string& wanted : texts) EXPECT_THAT(text, testing::HasSubstr(wanted));
    };
  };
  auto pngOf = [](std::uint32_t size) -> Check {
    return [size](const fs::path& file) {
      EXPECT_EQ(PngSize(ReadAll(file)), std::make_pair(size, size));
    };
  };
  const std::string version = NOODLECART_VERSION;
  struct Row {
    std::string path;
    Check check;
  };
  std::vector<Row> rows = {
      {"bin/noodlecart",
       [](const fs::path& file) {
         EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
       }},
      {"share/noodlecart/assets/scenes/main.json", sameAs(kSource / "assets/scenes/main.json")},
      {"share/noodlecart/assets/text/Text.json", sameAs(kSource / "assets/text/Text.json")},
      {"share/noodlecart/assets/sprites/icon_cart.svg",
       sameAs(kSource / "assets/sprites/icon_cart.svg")},
      {"share/applications/" + kId + ".desktop",
       holds({"Exec=noodlecart\n", "Icon=" + kId + "\n", "Categories=Game;",
              "StartupWMClass=" + kId + "\n"})},
      {"share/metainfo/" + kId + ".metainfo.xml",
       holds({"<id>" + kId + "</id>", "<release version=\"" + version + "\"",
              "<screenshot type=\"default\">", "<launchable type=\"desktop-id\">" + kId,
              "<project_license>MIT AND CC-BY-4.0</project_license>",
              "<metadata_license>CC0-1.0</metadata_license>",
              // What a software centre shows before the install: the rating with the
              // slot machine's gambling, who makes it, how it is played.
              "<content_rating type=\"oars-1.1\">", "\"money-gambling\">moderate<",
              "<developer id=", "<branding>", "<control>pointing</control>",
              "<control>touch</control>", "<control>keyboard</control>",
              "<control>gamepad</control>", "<display_length compare=\"ge\">768<"})},
      {"share/icons/hicolor/scalable/apps/" + kId + ".svg",
       sameAs(kSource / "assets/sprites/icon_cart.svg")},
      {"share/man/man6/noodlecart.6.gz",
       [](const fs::path& file) {
         EXPECT_THAT(Gunzip(file), testing::HasSubstr(".TH NOODLECART 6"));
       }},
      {"share/doc/noodlecart/copyright",
       holds({"Upstream-Name: noodlecart",
              "Files: *\nCopyright: 2026 Noodle cart developers\nLicense: Expat",
              "Files: assets/*\nCopyright: 2026 Noodle cart developers\nLicense: CC-BY-4.0"})},
      {"share/doc/noodlecart/changelog.gz",
       [version](const fs::path& file) {
         EXPECT_THAT(Gunzip(file), testing::StartsWith("noodlecart (" + version + ")"));
       }},
      // The libraries the game links, by the Debian package that carries each.
      {"share/doc/noodlecart/licenses/libsdl2-2.0-0.copyright", holds({"Copyright"})},
      {"share/doc/noodlecart/licenses/libsdl2-image-2.0-0.copyright", holds({"Copyright"})},
      {"share/doc/noodlecart/licenses/libsdl2-ttf-2.0-0.copyright", holds({"Copyright"})},
      {"share/doc/noodlecart/licenses/libfontconfig1.copyright", holds({"Copyright"})},
      {"share/doc/noodlecart/licenses/libsqlite3-0.copyright", holds({"sqlite"})},
      {"share/doc/noodlecart/licenses/nlohmann-json3-dev.copyright", holds({"MIT"})},
  };
  for (std::uint32_t size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    rows.push_back({"share/icons/hicolor/" + folder + "/apps/" + kId + ".png", pngOf(size)});
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    const fs::path file = prefix / row.path;
    ASSERT_TRUE(fs::is_regular_file(file)) << "missing";
    row.check(file);
  }
}

// Every option that --help lists is explained in the manual page.
TEST_F(InstallTree, TheManualPageCoversEveryOption) {
  std::string help;
  ASSERT_EQ(Shell(Quoted(prefix / "bin/noodlecart") + " --help", scratch->Path(), help), 0);
  const std::string page = Gunzip(prefix / "share/man/man6/noodlecart.6.gz");
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  ASSERT_GE(options.size(), 10u) << help;
  for (const std::string& name : options) {
    EXPECT_TRUE(HasEntryFor(page, name)) << name << " has no entry of its own";
  }
  EXPECT_THAT(page, testing::HasSubstr("save.db"));
}

// The validators of the desktop and of software centres accept the two entries; a machine
// without them skips (./test installs them).
TEST_F(InstallTree, TheDesktopEntryAndTheMetadataPassTheirValidators) {
  struct Validator {
    const char* tool;
    std::string command;
  };
  const std::vector<Validator> validators = {
      {"desktop-file-validate",
       "desktop-file-validate " + Quoted(prefix / ("share/applications/" + kId + ".desktop"))},
      {"appstreamcli", "appstreamcli validate --no-net --pedantic --explain " +
                           Quoted(prefix / ("share/metainfo/" + kId + ".metainfo.xml"))},
  };
  int ran = 0;
  for (const Validator& validator : validators) {
    SCOPED_TRACE(validator.tool);
    if (!ToolInstalled(validator.tool)) continue;
    std::string output;
    EXPECT_EQ(Shell(validator.command, scratch->Path(), output), 0) << output;
    // desktop-file-validate exits 0 on hints and warnings; they are faults here too.
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("error:")));
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("warning:")));
    ++ran;
  }
  if (ran == 0) GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
}

// The Debian package's version is the project's with a Debian revision, and its date the
// release's: a release changed in one place only is caught here, before a package is built.
TEST(DebianSource, SaysTheProjectsVersionAndReleaseDate) {
  const std::string changelog = ReadAll(kSource / "debian/changelog");
  EXPECT_THAT(changelog,
              testing::StartsWith("noodlecart (" + std::string(NOODLECART_VERSION) + "-"));
  // The package's file times are its changelog's date: the date of this release.
  const std::string release = ReadAll(fs::path(NOODLECART_BUILD_DIR) / "packaging/changelog");
  const std::size_t date = release.rfind(">  ");
  ASSERT_NE(date, std::string::npos) << release;
  EXPECT_THAT(changelog, testing::HasSubstr(release.substr(date)));
}

// Started from another folder with no variable set, the installed game plays from the data
// installed beside it, not from the source tree it was built in; NOODLECART_ASSETS still
// points it elsewhere.
TEST_F(InstallTree, TheInstalledGameFindsItsDataBesideItself) {
  testsupport::TempFolder elsewhere;
  std::ofstream(elsewhere / "day.txt") << "frames 30\ndump\nquit\n";
  const std::string game = Quoted(prefix / "bin/noodlecart");
  const std::string run =
      "cd " + Quoted(elsewhere.Path()) +
      " && env -u NOODLECART_ASSETS -u NOODLECART_SAVE HOME=" + Quoted(elsewhere.Path()) + " " +
      game + " --headless --seed 1 --script day.txt";
  std::string output;
  ASSERT_EQ(Shell(run, scratch->Path(), output), 0) << output;
  EXPECT_THAT(output, testing::HasSubstr("\"frame\""));
  EXPECT_TRUE(fs::exists(elsewhere / ".local/share/noodlecart/save.db"));

  // A broken installed data file is the one the game complains about.
  const fs::path installedMain = prefix / "share/noodlecart/assets/scenes/main.json";
  const std::string good = ReadAll(installedMain);
  std::ofstream(installedMain, std::ios::trunc) << "{ broken";
  const int broken = Shell(run, scratch->Path(), output);
  std::ofstream(installedMain, std::ios::trunc | std::ios::binary) << good;
  EXPECT_EQ(broken, 2);
  EXPECT_THAT(output, testing::HasSubstr((prefix / "share/noodlecart/assets").string()));

  const std::string overridden =
      "cd " + Quoted(elsewhere.Path()) + " && NOODLECART_ASSETS=" + Quoted(elsewhere / "nothing") +
      " HOME=" + Quoted(elsewhere.Path()) + " " + game + " --headless --script day.txt";
  EXPECT_EQ(Shell(overridden, scratch->Path(), output), 2);
  EXPECT_THAT(output, testing::HasSubstr((elsewhere / "nothing").string()));
}

}  // namespace
