#include "platform/web/WebSaveFiles.h"

#include <emscripten.h>

#include "platform/save/Store.h"

namespace platform::web {

namespace {

// In the page's memory only; the page reads it out and lets it go.
constexpr const char* kExportFile = "/noodlecart-export.json";

}  // namespace

WebSaveFiles::WebSaveFiles(Store& store, Command exportTo, Command importFrom)
    : store(store), exportTo(std::move(exportTo)), importFrom(std::move(importFrom)) {
  // The page reaches the import through this address (pre.js, Module.saveFiles).
  EM_ASM({ Module.saveFiles = $0; }, this);
}

void WebSaveFiles::OfferExport() {
  // Everything played so far into the file first, as quitting would.
  store.Flush();
  if (exportTo(kExportFile) != 0) return;  // the command said why
  EM_ASM({ Module.downloadSave(UTF8ToString($0)); }, kExportFile);
}

void WebSaveFiles::AskImport() {
  EM_ASM({ Module.pickSaveFile(); });
}

int WebSaveFiles::ImportFile(const std::filesystem::path& file) {
  // The import reads the save's file: everything played so far goes in first, so that the
  // copy kept beside it is the whole game being replaced.
  store.Flush();
  return importFrom(file);
}

}  // namespace platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE int noodlecart_import_save(platform::web::WebSaveFiles* files,
                                                const char* file) {
  return files->ImportFile(file);
}

}  // extern "C"
