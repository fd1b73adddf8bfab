// Export and import of the save in the browser: the export is a download of the file that
// --export-save writes, the import a file picker whose file gets the checks of --import-save
// (the caller's commands run those two), the replaced save kept beside it and copied to
// IndexedDB with the new one before the page starts the game again.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/save/SaveFiles.h"

namespace platform {
class Store;
}  // namespace platform

namespace platform::web {

class WebSaveFiles : public SaveFiles {
 public:
  // Runs --export-save or --import-save with `file`; returns its exit status (0 done).
  using Command = std::function<int(const std::filesystem::path& file)>;

  WebSaveFiles(Store& store, Command exportTo, Command importFrom);

  void OfferExport() override;
  void AskImport() override;
  // The page calls this with the file the player picked, written into the page's memory.
  int ImportFile(const std::filesystem::path& file);

 private:
  Store& store;
  Command exportTo;
  Command importFrom;
};

}  // namespace platform::web
