/*
 * Supplies tests with the raw, unparsed text of an assets file and swaps a single substring in it,
 * so a loader meets exactly one defect.
 */
#include "support/DataEdits.h"

#include <gtest/gtest.h>

#include "platform/data/AssetsDir.h"
#include "support/GameRun.h"

namespace testsupport {

std::string Shipped(const std::string& relative) {
  return Read(platform::AssetsDir() / relative);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  // EXPECT records the failure but lets the function run on, so the replace below needs its own
  // check: at npos it would throw.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace testsupport
