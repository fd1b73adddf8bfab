// A fresh temporary folder for a benchmark's save files, removed afterwards.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class BenchFolder {
 public:
  BenchFolder() {
    // data() gives mkdtemp a writable buffer, where it replaces the six X's with the characters of
    // the folder it made.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "noodlecart-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    root = pattern;
  }
  ~BenchFolder() {
    // With an error_code, remove_all reports failure without throwing, which a destructor could
    // not let out.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  // A copy's destructor would delete the folder still in use.
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  std::filesystem::path operator/(const char* name) const { return root / name; }

 private:
  std::filesystem::path root;
};
