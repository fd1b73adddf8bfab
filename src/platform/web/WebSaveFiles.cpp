#include "platform/web/WebSaveFiles.h"

#include <emscripten.h>

#include <cstdio>

#include "platform/save/SaveTransfer.h"
#include "platform/save/Store.h"

namespace platform::web {

namespace {

// In the page's memory only; the page reads it out and lets it go.
constexpr const char* kExportFile = "/tmp/noodlecart-export.json";

}  // namespace

WebSaveFiles::WebSaveFiles(Store& store, std::filesystem::path save, std::string version,
                           Import import)
    : store(store), save(std::move(save)), version(std::move(version)), import(std::move(import)) {
  // The page reaches the import through this address (pre.js, Module.saveFiles).
  EM_ASM({ Module.saveFiles = $0; }, this);
}

void WebSaveFiles::OfferExport() {
  // Everything played so far into the file first, as quitting would.
  store.Flush();
  SaveTransferResult result = SaveTransfer::Export(save, kExportFile, version);
  if (result.outcome != SaveTransferResult::Outcome::Done) {
    std::fprintf(stderr, "noodlecart: error: %s\n", result.message.c_str());
    return;
  }
  EM_ASM({ Module.downloadSave(UTF8ToString($0)); }, kExportFile);
}

void WebSaveFiles::AskImport() {
  EM_ASM({ Module.pickSaveFile(); });
}

int WebSaveFiles::ImportFile(const std::filesystem::path& file) {
  // The import reads the save's file: everything played so far goes in first, so that the
  // copy kept beside it is the whole game being replaced.
  store.Flush();
  return import(file);
}

}  // namespace platform::web

extern "C" {

EMSCRIPTEN_KEEPALIVE int noodlecart_import_save(platform::web::WebSaveFiles* files,
                                                const char* file) {
  return files->ImportFile(file);
}

}  // extern "C"
