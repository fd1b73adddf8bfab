#include "support/SaveHistory.h"

#include <chrono>
#include <memory>

namespace testsupport {

SaveHistory::SaveHistory() {
  platform::StoreOptions often;
  often.backupInterval = std::chrono::seconds(0);
  for (int g = 0; g < 3; ++g) {
    std::string notice;
    // The last generation stays in the file only: a backup is not due yet.
    std::unique_ptr<platform::Store> store =
        platform::Store::Open(save, notice, g < 2 ? often : platform::StoreOptions{});
    Write(*store, g);
    generation[g] = store->Entries();
  }
}

void SaveHistory::Write(platform::Store& store, int g) {
  for (int i = 0; i < 300; ++i) {
    store.SetInt("Quest_" + std::to_string(i) + "_Completed", g * 1000 + i);
  }
  store.SetFloat("Rating", 0.5f * static_cast<float>(g + 1));
  store.SetInt("Uang", 100 * (g + 1));
}

}  // namespace testsupport
