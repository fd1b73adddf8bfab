/*
 * Makes a uniquely named folder with mkdtemp and deletes it when the object goes.
 */
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace testsupport {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::path(testing::TempDir()) / "noodlecart-XXXXXX").string();
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
  // mkdtemp has replaced the X's in place, so pattern now holds the real name.
  root = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

}  // namespace testsupport
