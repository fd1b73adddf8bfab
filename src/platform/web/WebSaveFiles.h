// Export and import of the save in the browser: the export is a download of the JSON that
// --export-save writes, the import a file picker whose file gets the checks of --import-save
// (the caller's `import`, which runs that command), the replaced save kept beside it and
// copied to IndexedDB with the new one before the page starts the game again.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/save/SaveFiles.h"

namespace platform {
class Store;
}  // namespace platform

namespace platform::web {

class WebSaveFiles : public SaveFiles {
 public:
  // Runs --import-save on `file`; returns its exit status (0 done).
  using Import = std::function<int(const std::filesystem::path& file)>;

  WebSaveFiles(Store& store, std::filesystem::path save, std::string version, Import import);

  void OfferExport() override;
  void AskImport() override;
  // The page calls this with the file the player picked, written into the page's memory.
  int ImportFile(const std::filesystem::path& file);

 private:
  Store& store;
  std::filesystem::path save;
  std::string version;
  Import import;
};

}  // namespace platform::web
