// A fresh folder under the test temp directory, removed with everything in it at the end.
#pragma once

#include <filesystem>

namespace testsupport {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return root; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return root / name; }

 private:
  std::filesystem::path root;
};

}  // namespace testsupport
