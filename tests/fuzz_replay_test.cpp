// Every input a fuzzer found to crash a loader is kept under tests/fuzz/regressions/<target>/
// and fed again to the same entry function, so the ordinary build keeps the fix.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/FuzzEntries.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzReplay, EveryKeptInputLoadsWithoutACrash) {
  fs::path kept = fs::path(NOODLECART_TEST_DATA).parent_path() / "fuzz" / "regressions";
  for (const testsupport::FuzzTarget& target : testsupport::FuzzTargets()) {
    fs::path folder = kept / target.name;
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().filename() == ".gitkeep") continue;
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      std::string bytes{std::istreambuf_iterator<char>(in), {}};
      target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
  }
}

}  // namespace
