#include "platform/web/SaveSync.h"

#include <emscripten.h>

namespace platform::web {

void RequestSaveSync() {
  // Module.saveToBrowser lives in the page's start-up script (pre.js).
  EM_ASM({ Module.saveToBrowser(); });
}

void WriteSaveNow() {
  EM_ASM({
    Module.keepLastMoment();
    Module.saveToBrowserNow();
  });
}

}  // namespace platform::web
