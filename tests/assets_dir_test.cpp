// Where the game looks for its data: the environment, an installed layout
// beside the executable, then the source tree.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "platform/data/AssetsDir.h"

namespace {

namespace fs = std::filesystem;

// Sets up a temporary install folder and adds one stronger choice at a time, to show which data
// folder wins.
class InstalledLayout : public testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test processes running side by side out of each other's folder.
    root = fs::temp_directory_path() / ("noodlecart-assets-" + std::to_string(getpid()));
    fs::create_directories(root / "bin");
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(InstalledLayout, ChoosesEnvironmentThenInstalledFolderThenSourceTree) {
  const fs::path executable = root / "bin" / "noodlecart";
  EXPECT_EQ(platform::ChooseAssetsDir(nullptr, executable), fs::path(NOODLECART_SOURCE_ASSETS));
  // An empty variable counts as unset.
  EXPECT_EQ(platform::ChooseAssetsDir("", executable), fs::path(NOODLECART_SOURCE_ASSETS));

  // This folder alone switches the same call from source tree to installed layout.
  fs::create_directories(root / "share" / "noodlecart" / "assets");
  EXPECT_EQ(platform::ChooseAssetsDir(nullptr, executable),
            root / "share" / "noodlecart" / "assets");
  // Returned as given, although nothing here creates it.
  EXPECT_EQ(platform::ChooseAssetsDir("/elsewhere/assets", executable),
            fs::path("/elsewhere/assets"));
}

}  // namespace
