// Entry point: parses the command line and starts the game.
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "Usage: noodlecart [--save PATH] [--seed N]\n"
    "       noodlecart --headless --script FILE [--save PATH] [--seed N]\n"
    "       noodlecart --help\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  std::fputs(kUsage, stderr);
  return 2;
}
