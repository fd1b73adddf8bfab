// The executable answers --help and refuses what it does not know.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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

}  // namespace
