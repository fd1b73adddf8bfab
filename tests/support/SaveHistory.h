// A save written in three generations, as a player's save grows: save.db holds
// generation 2, save.db.bak generation 1 and save.db.bak.1 generation 0, with
// enough keys for the key index to span several pages.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/save/Store.h"
#include "support/TempFolder.h"

namespace testsupport {

struct SaveHistory {
  using Entries = std::vector<std::pair<std::string, platform::StoreValue>>;
  // The generation of a save that holds nothing.
  static constexpr int kEmpty = 3;

  SaveHistory();
  // Writes generation `g`'s values into `store`.
  static void Write(platform::Store& store, int g);

  TempFolder folder;
  std::filesystem::path save = folder / "save.db";
  std::filesystem::path backup = folder / "save.db.bak";
  std::filesystem::path older = folder / "save.db.bak.1";
  Entries generation[4];
};

}  // namespace testsupport
