// The leak check's suppressions (tests/lsan.supp) cover system libraries that
// leak while they start, never an SDL object the game makes and forgets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

#if defined(NOODLECART_HAS_WINDOW) && defined(__SANITIZE_ADDRESS__)
TEST(LeakCheck, ThreeForgottenSurfacesAreReportedDespiteTheSuppressions) {
  const std::filesystem::path supp = std::filesystem::path(NOODLECART_TEST_DATA) / "../lsan.supp";
  const std::filesystem::path err =
      std::filesystem::temp_directory_path() / ("leak_check_" + std::to_string(getpid()) + ".txt");
  const std::string command =
      "ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=" + supp.string() + " " +
      NOODLECART_TOOLS_DIR + "/leaky_surfaces 2>" + err.string();
  const int status = std::system(command.c_str());
  std::stringstream text;
  text << std::ifstream(err).rdbuf();
  std::filesystem::remove(err);
  EXPECT_NE(WEXITSTATUS(status), 0) << text.str();
  EXPECT_THAT(text.str(), testing::HasSubstr("LeakSanitizer: detected memory leaks"));
  EXPECT_THAT(text.str(), testing::HasSubstr("libSDL2"));
}
#endif

}  // namespace
